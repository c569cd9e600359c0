#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// When a function of the game unlocks; the id is its FunctionType.
class FunctionOpen final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 12;
  int DataType() const override { return DATA_TYPE; }

  // A FunctionUnlockType.
  int getUnlockType() const { return _unlockType; }

  // 1: announced with a pop-up.
  int getShowUnlockAnim() const { return _showUnlockAnim; }

  const std::string& getPic() const { return _pic; }

  // [the level, story, mission, tutorial step or item that unlocks it].
  const std::vector<int>& getUnlockPara() const { return _unlockPara; }
  int getUnlockParaCount() const { return CountOf(_unlockPara); }
  int getUnlockPara(int idx) const { return ElementOf(_unlockPara, idx); }

  // Above 0: opens at this player level whatever its condition.
  int getForceOpenLevel() const { return _forceOpenLevel; }

  int getDesc() const { return _desc; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("unlockType", _unlockType);
    column("showUnlockAnim", _showUnlockAnim);
    column("pic", _pic, Refers::Sprite);
    column("unlockPara", _unlockPara);
    column("forceOpenLevel", _forceOpenLevel);
    column("desc", _desc, Refers::Text);
  }

  int _unlockType = 0;
  int _showUnlockAnim = 0;
  std::string _pic;
  std::vector<int> _unlockPara;
  int _forceOpenLevel = 0;
  int _desc = 0;
};

}  // namespace Tessel
