#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One step of the daily sign-in or of the online rewards.
class WelfareActivities final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 31;
  int DataType() const override { return DATA_TYPE; }

  int getTxtId() const { return _txtId; }

  // An ActivistsFunType.
  int getFunType() const { return _funType; }

  // The day or grade, from 1.
  int getDay() const { return _day; }

  const std::vector<int>& getItem1() const { return _item1; }
  int getItem1Count() const { return CountOf(_item1); }
  int getItem1(int idx) const { return ElementOf(_item1, idx); }

  const std::vector<int>& getItem2() const { return _item2; }
  int getItem2Count() const { return CountOf(_item2); }
  int getItem2(int idx) const { return ElementOf(_item2, idx); }

  const std::vector<int>& getItem3() const { return _item3; }
  int getItem3Count() const { return CountOf(_item3); }
  int getItem3(int idx) const { return ElementOf(_item3, idx); }

  // 1: the last step.
  int getIsFinalDay() const { return _isFinalDay; }

  // Above 0: replaces the first reward's icon.
  int getIcon() const { return _icon; }

  // Online rewards: minutes to wait after the previous grade.
  int getParam() const { return _param; }

  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("txtId", _txtId, Refers::Text);
    column("funType", _funType);
    column("day", _day);
    column("item1", _item1, Refers::Reward);
    column("item2", _item2, Refers::Reward);
    column("item3", _item3, Refers::Reward);
    column("isFinalDay", _isFinalDay);
    column("icon", _icon, Refers::Icon);
    column("param", _param);
    column("des", _des);
  }

  int _txtId = 0;
  int _funType = 0;
  int _day = 0;
  std::vector<int> _item1;
  std::vector<int> _item2;
  std::vector<int> _item3;
  int _isFinalDay = 0;
  int _icon = 0;
  int _param = 0;
  std::string _des;
};

}  // namespace Tessel
