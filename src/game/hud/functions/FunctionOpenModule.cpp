/*
 * Keeps a bit for each open function and sets it once the rule in its FunctionOpen row is met.
 * Events reach SetFunctionOpen through OpenWhere, which goes over the rows of one unlock type,
 * while GetFunctionOpen with `check` tests a single row on demand. Both ways stay shut until
 * ImportFromJson has loaded the mask and set _hasSave. SetFunctionOpen then records the bit,
 * queues the announcement if the row wants one, broadcasts and saves.
 */
#include "game/hud/functions/FunctionOpenModule.h"

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/FunctionOpen.h"
#include "game/story/StoryMoudle.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

const ModuleRegistration<FunctionOpenModule> kRegistration(GameModule::FunctionOpen);

constexpr char kSaveBlock[] = "function_open_data";
constexpr char kMaskKey[] = "f";
constexpr int kMaskBits = 32;

// Function 3 gives bit 2, the value 4. A type outside 1 to 32 gives 0, which keeps the shift in
// range and changes nothing in the mask.
uint32_t BitOf(FunctionType fType) {
  const int type = static_cast<int>(fType);
  return type >= 1 && type <= kMaskBits ? 1u << (type - 1) : 0;
}

// The words stand in the order of the function numbers, starting at 1, so a new one must go in at
// its number. They serve the log alone.
std::string NameOf(FunctionType fType) {
  static const std::vector<std::string> names =
      SplitWords("Mission Sign Bomb Map Collect Online Music Market Charge Setting Partner");
  return ElementOr(names, static_cast<int>(fType) - 1, ToText(fType));
}

bool IsAnnounced(const FunctionOpen& row) {
  return row.getShowUnlockAnim() == 1;
}

// An unlock type outside the enum is never met, which leaves such a row to its force-open level or
// to a direct SetFunctionOpen.
bool IsRuleMet(const FunctionOpen& row) {
  const int para = row.getUnlockPara(0);
  switch (static_cast<FunctionUnlockType>(row.getUnlockType())) {
    case FunctionUnlockType::Level: return GameManager::Level() >= para;
    case FunctionUnlockType::Story: return FindModule<StoryMoudle>(GameModule::Story)->GetStoryPlayed(para);
    case FunctionUnlockType::Mission: return GameManager::CheckMissionIsComplete(para);
    case FunctionUnlockType::NewHand: return NewHandManager::CheckNewHandOver(para);
    case FunctionUnlockType::Item: return GameManager::GetItemCnt(para) > 0;
  }
  return false;
}

// A level of 0 or less switches this off. The event handlers do not look at it, so a function that
// depends on it opens when GetFunctionOpen is next called with `check`.
bool IsForcedOpen(const FunctionOpen& row) {
  return row.getForceOpenLevel() > 0 && GameManager::Level() >= row.getForceOpenLevel();
}

}  // namespace

FunctionOpenModule::FunctionOpenModule() {
  _moduleId = GameModule::FunctionOpen;
  _needFrameUpdate = true;
  _active = true;
}

void FunctionOpenModule::InisBoardCast() {
  RegisterDataListener(GameEvents::EVENT_MISSION_STATE_CHANGE, {this, &FunctionOpenModule::OnMissionStateChange});
  RegisterDataListener(GameEvents::EVENT_UPDATE_ITEM, {this, &FunctionOpenModule::OnUpdateItem});
  RegisterDataListener(GameEvents::EVENT_NEWHAND_HIDE, {this, &FunctionOpenModule::OnNewHandHide});
  RegisterDataListener(GameEvents::EVENT_STORY_OVER, {this, &FunctionOpenModule::OnStoryOver});
  RegisterDataListener(GameEvents::EVENT_UPDATE_LEVEL, {this, &FunctionOpenModule::OnLevelUp});
}

// Clearing _hasSave as well keeps the rules from running on the emptied mask until the next
// import.
void FunctionOpenModule::Dispose() {
  _funOpenState = 0;
  _funHasShowAnim.clear();
  _hasSave = false;
}

bool FunctionOpenModule::GetFunctionOpen(FunctionType fType, bool check) {
  // A set bit is final: a function opened by owning an item stays open after the item is spent,
  // because the rule is not looked at again.
  if (_funOpenState & BitOf(fType)) return true;
  if (!check || !_hasSave) return false;

  const Ref<FunctionOpen> row = StaticDataFactory::findFunctionOpen(static_cast<int>(fType));
  if (!row || !(IsRuleMet(*row) || IsForcedOpen(*row))) return false;
  SetFunctionOpen(fType, /*onlySet=*/true);
  return true;
}

