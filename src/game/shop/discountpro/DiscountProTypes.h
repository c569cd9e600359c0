#pragma once

namespace Tessel {

// The moments at which an advanced offer may be chosen.
enum class DiscountProCheckType {
  None,
  ChangeMap,
  CompleteOrder,
  DiamondConsume,
  PhyConsume,
  CloseResShop,
  CurrentDiamond,
  CompleteMission,
  CloseBank
};

// The moments at which a chosen offer may be shown.
enum class DiscountProTriggerType { None, LevelUp, OpenMap, ChangeMap, CloseResShop, Login, CloseBank };

}  // namespace Tessel
