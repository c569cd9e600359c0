#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A condition that opens an advanced offer, or an occasion on which it is shown again.
class DiscountProPoint final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 50;
  int DataType() const override { return DATA_TYPE; }

  // A DiscountProPointType.
  int getPointType() const { return _pointType; }

  // A DiscountProCheckType or a DiscountProTriggerType, by pointType.
  int getPointIndex() const { return _pointIndex; }

  // 1: enabled.
  int getIsValid() const { return _isValid; }

  // Trigger points: 1 every time, otherwise once a run.
  int getLoop() const { return _loop; }

  // A DiscountProResetType.
  int getResetType() const { return _resetType; }

  // [threshold], or the missions of which any one meets it.
  const std::vector<int>& getConditionData() const { return _conditionData; }
  int getConditionDataCount() const { return CountOf(_conditionData); }
  int getConditionData(int idx) const { return ElementOf(_conditionData, idx); }

  const std::string& getParam() const { return _param; }
  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("pointType", _pointType);
    column("pointIndex", _pointIndex);
    column("isValid", _isValid);
    column("loop", _loop);
    column("resetType", _resetType);
    column("conditionData", _conditionData);
    column("param", _param);
    column("des", _des);
  }

  int _pointType = 0;
  int _pointIndex = 0;
  int _isValid = 0;
  int _loop = 0;
  int _resetType = 0;
  std::vector<int> _conditionData;
  std::string _param;
  std::string _des;
};

}  // namespace Tessel