void FunctionOpenModule::SetFunctionOpen(FunctionType fType, bool onlySet) {
  if (!onlySet && GetFunctionOpen(fType, /*check=*/false)) return;

  Debug::Log("开启功能==" + NameOf(fType));
  // The bit is set before the broadcast, so a listener that asks GetFunctionOpen gets true and
  // does not open the function a second time.
  _funOpenState |= BitOf(fType);

  const int id = static_cast<int>(fType);
  const Ref<FunctionOpen> row = StaticDataFactory::findFunctionOpen(id);
  if (row && IsAnnounced(*row)) PopTaskManager::NewTask(PopTaskType::FunctionOpen, {.pint1 = id});
  BroadcastData(GameEvents::EVENT_FUNCTION_OPEN, id);
  if (_hasSave) CommonHelper::SaveFunctionOpen();
}

void FunctionOpenModule::ImportFromJson(const JsonNode* node) {
  if (const Ref<JsonNode> block = node ? node->GetAttribute(kSaveBlock) : nullptr) {
    _funOpenState = block->GetAttributeInt(kMaskKey);
  }
  // Set even when the node or its block is absent: a player without saved functions must still be
  // able to unlock them.
  _hasSave = true;

  for (const Ref<FunctionOpen>& row : StaticDataManager::getSheetDatas<FunctionOpen>()) {
    const auto fType = static_cast<FunctionType>(row->getId());
    // Functions that were open in the save count as announced, so their buttons do not wait for a
    // panel. Passing false for `check` keeps this loop from opening functions itself.
    if (!IsAnnounced(*row) || GetFunctionOpen(fType, /*check=*/false)) SetHasShowAnim(fType);
  }
}

std::string FunctionOpenModule::ExportToJson() const {
  // Function 32 would make the number negative, but converting it back to the unsigned mask on
  // import restores the same bits.
  return CommonHelper::GetSaveContent(kMaskKey, static_cast<int>(_funOpenState));
}

void FunctionOpenModule::OpenWhere(FunctionUnlockType unlockType,
                                   const std::function<bool(const FunctionOpen&)>& isMet) {
  if (!_hasSave) return;
  for (const Ref<FunctionOpen>& row : StaticDataManager::getSheetDatas<FunctionOpen>()) {
    if (row->getUnlockType() != static_cast<int>(unlockType) || !isMet(*row)) continue;
    // With `onlySet` false a row that is already open is skipped, so events that repeat do not
    // announce, broadcast or save again.
    SetFunctionOpen(static_cast<FunctionType>(row->getId()), /*onlySet=*/false);
  }
}

void FunctionOpenModule::OnLevelUp(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  OpenWhere(FunctionUnlockType::Level, IsRuleMet);
}

void FunctionOpenModule::OnStoryOver(int /*dataId*/, int64_t storyId, IShareableData* /*data*/) {
  // Compares with the story that has just ended, while the on-demand check asks the story module
  // whether it was played.
  OpenWhere(FunctionUnlockType::Story, [&](const FunctionOpen& row) { return row.getUnlockPara(0) == storyId; });
}

void FunctionOpenModule::OnMissionStateChange(int /*dataId*/, int64_t missionId, IShareableData* /*data*/) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(missionId);
  // Other state changes are ignored. On completion all rows of the Mission type are tested again,
  // not just those that name this mission.
  if (mission && mission->State() == MissionState::Complete) OpenWhere(FunctionUnlockType::Mission, IsRuleMet);
}

void FunctionOpenModule::OnNewHandHide(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  // Here both the step and the small step must match the last ones played. The on-demand check
  // uses the first parameter alone.
  OpenWhere(FunctionUnlockType::NewHand, [](const FunctionOpen& row) {
    return row.getUnlockPara(0) == NewHandManager::LastPlayStep() &&
           row.getUnlockPara(1) == NewHandManager::LastPlaySmallStep();
  });
}

void FunctionOpenModule::OnUpdateItem(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  OpenWhere(FunctionUnlockType::Item, IsRuleMet);
}

}  // namespace Tessel
