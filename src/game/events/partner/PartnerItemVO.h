#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

class MapItemPartnerAnimal;
class Partner;
class SuperItem;

// Each is named after the control that the companion's card shows in it.
enum class PartnerStatus {
  None,
  ShowLocked,
  ShowUnlockBar,  // The player gathers the invite items.
  ShowInvite,
  ShowInviteCD,  // On its way.
  ShowFollow,    // Rests at home.
  ShowRest,      // Follows the player.
  ShowTips,
};

// The first two give a reward; an assistant makes one clearing free.
enum class PartnerCapacity { None, Coin, Phy, Assistant };

enum class PartnerUnlockType { None, Task, Level };

// One companion: what its row says, how far the player has come with it, and the way to its animal on the map.
class PartnerItemVO : public Object {
 public:
  explicit PartnerItemVO(const Partner& row);

  bool IsLocked() const { return status == PartnerStatus::ShowLocked; }
  bool HasArrived() const { return status == PartnerStatus::ShowFollow || status == PartnerStatus::ShowRest; }
  bool IsItemEnough() const;
  // Moves on to the invite button once the items are there.
  void UpdateStatus();
  void UpdateInviteFinishTime();
  // Seconds until it arrives; below 1 it has.
  int GetTimeRemaining() const;
  void Reset();

  // The skill, which spent strength charges.

  void UpdateCurrentEnergy();
  void UpdateConsumePhy(int phy);
  bool IsCapacityValid() const { return HasArrived() && currentEnergy >= maxEnergy; }
  void ResetPhy();
  // Shows the reward bubble if there is a reward to collect.
  void CheckShowTips();
  // True, with a hint and an animation, for an assistant that is ready.
  bool CheckAssistansResult();

  // The animal. Without a main player there is none, and these do nothing.

  // Makes it at the player's cell when the scene has none.
  Ref<MapItemPartnerAnimal> Animal() const;
  Ref<MapItemPartnerAnimal> FindPartnerAnimal() const;
  void ShowAnimal();
  void HideAnimal();
  void ShowAnimalAndInitPos();
  void StayHome();
  void ActiveFollow();
  void ActiveFollowDelayShow();
  void PauseAnimal();

  int id;
  std::string name;
  GridIndex initPos;
  PartnerStatus status;
  PartnerCapacity capacity;
  PartnerUnlockType unlockType;
  int unlockTaskId;
  int unlockLevel;
  std::string unlockDes;
  Ref<SuperItem> inviteItem;
  int inviteDuration;
  int64_t inviteFinishTime = 0;  // Server time; 0 until it is invited.
  std::string icon;
  std::string iconBg;
  std::string iconHead;
  bool needAnim = false;  // The card has yet to show the unlocking.
  // Every `needPhy` of strength gives `produceEnergy`.
  int needPhy;
  int produceEnergy;
  int maxEnergy;
  Ref<SuperItem> capacityItem;  // Empty for a companion without a reward.
  int consumePhy = 0;
  int currentEnergy = 0;

 private:
  void HidePartnerHandler();
  void PlayAssistantAnim();
  void TraceSkillReady() const;
};

}  // namespace Tessel
