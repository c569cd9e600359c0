// The scene module's part in a running small step: the fields that the hand strokes, and the tips and animals that the
// tutorial borrows.

#include "game/world/scene/SceneModule.h"

#include <algorithm>

#include "game/framework/log/Debug.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/livestock/MapItemCattle.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

// A field's tag is this many characters and then its number: "field2".
constexpr size_t kFieldTagPrefix = 5;

// "field12" gives 12, and a tag with nothing after the prefix gives 0.
int FieldNumber(const Ref<MapItemPlant>& field) {
  const std::string_view tag = field->MsInfo()->Tag();
  return tag.size() > kFieldTagPrefix ? ParseInt(tag.substr(kFieldTagPrefix)) : 0;
}

// Looks up the item that the tutorial currently points at. The result can be null, so callers test
// it before use.
template <class T>
Ref<T> GuidedItem(MSpriteType type) {
  return NewHandTargets::Scene().FindItemByUniqueID(NewHandManager::GuideSpriteID, type).template As<T>();
}

void RefreshFoundResource() {
  if (!NewHandManager::CheckCurStep(MissionLesson::kClearFound)) return;

  if (const auto resource = GuidedItem<MapItemNormalResource>(MSpriteType::MapRes)) resource->RefreshPhyUI();
}

}  // namespace

// Rebuilds the list from nothing with the plots that are in the given state, ordered by field
// number. The stable sort leaves fields with equal numbers in the order in which the scene
// returned them.
void SceneModule::RefreshCurArrowAnimPlant(MapItemState state) {
  CurHandAnimList.clear();
  for (const Ref<MapItemFunc>& item : _curSceneInfo->FindBuildingByType(MapBuildingType::NormalPlot)) {
    const auto field = item.As<MapItemPlant>();
    if (field && field->State() == state) CurHandAnimList.push_back(field);
  }
  Debug::Log(Format("刷新手指动画地块信息完毕，长度为{0}", CurHandAnimList.size()));
  std::ranges::stable_sort(CurHandAnimList, [](const auto& x, const auto& y) { return SortPlantFun(x, y) < 0; });
}

// Returns 1, 0 or -1. Comparing numbers and not tags puts "field10" after "field2".
int SceneModule::SortPlantFun(const Ref<MapItemPlant>& x, const Ref<MapItemPlant>& y) {
  return (FieldNumber(x) > FieldNumber(y)) - (FieldNumber(x) < FieldNumber(y));
}

// Picks the field with the lowest number, or null if none is in that state. The refreshed list
// also stays behind for CompleteStroke to check.
Ref<MapItemPlant> SceneModule::FindGuidePlant(MapItemState state) {
  RefreshCurArrowAnimPlant(state);
  _curGuidePlant = ElementOr(CurHandAnimList, 0);
  if (!_curGuidePlant) Debug::Log(state == MapItemState::Plant_Ripe ? "没有可收获农田" : "没有可种植农田");
  return _curGuidePlant;
}

// A field that is still ripe has not been harvested yet.
void SceneModule::CheckShouHuoGuide(const SmallStep& at) {
  CompleteStroke(MapItemState::Plant_Ripe, at);
}

// A field that is still Idle has not been planted yet; returns true once none is left.
bool SceneModule::CheckZhongZhiGuide() {
  return CompleteStroke(MapItemState::Idle, PlantingLesson::kTapEmptyField);
}

// While a field is left in the `undone` state, the lesson goes back to the small step given.
bool SceneModule::CompleteStroke(MapItemState undone, const SmallStep& back) {
  // Checks the fields collected by the last RefreshCurArrowAnimPlant, but reads their present
  // state. An empty list therefore counts as done.
  if (std::ranges::none_of(CurHandAnimList, [=](const auto& field) { return field->State() == undone; })) {
    NewHandManager::CurGuideComplete(/*forceClose=*/false);
    return true;
  }

  // The hand is closed first, then the earlier small step is queued as a new task.
  NewHandManager::CloseNewHand();
  PopTaskManager::NewTask(PopTaskType::TaskNewHand, {.pint1 = back.step, .pint2 = back.smallStep, .obj1 = true});
  return false;
}

void SceneModule::OnNewHandBegin(int /*tag*/) {
  RefreshFoundResource();
  if (NewHandManager::CurStep() != NewHandID::MARKET) return;

  // The market lesson guides the player to an animal; its details are refreshed for the tapping
  // step and its product for the gathering step.
  const auto animal = GuidedItem<MapItemCattle>(MSpriteType::Building);
  if (animal && NewHandManager::CheckCurStep(MarketLesson::kTapAnimal)) animal->RefreshDetailUI();
  if (animal && NewHandManager::CheckCurStep(MarketLesson::kGather)) animal->RefreshProductUI();
}

void SceneModule::OnNewHandShow(int /*tag*/) {
  _curSceneInfo->OnNewHandShow();
  RefreshFoundResource();
  if (NewHandManager::CurStep() != NewHandID::MARKET) return;

  const auto animal = GuidedItem<MapItemAnimal>(MSpriteType::Building);
  // Once the lesson is past placing the animal, its AI is stopped. OnNewHandHide starts it again
  // after the gathering step.
  if (animal && NewHandManager::CurSmallStep() > MarketLesson::kPlaceAnimal.smallStep) animal->StopAI();
}

void SceneModule::OnNewHandHide(int /*tag*/) {
  _curSceneInfo->OnNewHandHide();
  // Compares the step that the hidden hand belonged to, and not the current one, which may have
  // moved on.
  if (SmallStep{NewHandManager::HideUseStep(), NewHandManager::HideUseSmallStep()} != MarketLesson::kGather) return;

  // Resumes every animal in the scene, so it does not depend on which one is being guided now.
  for (const Ref<MapItemAnimal>& animal : _curSceneInfo->FindBuildingByType<MapItemAnimal>()) animal->ResumeAI();
}

}  // namespace Tessel
