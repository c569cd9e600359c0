/*
 * Ties four box classes to their resource types and changes how they find their contents. Two
 * scale the plain box's drop by a factor from the scene row. The special box rolls a drop chosen
 * by a counter in the scene's progress record, which CalculateDrop reads and CheckBoxIndex
 * advances. The statue differs only in when its tip shows.
 */
#include "game/mapitems/boxes/BoxKinds.h"

#include "game/framework/log/Debug.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/MapRewards.h"
#include "game/mapitems/boxes/MapItemBoxResource.h"
#include "game/mapitems/factories/MapResourceFactory.h"
#include "game/staticdata/MapResourceType.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {
namespace {

const ResourceKind<MapItemBoxRareResource> kRareBox(MapResourceType::RareBox);
const ResourceKind<MapItemBoxCsResource> kFillerBox(MapResourceType::CsBox);
const ResourceKind<MapItemBoxSpResource> kSpecialBox(MapResourceType::SpBox);
const ResourceKind<MapItemAnimalStatue> kStatue(MapResourceType::AnimalStatue);

// Places in a scene's dropFactor column, and the factor that changes nothing.
constexpr int kRareFactor = 1;
constexpr int kFillerFactor = 2;
constexpr int kWhole = 1000;

}  // namespace

// With factor 400, 3 becomes 1.2 and rounds to 1; with factor 100, 1 becomes 0.1, rounds to 0 and
// is lifted to 1. Counts of 0 or less come back as they are.
int MapItemScaledBox::ScaleCount(int count, int factor) {
  return count > 0 ? std::max(RoundToInt(static_cast<double>(count) * factor / kWhole), 1) : count;
}

bool MapItemScaledBox::CalculateScaledDrop(int factorIndex, std::string_view warning) {
  if (!MapItemBoxResource::CalculateDrop()) return false;

  const auto scene = _sceneInfo->SceneData();
  // Without a scene row the factor is 1000, which leaves the counts as they are.
  const int factor = scene ? ElementOr(scene->getDropFactor(), factorIndex, kWhole) : kWhole;
  if (factor < 1) Debug::LogError(warning);
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): CalculateDrop filled it.
  for (DropItem& item : *_baseDropList) item.resetCnt(ScaleCount(item.Count(), factor));
  return true;
}

bool MapItemBoxRareResource::CalculateDrop() {
  return CalculateScaledDrop(kRareFactor, "警告，稀有宝箱的系数小于等于0");
}

bool MapItemBoxCsResource::CalculateDrop() {
  return CalculateScaledDrop(kFillerFactor, "警告，凑数宝箱的系数小于等于0");
}

bool MapItemBoxSpResource::CalculateDrop() {
  if (_baseDropList) return false;

  // Filled even without a progress record, so that the box then stays empty and a second call does
  // not roll again.
  _baseDropList.emplace();
  if (const Ref<PassData> progress = _sceneInfo->GetPassData()) {
    // Drop numbers start at 1: a counter of 0 gives drop 1, a counter of 2 gives drop 3.
    const int number = progress->GetCurSpBoxIndex(SubType()) + 1;
    _baseDropList = RollDrop(SceneEx::GetDropIDBySceneIDAndGroupAndIndex(progress->ID(), SubType(), number));
  }
  return true;
}

bool MapItemBoxSpResource::CheckBoxIndex() {
  const Ref<PassData> progress = _sceneInfo->GetPassData();
  if (!progress) return false;

  progress->AddSpBoxIndex(SubType());
  return true;
}

bool MapItemAnimalStatue::SetState(MapItemState state) {
  const bool changed = MapItemBoxResource::SetState(state);
  // Set whatever the base call reports, and not cleared on deselection, so that the tip outlasts
  // the selected state.
  if (state == MapItemState::Resource_Selected) _isActiving = true;
  return changed;
}

bool MapItemAnimalStatue::CheckTipShow(SceneTipType tipType) {
  return (tipType == SceneTipType::ResourceBox && _isActiving) || MapItemBoxResource::CheckTipShow(tipType);
}

}  // namespace Tessel
