#pragma once

#include <string>
#include <vector>

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// Counts the workers that machines borrow. The regular ones come from the houses of the loaded map; the temporary ones
// are bought and saved, and leave at the first question after their time, as soon as they are idle.
class WorkerModule : public BaseGameModule {
 public:
  struct ReleaseTask {
    int64_t releaseTime = 0;  // Unix seconds.
    int releaseCount = 0;
  };

  WorkerModule();

  void Dispose() override;

  int WorkersCount() const { return _workersCount; }
  int FreeWorkersCount();
  bool CheckRemainCount(int borrowCount) { return FreeWorkersCount() >= borrowCount; }
  int GetTempWorkdersCount() const;
  int GetRegularWorkersCount() const { return _workersCount - GetTempWorkdersCount(); }
  std::string GetWorkerState() const;

  // Each changes one count, unchecked.
  void Add(int count) { Change(count, 0); }
  void AddFree(int count) { Change(0, count); }
  void RemoveTotal(int count) { Change(-count, 0); }
  void RemoveFree(int count) { Change(0, -count); }
  void Borrow(int count) { RemoveFree(count); }

  void AddWorker(int count);
  void AddTempWorker(int count, int64_t releaseTime);
  // These three do nothing when the counts do not allow it.
  void BorrowWorker(int count);
  void ReturnWorker(int count);
  void DestoryWorker(int count);
  // For when the map's houses and machines have gone: only the temporary workers stay, all of them idle.
  void ClearAllRegularWorkers();
  void TiggerRemove(bool save);

  std::string ExportToJson() const;
  void ImportFromJson(const JsonNode* group);

 private:
  // Both counts change before anyone hears of it, since listeners ask for them.
  void Change(int total, int idle);

  std::vector<ReleaseTask> _taskList;
  int _workersCount = 0;
  int _freeWorkersCount = 0;
};

}  // namespace Tessel
