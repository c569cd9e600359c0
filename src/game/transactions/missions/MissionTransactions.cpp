/*
 * Builds the requests that save, add, remove and claim missions, and the one that saves a guide.
 * Init takes the input, _initCondition adds what is to be checked, and _initUnit then adds the
 * data to save. Mission data travels as JSON objects of one member each: a record under its unique
 * id, or a marker such as the last added mission under a module key. Adding and removing pass
 * their outcome to MissionHelper in doDataLogic, while claiming does so in beforDoUnitLogic.
 */
#include "game/transactions/missions/MissionTransactions.h"

#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionHelper.h"
#include "game/missions/MissionModule.h"
#include "game/transactions/Transactions.h"

namespace Tessel {
namespace {

// Each unit holds one member of the mission block.
void AddMember(TransactionBase& transaction, std::string_view key, std::string_view json) {
  // The doubled braces come out as single ones, so key 12 with the value true gives {"12":true}.
  // The value goes in as it is, without quotes or escaping, so it must already be valid JSON.
  transaction.AddUnit<TransactionUnitMission>(Format("{{\"{0}\":{1}}}", key, json));
}

void AddRecord(TransactionBase& transaction, int uid, std::string_view record) {
  AddMember(transaction, ToText(uid), record);
}

// Returns the unique id that it has drawn.
int AddNewRecord(TransactionBase& transaction, int missionID) {
  // The id is drawn once and serves both as the member's key and inside the record, so the two
  // agree.
  const int uid = MissionModule::NewUniqueID();
  AddRecord(transaction, uid, BaseMissionInfo::ExportEmptyMission(uid, missionID, MissionState::Received));
  return uid;
}

void AddLastAdded(TransactionBase& transaction) {
  AddMember(transaction, MissionModule::kLastAddedKey, ToText(GameManager::LastMissionID()));
}

void AddConditionOf(TransactionBase& transaction, const BaseMissionInfo& mission) {
  transaction.AddCondition<TransactionConditionMission>(mission.UniqueID(), mission.MissionID());
}

}  // namespace

void TransactionMission::Init(int missionUID) {
  _missionInfo = GameManager::GetMissionModule().FindMissionByUID(missionUID);
}

void TransactionMission::_initCondition() {
  if (_missionInfo) AddConditionOf(*this, *_missionInfo);
}

void TransactionMission::_initUnit() {
  if (!_missionInfo) return;

  AddRecord(*this, _missionInfo->UniqueID(), _missionInfo->ExportData());
  // The state is read when the units are built, not in Init. The marker for the last completed
  // mission goes along only if the mission is Complete by then.
  if (_missionInfo->State() == MissionState::Complete) {
    AddMember(*this, MissionModule::kLastCompletedKey, ToText(GameManager::LastCompleteMissionID()));
  }
}

void TransactionAddMission::Init(int missionID, bool init) {
  _missionId = missionID;
  _init = init;
}

// The unique id is not drawn yet, and the server expects the 0.
void TransactionAddMission::_initCondition() {
  AddCondition<TransactionConditionMission>(_uid, _missionId);
}

void TransactionAddMission::_initUnit() {
  // The flag is written as a bare JSON literal. It is read from the module at this moment, so the
  // module must already hold the value that is to be saved.
  if (_init) AddMember(*this, MissionModule::kHasInitKey, GameManager::GetMissionModule().HasInit() ? "true" : "false");
  // Kept for doDataLogic, which would otherwise report the mission under the id 0.
  _uid = AddNewRecord(*this, _missionId);
  AddLastAdded(*this);
}

void TransactionAddMission::doDataLogic() {
  MissionHelper::AfterAddMission(Success(), _missionId, _uid);
}

void TransactionAddMissionByList::_initUnit() {
  // The key is the drawn id and the value the mission id, so a mission listed twice still gets two
  // records and two entries. An empty list leaves just the marker below.
  for (const int missionID : _missionIdList) _afterAddDic[AddNewRecord(*this, missionID)] = missionID;
  AddLastAdded(*this);
}

void TransactionAddMissionByList::doDataLogic() {
  MissionHelper::AfterAddMissionList(Success(), _afterAddDic);
}

void TransactionRemoveMissionByList::_initCondition() {
  for (const auto& mission : _missionList) AddConditionOf(*this, *mission);
}

void TransactionRemoveMissionByList::_initUnit() {
  for (const auto& mission : _missionList) {
    // A removal is sent as a full record under the same key. It keeps the mission's current state
    // and is forced invalid.
    AddRecord(*this, mission->UniqueID(), mission->ExportData(mission->State(), /*forceInvalid=*/true));
  }
}

void TransactionRemoveMissionByList::doDataLogic() {
  MissionHelper::AfterRemoveMissionList(Success(), _missionList);
}

void TransactionClaimMission::Init(Ref<BaseMissionInfo> baseMissionInfo, std::string source) {
  _baseMissionInfo = std::move(baseMissionInfo);
  _source = std::move(source);
}

void TransactionClaimMission::_initCondition() {
  AddConditionOf(*this, *_baseMissionInfo);
  // A negative count stands for a loss: a mission that takes 5 of a material is checked with -5.
  // _initUnit passes the same 5 as a positive count, because TransactionSubItem already means
  // taking.
  for (const auto& material : _baseMissionInfo->AllMetarials()) {
    ItemHelper::ConditionAddItem(this, material->ID(), -material->Cnt(), /*curValue=*/false);
  }
  for (const auto& reward : _baseMissionInfo->AllReward()) {
    ItemHelper::ConditionAddItem(this, reward->ID(), reward->Cnt(), /*curValue=*/false);
  }
}

void TransactionClaimMission::_initUnit() {
  // The state is passed in explicitly, so the record does not rely on the state that the mission
  // object holds now.
  AddRecord(*this, _baseMissionInfo->UniqueID(), _baseMissionInfo->ExportData(MissionState::Claimed));
  const int missionId = _baseMissionInfo->MissionID();
  for (const auto& material : _baseMissionInfo->AllMetarials()) {
    // The analysis entry carries the mission id, while the item change itself carries the source
    // text given to Init.
    GameAnalysisUtils::Analysis_SubItem(/*resId=*/0, material->ID(), material->Cnt(), {.missionId = missionId});
    ItemHelper::TransactionSubItem(this, material->ID(), material->Cnt(), _source);
  }
  for (const auto& reward : _baseMissionInfo->AllReward()) {
    GameAnalysisUtils::Analysis_AddItem(/*resId=*/0, reward->ID(), reward->Cnt(), {.missionId = missionId});
    ItemHelper::TransactionAddItem(this, reward->ID(), reward->Cnt(), _source, /*fly=*/false, ItemFlyType::Normal);
  }
}

void TransactionClaimMission::beforDoUnitLogic() {
  MissionHelper::AfterClaimMission(Success(), _baseMissionInfo->UniqueID(), _source);
}

void TransactionAssistGuide::_initUnit() {
  AddUnit<TransactionUnitAssistGuide>(_agb);
}

}  // namespace Tessel
