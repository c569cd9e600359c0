#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// One thing that a mission asks for.
class MissionCondition final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 20;
  int DataType() const override { return DATA_TYPE; }

  // A MissionActionType.
  int getActionType() const { return _actionType; }

  // The item, building, resource or tag that the action is about.
  int getDataID() const { return _dataID; }

  int getCnt() const { return _cnt; }
  int getConditionIcon() const { return _conditionIcon; }
  int getConditionDesc() const { return _conditionDesc; }

  // What the how-to-get hint looks for; 0: dataID.
  int getHintID() const { return _hintID; }

  // Where it looks.
  int getHintSceneID() const { return _hintSceneID; }

  // [mode, way target]: 3 only shows the text, 1 tries the way target first.
  const std::vector<int>& getHintType() const { return _hintType; }
  int getHintTypeCount() const { return CountOf(_hintType); }
  int getHintType(int idx) const { return ElementOf(_hintType, idx); }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("actionType", _actionType);
    column("dataID", _dataID);
    column("cnt", _cnt);
    column("conditionIcon", _conditionIcon, Refers::Icon);
    column("conditionDesc", _conditionDesc, Refers::Text);
    column("hintID", _hintID);
    column("hintSceneID", _hintSceneID);
    column("hintType", _hintType);
  }

  int _actionType = 0;
  int _dataID = 0;
  int _cnt = 0;
  int _conditionIcon = 0;
  int _conditionDesc = 0;
  int _hintID = 0;
  int _hintSceneID = 0;
  std::vector<int> _hintType;
};

}  // namespace Tessel
