#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A guide that points an idle player at the next task; the id (AssistGuideConst) selects its behaviour.
class AssistGuide final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 37;
  int DataType() const override { return DATA_TYPE; }

  // 1: runs.
  int getIsValid() const { return _isValid; }

  int getEnv() const { return _env; }

  // How often it may show; below 1: no limit.
  int getLimitTimes() const { return _limitTimes; }

  // It points at the first of these missions that is unfinished.
  const std::vector<int>& getTriggerTaskId() const { return _triggerTaskId; }
  int getTriggerTaskIdCount() const { return CountOf(_triggerTaskId); }
  int getTriggerTaskId(int idx) const { return ElementOf(_triggerTaskId, idx); }

  // With needUnlockIndex, the map point whose unlocking ends the guide.
  int getNeedUnlockChapterId() const { return _needUnlockChapterId; }

  int getNeedUnlockIndex() const { return _needUnlockIndex; }

  // The highest is tracked.
  int getPriority() const { return _priority; }

  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("isValid", _isValid);
    column("env", _env);
    column("limitTimes", _limitTimes);
    column("triggerTaskId", _triggerTaskId);
    column("needUnlockChapterId", _needUnlockChapterId);
    column("needUnlockIndex", _needUnlockIndex);
    column("priority", _priority);
    column("des", _des);
  }

  int _isValid = 0;
  int _env = 0;
  int _limitTimes = 0;
  std::vector<int> _triggerTaskId;
  int _needUnlockChapterId = 0;
  int _needUnlockIndex = 0;
  int _priority = 0;
  std::string _des;
};

}  // namespace Tessel
