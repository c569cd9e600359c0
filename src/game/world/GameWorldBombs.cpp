/*
 * Tracks which resources the dragged bomb would hit and how they are highlighted. A move of the
 * bomb works out the targets from its cell and power and shows them as a preview. Once the bomb
 * has rested, the same query runs again and its result becomes the steady selection. Both share
 * currSceleDict, which is then marked for collection, handed to CollectHelper and finally emptied
 * by AfterBomb. A lock covers that last stretch, so later moves cannot swap the targets under a
 * running blast.
 */
#include "engine/base/Clock.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/rows/Bomb.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr float kRestSeconds = 0.5f;  // Until the preview becomes the steady selection.
// The lock ends by itself after this time if AfterBomb has not come by then.
constexpr int kLockSeconds = 5;
constexpr int kBombFinished = 2;  // A tag of EVENT_BOMB_STATE.

struct Highlight {
  EffectType type;
  TweenArgs tween;
};

constexpr int kEndless = -1;
constexpr Highlight kFirstPreview{EffectType::Color, {.tweenTime = 0.7f, .rate = 0.7f, .loop = 1, .start = 0.5f}};
constexpr Highlight kPreview{EffectType::Color, {.tweenTime = 0.7f, .rate = 0.7f, .loop = kEndless, .start = 0.5f}};
constexpr Highlight kSelected{EffectType::Color, {.tweenTime = 0.7f, .rate = 1, .loop = kEndless, .start = 0.5f}};
constexpr Highlight kCleared{EffectType::ClearColor, {.tweenTime = 0, .rate = 0.5f, .loop = 1, .start = 1}};

void Apply(const Highlight& highlight, int spriteId) {
  const TweenArgs& tween = highlight.tween;
  // A target can leave the map while its id is still in the set, so an id without a sprite is
  // skipped.
  if (const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(spriteId)) {
    sprite->SetResTweenEffect(highlight.type, tween.tweenTime, tween.rate, tween.loop, tween.start);
  }
}

void ApplyToAll(const Highlight& highlight, const std::optional<BombTargets>& targets) {
  if (!targets) return;
  for (const auto& [spriteId, durability] : *targets) Apply(highlight, spriteId);
}

// A target that stays keeps its pulse, unless that was the steady selection's.
void ChangePreview(const BombTargets& from, const BombTargets& to, bool wasSteady) {
  // Clearing comes first, or it would wipe the new pulse of a target that is in both sets. From
  // {1, 2} to {2, 3}, 1 is cleared, 2 is left alone and 3 starts; after a steady selection 1 and 2
  // are cleared, then 2 and 3 start.
  for (const auto& [spriteId, durability] : from) {
    if (wasSteady || !to.contains(spriteId)) Apply(kCleared, spriteId);
  }
  for (const auto& [spriteId, durability] : to) {
    if (wasSteady || !from.contains(spriteId)) Apply(kPreview, spriteId);
  }
}

}  // namespace

// Timed like the fuse, by the frames: the server's time may leap while a bomb burns.
bool GameWorld::CheckLockBombDic() {
  // No timer ends the lock: it lapses when someone asks. Locked at 100, it still holds at 104 and
  // is gone at 105, so test it through this method and not by the flag.
  if (_lockBombDic && VirtualTime::CurrentFrameRuningTime() >= _autoReseaseLockStamp) _lockBombDic = false;
  return _lockBombDic;
}

// DragBomb must be set; both callers check it first. No value means that the building is not a
// bomb, which differs from a bomb that hits nothing.
std::optional<BombTargets> GameWorld::TargetsOfDraggedBomb() const {
  const Ref<Bomb> bomb = BombEx::GetBombByBuildingId(GameManager::GetUIDataModule().DragBomb->getId());
  if (!bomb) return std::nullopt;

  return MapMoudle::Get().GetBombIds(_bombPos, bomb->getPower());
}

void GameWorld::OnMoveBomb(Vec2Int pos) {
  if (!GameManager::GetUIDataModule().DragBomb) return OnMoveBombDictSelect(std::nullopt);

  bombMoveingStartTime = Clock::RealTime();
  _bombPos = pos;
  OnMoveBombDictSelect(TargetsOfDraggedBomb());
  // Reset only after the call above, which reads the flag to learn whether the old highlights are
  // the steady ones.
  bombSelectShow = false;
}

void GameWorld::OnMoveBombDictSelect(std::optional<BombTargets> result) {
  if (CheckLockBombDic()) return;

  if (!result) {
    ApplyToAll(kCleared, currSceleDict);
  } else if (!currSceleDict) {
    // Only a start from no set at all comes here. An empty set counts as a previous one and goes
    // through ChangePreview.
    ApplyToAll(kFirstPreview, result);
  } else {
    ChangePreview(*currSceleDict, *result, bombSelectShow);
  }
  currSceleDict = std::move(result);
}

void GameWorld::SelectAllBombReses() {
  // With the last move at 10.0, a call at 10.5 still returns and one just after it goes on.
  if (CheckLockBombDic() || Clock::RealTime() - bombMoveingStartTime <= kRestSeconds) return;
  // The flag lets this run once per rest; the next OnMoveBomb arms it again.
  if (bombSelectShow || !GameManager::GetUIDataModule().DragBomb) return;

  bombSelectShow = true;
  OnMoveBombDict(TargetsOfDraggedBomb());
}

void GameWorld::OnMoveBombDict(std::optional<BombTargets> result) {
  if (CheckLockBombDic()) return;

  // The old set is still needed here for its ids, so it is replaced only afterwards.
  ApplyToAll(kCleared, currSceleDict);
  currSceleDict = std::move(result);
  ApplyToAll(kSelected, currSceleDict);
}

void GameWorld::SelectAllResByBombs() {
  _lockBombDic = true;
  _autoReseaseLockStamp = VirtualTime::CurrentFrameRuningTime() + kLockSeconds;

  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  for (const auto& [spriteId, durability] : currSceleDict.value_or(BombTargets())) {
    // Targets of another kind give null and keep their state.
    const auto resource = scene->FindItemByUniqueID(spriteId, MSpriteType::MapRes).As<MapItemNormalResource>();
    if (resource) resource->SetState(MapItemState::Wait_Collect);
  }
}

void GameWorld::CollectAllBombs(bool fly, const Ref<MapItemBase>& mb) {
  CollectHelper::Bomb(currSceleDict.value_or(BombTargets()), fly, /*isMapBomb=*/false, /*bombUID=*/0, mb, /*costID=*/0,
                      /*costNum=*/0);
}

void GameWorld::AfterBomb(bool success, int /*totalPhy*/, bool fly,
                          const std::vector<Ref<MapItemNormalResource>>& mnrList) {
  // The lock and the dragged bomb are gone before the broadcast, so its listeners already find the
  // blast finished.
  _lockBombDic = false;
  _autoReseaseLockStamp = 0;
  GameManager::GetUIDataModule().DragBomb = nullptr;

  CollectHelper::ClearBlasted(success, fly, mnrList);

  // Emptied but not reset, so the next preview pulses endlessly from the start instead of using
  // kFirstPreview.
  if (currSceleDict) currSceleDict->clear();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_BOMB_STATE, kBombFinished);
}

}  // namespace Tessel
