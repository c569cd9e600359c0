/*
 * Gathers gameplay events in memory and writes them out as one comma-separated text when recording
 * stops. Each Analysis_ method fills in just the fields its event has and hands the record to
 * ApplyAnalysisVO, which drops it unless tracking is on and otherwise adds the player's present
 * state. Stop has Gen2File write the rows and empty the list. The rows and both flags are static,
 * so the whole program shares one recording.
 */
#include "game/debug/analysis/GameAnalysisUtils.h"

#include <array>

#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/role/RoleModule.h"

namespace Tessel {
namespace {

using Record = GameAnalysisUtils::GameAnalysisVO;

constexpr char kFolder[] = "../analysisData/";
// The columns must stay in the order in which ToString writes its cells. The comma at the end
// matches the one ToString puts after its last cell.
constexpr char kTitle[] =
    "time,eventId,resId,phyCost,cleanDur,leftDur,goldCost,DiamondCost,itemId,itemCount,acceptTaskId,completeTaskId,"
    "currLevel,currphy,currgold,currDiamond,currSceneId,";
// Indexed by the number of the AnalysisEventId, so the names must follow the enum's order:
// ClearRes is 3 and sits in the fourth place. An enum value without a name here makes at() throw
// in ToString.
constexpr std::array kEventNames = {"None",    "AcceptTask", "CompleteTask", "ClearRes", "OpenChest",
                                    "LevelUp", "AddItem",    "SubItem",      "Hunting"};

// Strength, gold and diamonds have columns of their own.
void ChangeItemId2Money(Record& vo, int id, int cnt) {
  if (id == kPhyId) {
    vo.phyCost = cnt;
  } else if (id == kGoldId) {
    vo.goldCost = cnt;
  } else if (id == kDiamondId) {
    vo.DiamondCost = cnt;
  } else {
    return;
  }
  // The amount now stands in its own column, so the item columns are emptied to keep it from
  // showing twice. A count of 50 gold ends as goldCost 50, itemId 0 and itemCount 0.
  vo.itemId = 0;
  vo.itemCount = 0;
}

// A cause's mission goes into completeTaskId for both gains and losses; without a cause the cost
// cells and the mission stay 0.
Record ItemChange(AnalysisEventId eventId, int resId, int itemId, int itemCount, AnalysisCause cause) {
  return {.eventId = eventId,
          .resId = resId,
          .phyCost = cause.phy,
          .goldCost = cause.gold,
          .DiamondCost = cause.diamond,
          .itemId = itemId,
          .itemCount = itemCount,
          .completeTaskId = cause.missionId};
}

}  // namespace

std::string GameAnalysisUtils::GameAnalysisVO::ToString() const {
  std::string line = time + "," + kEventNames.at(static_cast<size_t>(eventId)) + ",";
  for (const int cell : {resId, phyCost, cleanDur, leftDur, goldCost, DiamondCost, itemId, itemCount, acceptTaskId,
                         completeTaskId, currLevel, currphy, currgold, currDiamond, currSceneId}) {
    line += ToText(cell) + ",";
  }
  return line;
}

// Keeps rows that are already held, and lifts a pause.
void GameAnalysisUtils::Start() {
  StartEd = true;
  Paused = false;
}

void GameAnalysisUtils::Stop() {
  // Gen2File does not look at the flags, so rows noted before a pause are written too.
  Gen2File();
  StartEd = false;
  Paused = false;
}

void GameAnalysisUtils::Analysis_AcceptTask(int taskId) {
  ApplyAnalysisVO({.eventId = AnalysisEventId::AcceptTask, .acceptTaskId = taskId});
}

void GameAnalysisUtils::Analysis_CompleteTask(int taskId) {
  ApplyAnalysisVO({.eventId = AnalysisEventId::CompleteTask, .completeTaskId = taskId});
}

void GameAnalysisUtils::Analysis_ClearRes(int resId, int phyCost, int cleanDur, int leftDur) {
  ApplyAnalysisVO({.eventId = AnalysisEventId::ClearRes,
                   .resId = resId,
                   .phyCost = phyCost,
                   .cleanDur = cleanDur,
                   .leftDur = leftDur});
}

void GameAnalysisUtils::Analysis_OpenChest(int resId, int itemId, int itemCount) {
  ApplyAnalysisVO({.eventId = AnalysisEventId::OpenChest, .resId = resId, .itemId = itemId, .itemCount = itemCount});
}

void GameAnalysisUtils::Analysis_Hunting(int resId, int itemId, int itemCount) {
  Record vo{.eventId = AnalysisEventId::Hunting, .resId = resId, .itemId = itemId, .itemCount = itemCount};
  ChangeItemId2Money(vo, itemId, itemCount);
  ApplyAnalysisVO(std::move(vo));
}

void GameAnalysisUtils::Analysis_LevelUp() {
  ApplyAnalysisVO({.eventId = AnalysisEventId::LevelUp});
}

void GameAnalysisUtils::Analysis_AddItem(int resId, int itemId, int itemCount, AnalysisCause cause) {
  ApplyAnalysisVO(ItemChange(AnalysisEventId::AddItem, resId, itemId, itemCount, cause));
}

void GameAnalysisUtils::Analysis_SubItem(int resId, int itemId, int itemCount, AnalysisCause cause) {
  ApplyAnalysisVO(ItemChange(AnalysisEventId::SubItem, resId, itemId, itemCount, cause));
}

void GameAnalysisUtils::ApplyAnalysisVO(GameAnalysisVO vo) {
  // Checked first, so a recorder that is off does no lookups.
  if (!Track()) return;

  vo.time = DateTime::Now().ToLongTime();
  // Without a role module the record is still kept, with these four cells at 0.
  if (const auto role = FindModule<RoleModule>(GameModule::Role)) {
    vo.currLevel = role->Level();
    vo.currphy = role->Phy();
    vo.currgold = role->Gold();
    vo.currDiamond = role->Diamond();
  }
  vo.currSceneId = GameManager::CurSceneID();
  _used_vo.push_back(std::move(vo));
}

void GameAnalysisUtils::Gen2File() {
  if (_used_vo.empty()) return;

  std::string text = std::string(kTitle) + "\n";
  // The exchange empties the shared list while the old rows are written, so the next recording
  // starts with none.
  for (const Record& vo : std::exchange(_used_vo, {})) text += vo.ToString() + "\n";

  const std::string path = kFolder + DateTime::Now().ToString("HH-mm-ss") + ".csv";
  if (!Files::Exists(path) && !Files::Write(path, text)) Debug::LogError("cannot write", path);
}

}  // namespace Tessel
