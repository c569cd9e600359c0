#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A table of weighted draws. Its entries are the positions that iDs, nums and weights all have.
class Drop final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 16;
  int DataType() const override { return DATA_TYPE; }

  // 2: an entry is drawn at most once.
  int getType() const { return _type; }

  const std::vector<int>& getLevels() const { return _levels; }
  int getLevelsCount() const { return CountOf(_levels); }
  int getLevels(int idx) const { return ElementOf(_levels, idx); }

  // The number of draws.
  int getRepeat() const { return _repeat; }

  const std::vector<int>& getIDs() const { return _iDs; }
  int getIDsCount() const { return CountOf(_iDs); }
  int getIDs(int idx) const { return ElementOf(_iDs, idx); }

  // 0 for a fruit: computed from the durability gathered.
  const std::vector<int>& getNums() const { return _nums; }
  int getNumsCount() const { return CountOf(_nums); }
  int getNums(int idx) const { return ElementOf(_nums, idx); }

  const std::vector<int>& getWeights() const { return _weights; }
  int getWeightsCount() const { return CountOf(_weights); }
  int getWeights(int idx) const { return ElementOf(_weights, idx); }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("type", _type);
    column("levels", _levels);
    column("repeat", _repeat);
    column("iDs", _iDs, Refers::Item);
    column("nums", _nums);
    column("weights", _weights);
    column("_desc", _note);
  }

  int _type = 0;
  std::vector<int> _levels;
  int _repeat = 0;
  std::vector<int> _iDs;
  std::vector<int> _nums;
  std::vector<int> _weights;
  std::string _note;
};

}  // namespace Tessel
