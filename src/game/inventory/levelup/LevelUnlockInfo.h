#pragma once

#include <string>

#include "game/Prelude.h"
#include "game/mapitems/MapItemShareData.h"

namespace Tessel {

// One thing that a new level brings.
class LevelUnlockInfo : public Object {
 public:
  void Init(UnlockType type, int id, int level, std::string icon) {
    _type = type;
    _id = id;
    _level = level;
    _icon = std::move(icon);
  }

  UnlockType Type() const { return _type; }
  // Of an item or a building.
  int Id() const { return _id; }
  int Level() const { return _level; }
  const std::string& Icon() const { return _icon; }
  // The count of a reward, or how many more of a building are allowed.
  int Num() const { return _num; }
  void SetNum(int num) { _num = num; }

 private:
  int _id = 0;
  int _num = 0;
  UnlockType _type{};
  int _level = 0;
  std::string _icon;
};

}  // namespace Tessel
