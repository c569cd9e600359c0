#pragma once

#include "game/Prelude.h"

namespace Tessel {

class SuperItem;

enum class MissionActionType { None = 0, Talk = 12, Consume = 14 };

// One condition of a mission.
// TODO(missions)
class MissionActionBase : public Object {
 public:
  MissionActionType ActionType() const { return MissionActionType::None; }
  int DataID() const { return 0; }
  int Cnt() const { return 0; }
  int CurCnt() const { return 0; }
  bool IsComplete() const { return false; }
  bool CanBuy() const { return false; }
  int CanBuyLackNeedDiamond() const { return 0; }
  Ref<SuperItem> Material() const { return nullptr; }
  std::string Icon() const { return {}; }
  std::string Name() const { return {}; }
  std::string Desc() const { return {}; }
  int HintType() const { return 0; }
  int UnlockHintID() const { return 0; }
  void Hint(Vec3 pos, bool tipsShow) {}
};

}  // namespace Tessel
