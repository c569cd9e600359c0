/*
 * Keeps one companion's progress and steers its animal on the map. Spent strength gathers in
 * consumePhy, currentEnergy is worked out from it, and the skill is ready once that reaches
 * maxEnergy in a companion that has arrived. The animal is not stored here: each call looks it up
 * in the current scene, and Animal() creates it if needed. PartnerManager changes the status and
 * saves, so the methods here only alter memory and the scene.
 */
#include "game/events/partner/PartnerItemVO.h"

#include "game/events/partner/MapItemPartnerAnimal.h"
#include "game/events/partner/PartnerUtils.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/resources/icons/IconEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Partner.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kFreeClearingText = 1318;
constexpr float kShowDelaySeconds = 2;

SceneInfo& CurrentScene() {
  return *GameManager::GetSceneModule().CurSceneInfo();
}

}  // namespace

PartnerItemVO::PartnerItemVO(const Partner& row)
    : id(row.getId()),
      name(row.getName()),
      initPos{row.getInitPos(0), row.getInitPos(1)},
      status(static_cast<PartnerStatus>(row.getStatus())),
      capacity(static_cast<PartnerCapacity>(row.getCapacity())),
      unlockType(static_cast<PartnerUnlockType>(row.getUnlockType())),
      unlockTaskId(row.getUnlockTaskId()),
      unlockLevel(row.getUnlockLevel()),
      unlockDes(Localization::Get(row.getUnlockDesId())),
      inviteItem(MakeRef<SuperItem>(row.getInviteItem())),
      inviteDuration(row.getInviteDuration()),
      icon(IconEx::GetIconPathByIconId(row.getIcon())),
      iconBg(row.getIconBg()),
      iconHead(IconEx::GetIconPathByIconId(row.getIconHead())),
      needPhy(row.getCapacityProduce(0)),
      produceEnergy(row.getCapacityProduce(1)),
      maxEnergy(row.getCapacityProduce(2)) {
  // Stays null unless the row lists more than one value; CheckShowTips then shows no bubble.
  if (row.getCapacityItemCount() > 1) capacityItem = MakeRef<SuperItem>(row.getCapacityItem());
}

// A companion whose row names no invite items can never be invited.
bool PartnerItemVO::IsItemEnough() const {
  return inviteItem->Valid() && inviteItem->OK();
}

void PartnerItemVO::UpdateStatus() {
  if (status == PartnerStatus::ShowUnlockBar && IsItemEnough()) status = PartnerStatus::ShowInvite;
}

// Stores an absolute time, so the wait needs no counter. With a server time of 1000 and a duration
// of 600 the finish is 1600; at 1500 GetTimeRemaining gives 100, at 1700 it gives 0.
void PartnerItemVO::UpdateInviteFinishTime() {
  inviteFinishTime = PartnerUtils::GetFinishTime(inviteDuration);
}

int PartnerItemVO::GetTimeRemaining() const {
  // Before an invitation the full duration is returned, which is how long the wait would be.
  if (inviteDuration <= 0 || inviteFinishTime <= 0) return inviteDuration;
  return static_cast<int>(std::max<int64_t>(0, PartnerUtils::GetTimeRemaining(inviteFinishTime)));
}

void PartnerItemVO::Reset() {
  inviteFinishTime = 0;
  status = PartnerStatus::ShowLocked;
  consumePhy = 0;
}

void PartnerItemVO::UpdateCurrentEnergy() {
  // The integer division counts whole portions only. With needPhy 10 and produceEnergy 3, a
  // consumePhy of 25 gives 2 * 3 = 6, and the odd 5 stays in consumePhy for the next portion. A
  // needPhy of 0 gives no energy instead of dividing by zero.
  currentEnergy = needPhy == 0 ? 0 : consumePhy / needPhy * produceEnergy;
}

void PartnerItemVO::UpdateConsumePhy(int phy) {
  // Strength spent while the charge is full is dropped. The test comes before the addition, so the
  // last portion may lift currentEnergy above maxEnergy.
  if (currentEnergy >= maxEnergy) return;

  consumePhy += phy;
  UpdateCurrentEnergy();
}

void PartnerItemVO::ResetPhy() {
  consumePhy = 0;
  currentEnergy = 0;
}

