#pragma once

#include "game/shop/discountpro/DiscountProPointVO.h"

namespace Tessel {

// Decides at which moments of the game the chosen advanced offer is shown.
class DiscountProTrigger {
 public:
  void Init();
  void Dispose() { _loopDict.clear(); }

  void StartTriggerPoint(DiscountProTriggerType type);
  void SetAllPackageLoop();

 private:
  // Takes the valid trigger points, once.
  void InitLoop();

  DiscountProPoints<DiscountProTriggerType> _loopDict;
};

}  // namespace Tessel
