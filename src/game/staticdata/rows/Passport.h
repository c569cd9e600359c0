#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One award step of a season pass.
class Passport final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 44;
  int DataType() const override { return DATA_TYPE; }

  // The PassportOpen that it belongs to.
  int getPassportID() const { return _passportID; }

  // [kind, mission]: 1 can be drawn at once, 2 when the mission is complete.
  const std::vector<int>& getCondation() const { return _condation; }
  int getCondationCount() const { return CountOf(_condation); }
  int getCondation(int idx) const { return ElementOf(_condation, idx); }

  int getIcon() const { return _icon; }

  const std::vector<int>& getReward1() const { return _reward1; }
  int getReward1Count() const { return CountOf(_reward1); }
  int getReward1(int idx) const { return ElementOf(_reward1, idx); }

  // The extra for buying within the preferential time.
  const std::vector<int>& getReward2() const { return _reward2; }
  int getReward2Count() const { return CountOf(_reward2); }
  int getReward2(int idx) const { return ElementOf(_reward2, idx); }

  int getTxt() const { return _txt; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("passportID", _passportID);
    column("condation", _condation);
    column("icon", _icon, Refers::Icon);
    column("reward1", _reward1, Refers::Reward);
    column("reward2", _reward2, Refers::Reward);
    column("txt", _txt, Refers::Text);
  }

  int _passportID = 0;
  std::vector<int> _condation;
  int _icon = 0;
  std::vector<int> _reward1;
  std::vector<int> _reward2;
  int _txt = 0;
};

}  // namespace Tessel
