/*
 * Keeps the tutorial's progress and decides which small steps are queued. ImportFromJson restores
 * the finished steps, and AfterServerDataLoad then lists the rows still waiting for a trigger, so
 * the import has to come first. The end of a story, an unlocked function or a repaired building
 * releases the matching rows through TryPushNewHand2TaskQueue to the pop task queue. Dispose
 * clears the progress and removes the listeners.
 */
#include "game/missions/tutorial/NewHandManager.h"

#include <map>
#include <set>

#include "engine/device/Preferences.h"
#include "game/framework/containers/MultiKeyDictionary.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/mapitems/MapItemBase.h"
#include "game/missions/tutorial/NewHandTargets.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/loading/MapLoadingOverPopManager.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

// The save keeps the finished steps as the bits of one integer.
constexpr int kSavedStepCount = 32;

MultiKeyDictionary<int, int, Ref<NewHand>> allNewHandDic;
// A step enters this set when its key small step is done or when it is given up, so it can be
// finished with small steps left unplayed.
std::set<int> finishedSteps;
std::map<NewHandTrigger, std::vector<Ref<NewHand>>> waitTriggerDic;

// Queues the waiting rows whose trigger parameter matches, the sheet's last first.
void Release(NewHandTrigger kind, const std::function<bool(int)>& matches) {
  std::vector<Ref<NewHand>>& rows = waitTriggerDic[kind];
  // Going backwards, erasing row i does not shift the rows still to be visited. An erased row is
  // not queued again by a later event of the same kind.
  for (int i = Count(rows) - 1; i >= 0; --i) {
    const Ref<NewHand> row = rows[i];
    if (!matches(row->getTrigger(1))) continue;

    NewHandManager::TryPushNewHand2TaskQueue(row->getStep(), row->getSmallStep(), /*force=*/false, /*rightNow=*/false);
    rows.erase(rows.begin() + i);
  }
}

}  // namespace

void NewHandManager::Init() {
  finishedSteps.clear();
  waitTriggerDic.clear();
}

void NewHandManager::InitStaticData() {
  // Emptied first, so that loading the sheet again does not add the same keys twice.
  allNewHandDic.clear();
  for (const Ref<NewHand>& row : StaticDataManager::getSheetDatas<NewHand>()) {
    allNewHandDic.Add(row->getStep(), row->getSmallStep(), row);
  }
}

void NewHandManager::ImportFromJson(const JsonNode* jsonRoot) {
  const Ref<JsonNode> block = jsonRoot ? jsonRoot->GetAttribute("new_hand_data") : nullptr;
  // A save without this block leaves the current progress untouched.
  if (!block) return;

  _lastPlayStep = block->GetAttributeInt("l");
  _lastPlaySmallStep = block->GetAttributeInt("ls");
  _phyNotEnoughGuideCnt = block->GetAttributeInt("p");

  const int bits = block->GetAttributeInt("s");
  finishedSteps.clear();
  // Each of the 32 steps is set or cleared: bits of 6 finish steps 1 and 2 and no others.
  for (int step = 0; step < kSavedStepCount; ++step) SetNewHandState(step, GetNewHandOver(bits, step));
}

