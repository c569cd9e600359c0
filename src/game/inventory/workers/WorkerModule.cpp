/*
 * Keeps a total and an idle count of workers, and a list of temporary groups with the time each is
 * due to leave. Borrowing and returning move the idle count alone, while adding and destroying
 * move both. No timer runs here: overdue groups leave when TiggerRemove() is called, which asking
 * for the idle count also does. The temporary groups are exported, the counts are not.
 */
#include "game/inventory/workers/WorkerModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/TransactionGroup.h"

namespace Tessel {
namespace {

const ModuleRegistration<WorkerModule> kRegistration(GameModule::Worker);

}  // namespace

WorkerModule::WorkerModule() {
  _moduleId = GameModule::Worker;
  _active = true;
}

void WorkerModule::Dispose() {
  _workersCount = 0;
  _freeWorkersCount = 0;
  _taskList.clear();
}

int WorkerModule::FreeWorkersCount() {
  // Overdue workers who are idle leave before the answer is given, so this read can broadcast and
  // save.
  TiggerRemove(/*save=*/true);
  return _freeWorkersCount;
}

int WorkerModule::GetTempWorkdersCount() const {
  int count = 0;
  for (const ReleaseTask& task : _taskList) count += task.releaseCount;
  return count;
}

std::string WorkerModule::GetWorkerState() const {
  return Format("total:{0}/free:{1}/temp:{2}", _workersCount, GetRegularWorkersCount(), GetTempWorkdersCount());
}

void WorkerModule::AddWorker(int count) {
  Change(count, count);
  TiggerRemove(/*save=*/true);
}

void WorkerModule::AddTempWorker(int count, int64_t releaseTime) {
  // Listed before the counts rise, so a listener that asks for the regular workers does not find
  // these among them.
  _taskList.push_back({.releaseTime = releaseTime, .releaseCount = count});
  Change(count, count);
  TiggerRemove(/*save=*/false);
}

void WorkerModule::BorrowWorker(int count) {
  if (CheckRemainCount(count)) Borrow(count);
}

void WorkerModule::ReturnWorker(int count) {
  // Idle workers may not outnumber the total: with 5 in all and 4 idle, returning 2 is refused as
  // a whole.
  if (_freeWorkersCount + count > _workersCount) return;

  AddFree(count);
  // The returned workers may be what an overdue group was waiting for.
  TiggerRemove(/*save=*/true);
}

void WorkerModule::DestoryWorker(int count) {
  if (CheckRemainCount(count)) Change(-count, -count);
}

void WorkerModule::ClearAllRegularWorkers() {
  _workersCount = GetTempWorkdersCount();
  _freeWorkersCount = _workersCount;
}

void WorkerModule::TiggerRemove(bool save) {
  if (_workersCount < 1) _taskList.clear();
  if (_freeWorkersCount < 1) return;

  const int64_t now = GameManager::ServerTime();
  bool anyDue = false;
  int leaving = 0;
  for (int i = Count(_taskList) - 1; i >= 0; --i) {
    ReleaseTask& task = _taskList[i];
    if (now <= task.releaseTime) continue;

    // The idle count stays unchanged until the loop ends, so those already leaving are subtracted.
    // With 3 idle and two overdue groups of 2, the later group goes entirely, and the earlier
    // gives 1 and stays listed with 1.
    const int count = std::min(task.releaseCount, _freeWorkersCount - leaving);
    anyDue = true;
    leaving += count;
    task.releaseCount -= count;
    if (task.releaseCount < 1) _taskList.erase(_taskList.begin() + i);
  }
  if (!anyDue) return;

  // Comes after the loop, because a listener that asks for the idle count enters this method again
  // and may change the list.
  Change(-leaving, -leaving);
  if (save) CommonHelper::SaveWorker();
}

void WorkerModule::Change(int total, int idle) {
  _workersCount += total;
  _freeWorkersCount += idle;
  BroadcastData(GameEvents::EVENT_WORKER_CNT_REFRESH);
}

std::string WorkerModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrtyName("r");
  json->BeginArray();
  for (const ReleaseTask& task : _taskList) {
    json->BeginObject();
    json->ExportPrty("releaseTime", task.releaseTime);
    json->ExportPrty("releaseCount", task.releaseCount);
    json->EndObject();
  }
  json->EndArray();
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void WorkerModule::ImportFromJson(const JsonNode* group) {
  const Ref<JsonNode> block = group ? group->GetAttribute(TransactionBlock::WORKER_DATA) : nullptr;
  const Ref<JsonNode> tasks = block ? block->GetAttribute("r") : nullptr;
  if (!tasks) return;

  for (const Ref<JsonNode>& task : tasks->Children()) {
    AddTempWorker(task->GetAttributeInt("releaseCount"), task->GetAttributeLong("releaseTime"));
  }
}

}  // namespace Tessel