void PartnerItemVO::CheckShowTips() {
  const bool givesReward = capacity == PartnerCapacity::Coin || capacity == PartnerCapacity::Phy;
  if (!givesReward || !capacityItem || !IsCapacityValid()) return;

  // One that rests must not be called to another island by its bubble.
  if (const auto animal = FindPartnerAnimal()) animal->ShowProductTips(capacityItem);
  TraceSkillReady();
}

// Leaves the energy as it is; PartnerManager::CheckAssistansResult empties and saves it after a
// true result.
bool PartnerItemVO::CheckAssistansResult() {
  if (capacity != PartnerCapacity::Assistant || !IsCapacityValid()) return false;

  GameManager::ShowHint(Localization::Get(kFreeClearingText));
  PlayAssistantAnim();
  TraceSkillReady();
  return true;
}

void PartnerItemVO::TraceSkillReady() const {
  BI::Instance().TraceEvent(BIEvent::kAnimalCompanionSkillready,
                            {{BIKey::kCompanionId, id}, {BIKey::kSkillId, capacity}});
}

Ref<MapItemPartnerAnimal> PartnerItemVO::Animal() const {
  if (auto animal = FindPartnerAnimal()) return animal;

  // Neither creates nor shows the player: its sprite is needed only for the cell where the new
  // animal starts.
  const auto player = CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false);
  if (!player || !player->MsInfo()) return nullptr;

  const auto sprite = GameWorld::GetIns().AddSprite(MSpriteType::Building, id, player->MsInfo()->RowIndex(),
                                                    player->MsInfo()->ColIndex());
  return sprite ? CurrentScene().AddMapBuilding(sprite).As<MapItemPartnerAnimal>() : nullptr;
}

// Skips animals that are no longer valid, so one put away by HidePartnerHandler is not found again
// and Animal() makes a new one.
Ref<MapItemPartnerAnimal> PartnerItemVO::FindPartnerAnimal() const {
  for (const auto& animal : CurrentScene().FindBuildingByType<MapItemPartnerAnimal>()) {
    if (animal->ID() == id && animal->Valid()) return animal;
  }
  return nullptr;
}

void PartnerItemVO::ShowAnimal() {
  if (const auto animal = Animal()) animal->ShowAnimal();
}

void PartnerItemVO::HideAnimal() {
  if (!CurrentScene().IsMainScene()) return HidePartnerHandler();
  if (const auto animal = Animal()) animal->HideAnimal();
}

// Uses FindPartnerAnimal, since Animal() would create one just to remove it. The follower is
// spared because it goes along with the player to other scenes.
void PartnerItemVO::HidePartnerHandler() {
  if (status == PartnerStatus::ShowRest) return;
  if (const auto animal = FindPartnerAnimal()) animal->setValid(false);
}

void PartnerItemVO::ShowAnimalAndInitPos() {
  if (!CurrentScene().IsMainScene()) return HidePartnerHandler();

  if (const auto animal = Animal()) {
    // Placed before it is shown, as a newly made animal stands at the player's cell and would be
    // seen there first.
    animal->StayHome(initPos.Row, initPos.Col);
    animal->ShowAnimal();
  }
}

void PartnerItemVO::StayHome() {
  PlayAssistantAnim();
  ShowAnimalAndInitPos();
}

void PartnerItemVO::ActiveFollow() {
  if (const auto animal = Animal()) {
    animal->ShowAnimal();
    animal->ActiveFollow();
  }
}

void PartnerItemVO::ActiveFollowDelayShow() {
  if (const auto animal = Animal()) {
    animal->ActiveFollow();
    // Following starts at once and only the showing waits, so the animal is already under way when
    // it appears.
    XTime::Instance()->AddTimer(kShowDelaySeconds, 1, {animal.Get(), &MapItemPartnerAnimal::ShowAnimal});
  }
}

void PartnerItemVO::PauseAnimal() {
  if (const auto animal = Animal()) animal->PauseAnimal();
}

void PartnerItemVO::PlayAssistantAnim() {
  if (const auto animal = Animal()) animal->PlayAssistantAnim(MapItemPartnerAnimal::kInteractiveState);
}

}  // namespace Tessel
