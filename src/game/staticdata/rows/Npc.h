#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A character of the stories and the order board.
class Npc final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 25;
  int DataType() const override { return DATA_TYPE; }

  int getName() const { return _name; }
  int getSmallPic() const { return _smallPic; }

  // The portrait in conversations.
  int getBigPic() const { return _bigPic; }

  // The picture in a story choice.
  int getStoryPic() const { return _storyPic; }

  // Width of the figure within the portrait.
  int getCoreWidth() const { return _coreWidth; }

  int getCenterOffset() const { return _centerOffset; }

  // 1 customer of normal orders, 2 of chest orders.
  int getNpcType() const { return _npcType; }

  // Must be complete before the character is a customer; below 1: none.
  int getUnlockMissionId() const { return _unlockMissionId; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("name", _name, Refers::Text);
    column("smallPic", _smallPic, Refers::Icon);
    column("bigPic", _bigPic, Refers::Icon);
    column("storyPic", _storyPic, Refers::Icon);
    column("coreWidth", _coreWidth);
    column("centerOffset", _centerOffset);
    column("npcType", _npcType);
    column("unlockMissionId", _unlockMissionId);
  }

  int _name = 0;
  int _smallPic = 0;
  int _bigPic = 0;
  int _storyPic = 0;
  int _coreWidth = 0;
  int _centerOffset = 0;
  int _npcType = 0;
  int _unlockMissionId = 0;
};

}  // namespace Tessel
