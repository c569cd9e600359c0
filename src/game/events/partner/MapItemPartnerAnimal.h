/*
 * Declares the map item for a companion, whose public calls are mostly thin wrappers over a few
 * private steps. Showing and hiding go through SetShown, orders through Command and bubbles
 * through SetBubble. Editing stops the AI in prepareEditing, and asyncEndEditing starts it again.
 */
#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class PartnerAI;
class SuperItem;

// A companion on the map. It stands still until it is told to follow or to go home, and carries the bubble through
// which its reward is collected.
class MapItemPartnerAnimal : public MapItemBuilding {
 public:
  static constexpr char kInteractiveState[] = "partner_interactive";

  explicit MapItemPartnerAnimal(int id);

  bool HasAI() const { return true; }
  int StatueID() const;
  float StatusEffectFactor() const { return 90; }

  void ShowAnimal() { SetShown(true); }
  void HideAnimal() { SetShown(false); }
  void ActiveFollow() { Command("follow", 0, 0); }
  // The row and column travel as the command's two parameters; follow has no use for them and
  // passes zeros.
  void StayHome(int row, int col) { Command("home", row, col); }
  void PauseAnimal();
  void ResumeAnimal();
  void PlayAssistantAnim(const std::string& state);

  // Showing one bubble hides the other.
  void ShowProductTips(Ref<SuperItem> item);
  void HideProductTips() { SetBubble(MapItemState::Idle); }
  void ShowInteractiveTips() { SetBubble(MapItemState::Partner_Interactive); }
  void HideInteractiveTips() { SetBubble(MapItemState::Idle); }
  // Null until the first ShowProductTips, and still set after the bubble is hidden.
  Ref<SuperItem> IconItem() const { return _iconItem; }
  bool CheckTipShow(SceneTipType tipType) override;

  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;
  void prepareEditing() override { StopAI(); }
  void asyncEndEditing() override;
  void DropDown() override { PlayVoice(); }
  void OnAITelport() override;
  void OnAIMoving() override { RefreshBubbles(); }
  void movingNotify(bool moved);

 private:
  Ref<IMapItemEvent> _initEvent() override;
  void OnInit() override;
  void OnFirstAddToScene() override;
  void OnOtherBuildingPress(MapItemBase& other) override;
  void OnDisPose() override;

  void SetShown(bool shown);
  void Command(std::string_view command, int p1, int p2);
  void StopAI();
  void SetBubble(MapItemState state);
  void RefreshBubbles();
  void PlayVoice() const;

  // Null before OnInit and after OnDisPose, so each use checks it first.
  Ref<PartnerAI> _ai;
  // Set when the companion is first added, and cleared by the next end of an edit, which then
  // makes it move.
  bool _firstAddToScene = false;
  Ref<SuperItem> _iconItem;
};

}  // namespace Tessel
