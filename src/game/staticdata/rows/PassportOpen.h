#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A season pass.
class PassportOpen final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 45;
  int DataType() const override { return DATA_TYPE; }

  // A PassportOpenType; only passes that unlock by level ever become active.
  int getUnlockType() const { return _unlockType; }

  // 1: announced with a pop-up.
  int getShowUnlockAnim() const { return _showUnlockAnim; }

  const std::string& getPic() const { return _pic; }

  // [level].
  const std::vector<int>& getUnlockPara() const { return _unlockPara; }
  int getUnlockParaCount() const { return CountOf(_unlockPara); }
  int getUnlockPara(int idx) const { return ElementOf(_unlockPara, idx); }

  // The Bank product that sells it.
  const std::string& getBankID() const { return _bankID; }

  const std::string& getDesc() const { return _desc; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("unlockType", _unlockType);
    column("showUnlockAnim", _showUnlockAnim);
    column("pic", _pic, Refers::Sprite);
    column("unlockPara", _unlockPara);
    column("bankID", _bankID);
    column("desc", _desc);
  }

  int _unlockType = 0;
  int _showUnlockAnim = 0;
  std::string _pic;
  std::vector<int> _unlockPara;
  std::string _bankID;
  std::string _desc;
};

}  // namespace Tessel
