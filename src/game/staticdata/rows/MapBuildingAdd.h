#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// More about a machine or a hunting site; the id is the MapBuilding's.
class MapBuildingAdd final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 26;
  int DataType() const override { return DATA_TYPE; }

  // Machines: milliseconds of one working sound. Hunting sites: the radius in cells, modulo 256.
  int getCycleTime() const { return _cycleTime; }

  // Only rows of MapBuildingType::Hunting are hunting rows.
  int getFuncType() const { return _funcType; }

  // The progress that a hit may add; -n adds the rest divided by n.
  const std::vector<int>& getHitValue() const { return _hitValue; }
  int getHitValueCount() const { return CountOf(_hitValue); }
  int getHitValue(int idx) const { return ElementOf(_hitValue, idx); }

  const std::vector<int>& getHitWeight() const { return _hitWeight; }
  int getHitWeightCount() const { return CountOf(_hitWeight); }
  int getHitWeight(int idx) const { return ElementOf(_hitWeight, idx); }

  // The cost of one hit.
  const std::vector<int>& getExpend() const { return _expend; }
  int getExpendCount() const { return CountOf(_expend); }
  int getExpend(int idx) const { return ElementOf(_expend, idx); }

  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("cycleTime", _cycleTime);
    column("funcType", _funcType);
    column("hitValue", _hitValue);
    column("hitWeight", _hitWeight);
    column("expend", _expend, Refers::Reward);
    column("des", _des);
  }

  int _cycleTime = 0;
  int _funcType = 0;
  std::vector<int> _hitValue;
  std::vector<int> _hitWeight;
  std::vector<int> _expend;
  std::string _des;
};

}  // namespace Tessel