std::string NewHandManager::ExportToJson() {
  uint32_t bits = 0;
  for (int step = 0; step < kSavedStepCount; ++step) {
    // Steps 1 and 3 give 2 + 8 = 10. The unsigned 1 keeps the shift to bit 31 well defined.
    if (finishedSteps.contains(step)) bits |= 1u << step;
  }

  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("s", static_cast<int>(bits));
  json->ExportPrty("l", _lastPlayStep);
  json->ExportPrty("ls", _lastPlaySmallStep);
  json->ExportPrty("p", _phyNotEnoughGuideCnt);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void NewHandManager::AfterServerDataLoad() {
  _initWaitTrigger();
}

void NewHandManager::Dispose() {
  _lastPlayStep = 0;
  _lastPlaySmallStep = 0;
  _phyNotEnoughGuideCnt = 0;
  finishedSteps.clear();
  _needCheckNewHand = false;
  NeedShowLevelUp = false;

  // Panels ask for the running small step, and must not find the one that the logout has cut short.
  _curNewHand.reset();
  ClearGuideSettings();

  waitTriggerDic.clear();
  DataDispatcher& events = TesselGame::GetDataDispatcher();
  // These match the listeners added by _initWaitTrigger; left in place, they would still be
  // registered when the next login adds them again.
  events.UnregisterDataListener(GameEvents::EVENT_STORY_OVER, &OnStoryOver);
  events.UnregisterDataListener(GameEvents::EVENT_FUNCTION_OPEN, &OnFunctionOpen);
  events.UnregisterDataListener(GameEvents::EVENT_REPAIRE_BUILDING, &OnRepairBuilding);
}

Ref<NewHand> NewHandManager::GetNewHandData(int step, int smallStep) {
  return allNewHandDic.Item(step, smallStep);
}

bool NewHandManager::IsSwitchedOn() {
  // The tutorial is on unless the preference says otherwise.
  return Preferences::GetInt("NewHand", 1) == 1;
}

bool NewHandManager::CheckNewHandOver(int step) {
  // With the tutorial switched off every step counts as finished, so no row is put on the waiting
  // lists.
  return !IsSwitchedOn() || finishedSteps.contains(step);
}

bool NewHandManager::GetNewHandOver(int saveValue, int newHandID) {
  // The range check comes first because shifting a 32-bit value by 32 or more is undefined. For a
  // saved 10, step 3 gives 10 >> 3 = 1, finished; step 2 gives 2, whose lowest bit is 0, so not
  // finished.
  return newHandID >= 0 && newHandID < kSavedStepCount && (static_cast<uint32_t>(saveValue) >> newHandID & 1u) != 0;
}

void NewHandManager::SetNewHandState(int step, bool state) {
  if (state) {
    finishedSteps.insert(step);
  } else {
    finishedSteps.erase(step);
  }
}

void NewHandManager::ResetAllNewHand() {
  for (const int step : {NewHandID::EXCHANGE_ASS, NewHandID::PRODUCE_ASS, NewHandID::ORDER_SP}) {
    SetNewHandState(step, false);
  }
}

void NewHandManager::TryPushNewHand2TaskQueue(int step, int smallStep, bool force, bool rightNow) {
  // The small step that is queued may therefore differ from the one asked for.
  smallStep = NewHandTargets::SkipNeedlessWait(step, smallStep);

  // Records the small step running now, not the one being queued; DoShowNewHand records that one
  // when it appears.
  _lastPlayStep = CurStep();
  _lastPlaySmallStep = CurSmallStep();
  if (CurSmallStep() == 1) CommonHelper::SaveNewHand();

  PopTaskManager::NewTask(PopTaskType::TaskNewHand,
                          {.pint1 = step, .pint2 = smallStep, .obj1 = force, .rightNow = rightNow});
}

void NewHandManager::ShowPartnerNewHand() {
  if (CheckNewHandOver(NewHandID::PARTNER)) return;

  if (NewHandTargets::Scene().IsDefalutMainScene()) {
    TryPushNewHand2TaskQueue(PartnerLesson::kTapHome, /*force=*/false, /*rightNow=*/false);
  } else {
    Debug::LogError("不在主城，不能触发伙伴引导！！");
  }
}

void NewHandManager::ShowLimitMapNewHand() {
  if (CheckNewHandOver(NewHandID::LIMIT_MAP)) return;

  // The flag outlives this call: if loading is not over yet, a later LoadingDisposeOver finds it
  // and queues the lesson.
  _needShowLimitMapNewHand = true;
  if (MapLoadingOverPopManager::LoadingDisposeOver()) LoadingDisposeOver();
}

void NewHandManager::LoadingDisposeOver() {
  // Clearing the flag while reading it queues the lesson once per request, and a call without a
  // request does nothing.
  if (!std::exchange(_needShowLimitMapNewHand, false)) return;

  TryPushNewHand2TaskQueue(TimeLimitLesson::kOpenChart, /*force=*/false, /*rightNow=*/false);
}

void NewHandManager::_initWaitTrigger() {
  for (const Ref<NewHand>& row : StaticDataManager::getSheetDatas<NewHand>()) {
    const auto kind = static_cast<NewHandTrigger>(row->getTrigger(0));
    // Rows of finished steps are left out here, which is why the saved progress must already be
    // loaded.
    if (kind != NewHandTrigger::None && !CheckNewHandOver(row->getStep())) waitTriggerDic[kind].push_back(row);
  }

  DataDispatcher& events = TesselGame::GetDataDispatcher();
  events.RegisterDataListener(GameEvents::EVENT_STORY_OVER, &OnStoryOver);
  events.RegisterDataListener(GameEvents::EVENT_FUNCTION_OPEN, &OnFunctionOpen);
  events.RegisterDataListener(GameEvents::EVENT_REPAIRE_BUILDING, &OnRepairBuilding);
}

void NewHandManager::OnStoryOver(int /*dataId*/, int64_t storyId, IShareableData* /*data*/) {
  Release(NewHandTrigger::Story, [=](int wanted) { return wanted == storyId; });
}

void NewHandManager::OnFunctionOpen(int /*dataId*/, int64_t functionType, IShareableData* /*data*/) {
  Release(NewHandTrigger::FunctionUnlock, [=](int wanted) { return wanted == functionType; });
}

void NewHandManager::OnRepairBuilding(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  // The event's own data is not used. Each waiting row's building is looked up instead, so one
  // event can release rows for several buildings.
  Release(NewHandTrigger::RepairBuilding,
          [](int buildingId) { return static_cast<bool>(NewHandTargets::Building(buildingId)); });
}

}  // namespace Tessel
