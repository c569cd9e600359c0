#pragma once

#include "game/staticdata/rows/RewardItems.h"
#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One step of the daily sign-in or of the online rewards.
class WelfareActivities final : public AbstractStaticData, public RewardItems<3> {
 public:
  static constexpr int DATA_TYPE = 31;
  int DataType() const override { return DATA_TYPE; }

  int getTxtId() const { return _txtId; }

  // An ActivistsFunType.
  int getFunType() const { return _funType; }

  // The day or grade, from 1.
  int getDay() const { return _day; }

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
    DeclareItems(column);
    column("isFinalDay", _isFinalDay);
    column("icon", _icon, Refers::Icon);
    column("param", _param);
    column("des", _des);
  }

  int _txtId = 0;
  int _funType = 0;
  int _day = 0;
  int _isFinalDay = 0;
  int _icon = 0;
  int _param = 0;
  std::string _des;
};

}  // namespace Tessel
