#pragma once

#include <map>
#include <string>

#include "game/Prelude.h"
#include "game/framework/containers/XSingleton.h"
#include "game/missions/tutorial/NewHandInfo.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace Tessel {

class PartnerInfo;
class PartnerItemLogic;
class PartnerItemVO;
class SuperItem;
enum class PartnerStatus;

// Runs the companions over time: places their animals, unlocks and announces them, carries out the player's choices,
// feeds the follower and saves every change. PartnerManagerPanel.cpp has its services to the panel.
class PartnerManager : public XSingleton<PartnerManager> {
 public:
  // The step of the tutorial that teaches companions.
  static constexpr int kTutorialStep = NewHandID::PARTNER;

  // After a map has loaded.
  void InitPartner();
  // When the world is left: ends the checks and the countdowns.
  void Stop();
  // For the developer panel: locks them all again.
  void Reset();

  Ref<PartnerItemVO> GetPartnerVO(int id) const;
  // 0 when there is none.
  int GetFirstCanInvitePartner() const;
  int GetFirstCanFollowPartner() const;

  // The HUD's button.

  bool EntranceBtnVisible() const { return _entranceBtnVisible; }
  std::string GetIconHead() const;
  void ShowUnlockTips();

  // The player's choices. But for the invitation, the card has set the new status already.

  void InvitePartner(PartnerItemVO& vo);
  void PartnerIsComming(PartnerItemVO& vo);
  void RestCurrent();
  void FollowHandler(PartnerItemVO& vo, bool delay);
  void RestHandler(PartnerItemVO& vo);

  // Skills.

  // True when the follower makes this clearing free, which uses up its energy.
  bool CheckAssistansResult();
  void UpdateConsumePhy(int phy);
  void PartnerProductHandler(PartnerItemVO& vo);

  // Stories.

  void PausePartner(int partnerId);
  void ResumePartner();

  // The panel.

  void OnOpen();
  void OnClose();
  // Makes the companion's card if it has none, and refreshes it.
  void UpdateItemLogicDict(PartnerItemVO& vo, Node& parent);
  void InitItemTips(Node& tips);
  void ShowLockTips(const PartnerItemVO& vo, Node& parent);
  void ShowUnlockTips(const PartnerItemVO& vo, Node& parent);
  void HideTips();
  Handle<Node> GetFirstCanInviteBtn() const;
  Handle<Node> GetFirstCanFollowBtn() const;

 private:
  static PartnerInfo& Info();
  static int FirstIn(PartnerStatus status);
  static void Save(PartnerItemVO& vo, const Ref<SuperItem>& addItem = nullptr, const Ref<SuperItem>& subItem = nullptr);

  void InitPartnerToScene();
  // Looks for companions that can be unlocked or invited, every few seconds.
  void StartCheckTimer();
  void RemoveCheckTimer();
  void UnlockDetection();
  void UpdateItemDetectionResult(PartnerItemVO& vo);
  void UpdateTipsInfo(PartnerItemVO& vo);
  void UpdateEntranceBtnVisible(bool flag);
  void HideEntranceBtn() { UpdateEntranceBtnVisible(false); }
  void ShowPartnerTips(std::string content, bool openPartnerPanel);
  void LeadHome(bool openPartnerPanel);
  void OnFindResult(bool found);

  void UpdateItemUI(PartnerItemVO& vo);
  void ShowTips(const std::string& title, const std::string& content, Node& parent);
  // Shows the tip box over the card that asked for it, for a few seconds.
  void UpdateTipsPos(Node& parent);
  void StartTipsTimer();
  void RemoveTipsTimer();

  Handle<Node> _itemTips;
  Handle<Text> _tipsTitle;
  Handle<Text> _tipsContent;
  std::map<int, Handle<PartnerItemLogic>> _itemDict;
  int _tipsTimerId = 0;
  int _commingTipsId = 0;
  int _partnerCheckTimer = 0;
  bool _entranceBtnVisible = false;
};

}  // namespace Tessel
