#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A live event.
class Activity final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 39;
  int DataType() const override { return DATA_TYPE; }

  // An ActivityType.
  int getActivityType() const { return _activityType; }

  // [1, scene]: opens while that scene is being explored.
  const std::vector<int>& getOpenCon() const { return _openCon; }
  int getOpenConCount() const { return CountOf(_openCon); }
  int getOpenCon(int idx) const { return ElementOf(_openCon, idx); }

  // [1, scene]: closes when that scene is finished.
  const std::vector<int>& getCloseCon() const { return _closeCon; }
  int getCloseConCount() const { return CountOf(_closeCon); }
  int getCloseCon(int idx) const { return ElementOf(_closeCon, idx); }

  // The scenes in which items score (everywhere when the first is 0); from the second on, its own scenes.
  const std::vector<int>& getMapIDs() const { return _mapIDs; }
  int getMapIDsCount() const { return CountOf(_mapIDs); }
  int getMapIDs(int idx) const { return ElementOf(_mapIDs, idx); }

  int getActivityMethod() const { return _activityMethod; }

  // The score of each reward stage.
  const std::vector<int>& getActivityMethodPara() const { return _activityMethodPara; }
  int getActivityMethodParaCount() const { return CountOf(_activityMethodPara); }
  int getActivityMethodPara(int idx) const { return ElementOf(_activityMethodPara, idx); }

  // The ActivityBehaviors rows that score, in the order tried.
  const std::vector<int>& getActivityBehaviors() const { return _activityBehaviors; }
  int getActivityBehaviorsCount() const { return CountOf(_activityBehaviors); }
  int getActivityBehaviors(int idx) const { return ElementOf(_activityBehaviors, idx); }

  // In fours: stage from 1, kind, id, count.
  const std::vector<int>& getRewards() const { return _rewards; }
  int getRewardsCount() const { return CountOf(_rewards); }
  int getRewards(int idx) const { return ElementOf(_rewards, idx); }

  const std::string& getDynamicParas() const { return _dynamicParas; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("activityType", _activityType);
    column("openCon", _openCon);
    column("closeCon", _closeCon);
    column("mapIDs", _mapIDs);
    column("activityMethod", _activityMethod);
    column("activityMethodPara", _activityMethodPara);
    column("activityBehaviors", _activityBehaviors);
    column("rewards", _rewards);
    column("dynamicParas", _dynamicParas);
  }

  int _activityType = 0;
  std::vector<int> _openCon;
  std::vector<int> _closeCon;
  std::vector<int> _mapIDs;
  int _activityMethod = 0;
  std::vector<int> _activityMethodPara;
  std::vector<int> _activityBehaviors;
  std::vector<int> _rewards;
  std::string _dynamicParas;
};

}  // namespace Tessel
