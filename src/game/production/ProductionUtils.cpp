/*
 * Gathers small helpers that production code shares: checks and pointers for the tutorial,
 * broadcasting, rolling products into items, and scaling by camera zoom. They keep no state of
 * their own and pass through to the game's managers and static data, so each answer reflects the
 * moment of the call.
 */
#include "game/production/ProductionUtils.h"

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MMapConst.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/AssistGuide.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {

bool ProductionGuide::IsAt(int step) {
  return NewHandManager::CurStep() == step;
}

// Does nothing at any other step, so callers need not check first.
void ProductionGuide::CloseIfAt(int step) {
  if (IsAt(step)) NewHandManager::CloseNewHand();
}

bool ProductionGuide::IsOutgrown(int guideId, int defaultIndex) {
  const SceneModule& scenes = GameManager::GetSceneModule();
  const Ref<AssistGuide> guide = StaticDataFactory::findAssistGuide(guideId);
  if (!guide) return scenes.IsPassUnlock(1, defaultIndex);
  return scenes.IsPassUnlock(guide->getNeedUnlockChapterId(), guide->getNeedUnlockIndex());
}

void ProductionGuide::Queue(const SmallStep& at) {
  PopTaskManager::NewTask(PopTaskType::TaskNewHand, {.pint1 = at.step, .pint2 = at.smallStep, .obj1 = true});
}

// The position and the target are both set before the ready notice, so the tutorial has them when
// it is told to go on.
void ProductionGuide::PointAt(const SmallStep& at, Node& target) {
  RegisterPos(at, target.Position());
  NewHandManager::SetTargetUIObj(&target, NewHandPassEventType::Down2Click);
  NewHandManager::TargetUIReadyNotify();
}

// Converts from world to tutorial coordinates and drops z. The position is taken once, so a target
// that moves later has to be registered again.
void ProductionGuide::RegisterPos(const SmallStep& at, Vec3 worldPos) {
  const Vec3 pos = NewHandManager::WorldPos2NewHandPos(worldPos);
  NewHandManager::RegisterPos(at, pos.x, pos.y);
}

void ProductionUtils::Broadcast(int dataId, int64_t tag, IShareableData* data) {
  TesselGame::GetDataDispatcher().BroadcastData(dataId, tag, data);
}

Ref<SceneInfo> ProductionUtils::CurScene() {
  return GameManager::GetSceneModule().CurSceneInfo();
}

// Compares unique ids, not pointers; with nothing tapped the answer is false.
bool ProductionUtils::IsClicked(const MapItemBase& item) {
  const Ref<MapItemFunc> clicked = UIData().CurClickBuildingInfo;
  return clicked && clicked->UniqueID() == item.UniqueID();
}

// A product that isn't a ResourceDrop comes back as the same object, not a copy. For a drop, the
// product's id names a map resource, and a missing row gives an empty list, so callers must cope
// with no items. Each call rolls anew, so roll once and keep the result.
std::vector<Ref<SuperItem>> ProductionUtils::Roll(const Ref<SuperItem>& product) {
  if (product->RewardType() != MissionRewardType::ResourceDrop) return {product};

  const Ref<MapResource> resource = StaticDataFactory::findMapResource(product->ID());
  if (!resource) return {};

  std::vector<Ref<SuperItem>> drops;
  for (const DropItem& drop : DropResult::Roll(resource->getDrop())) {
    // Drops carry just an id and a count, so whether one is money or an item is worked out from
    // the id.
    const auto kind = GameManager::IsMoney(drop.ItemId()) ? MissionRewardType::Money : MissionRewardType::Item;
    drops.push_back(MakeRef<SuperItem>(kind, drop.ItemId(), drop.Count()));
  }
  return drops;
}

// The largest size is passed as the start of the range because a larger orthographic size means a
// camera farther away. A size halfway between the limits gives 1.5.
float ProductionUtils::ZoomScale() {
  return 1 + InverseLerp(MMapConst::MaxOrthographicSize, MMapConst::MinOrthographicSize,
                         Camera::Main()->OrthographicSize());
}

void ProductionUtils::ShowHint(int textId) {
  GameManager::ShowHint(Localization::Get(textId));
}

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

}  // namespace Tessel
