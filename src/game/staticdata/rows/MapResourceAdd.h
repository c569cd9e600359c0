#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// What takes the place of a cleared resource; the id is the MapResource's.
class MapResourceAdd final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 27;
  int DataType() const override { return DATA_TYPE; }

  // The MSpriteType of the new object.
  int getNewType() const { return _newType; }

  // Below 1: nothing.
  int getNewID() const { return _newID; }

  // 1: plays "b_fade" as it disappears.
  int getShowAnim() const { return _showAnim; }

  // Its step, from 1, in a clearing of several steps.
  int getCurStage() const { return _curStage; }

  int getTotalStage() const { return _totalStage; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("newType", _newType);
    column("newID", _newID);
    column("showAnim", _showAnim);
    column("curStage", _curStage);
    column("totalStage", _totalStage);
  }

  int _newType = 0;
  int _newID = 0;
  int _showAnim = 0;
  int _curStage = 0;
  int _totalStage = 0;
};

}  // namespace Tessel
