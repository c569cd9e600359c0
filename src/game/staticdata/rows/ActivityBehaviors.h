/*
 * Holds one row of static data about a scoring action: DeclareColumns ties column names to private
 * fields, and the getters only read them.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// An action that scores in a live event.
class ActivityBehaviors final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 40;
  int DataType() const override { return DATA_TYPE; }

  // An ActivityBehavior.
  int getBehaviorType() const { return _behaviorType; }

  // [mission or item].
  const std::vector<int>& getBehaviorPara() const { return _behaviorPara; }
  int getBehaviorParaCount() const { return CountOf(_behaviorPara); }
  int getBehaviorPara(int idx) const { return ElementOf(_behaviorPara, idx); }

  int getScore() const { return _score; }

 private:
  // Nothing else in this class writes the fields, so one left out here keeps its initial 0 or
  // empty list.
  void DeclareColumns(ColumnList& column) override {
    column("behaviorType", _behaviorType);
    column("behaviorPara", _behaviorPara);
    column("score", _score);
  }

  int _behaviorType = 0;
  std::vector<int> _behaviorPara;
  int _score = 0;
};

}  // namespace Tessel
