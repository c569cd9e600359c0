#pragma once

namespace Tessel {

// What a map item is doing. Saves store it by number.
enum class MapItemState {
  Invild = -1,  // Removed, for good.
  Idle = 0,

  Plant_Seed = 11,
  Plant_Sprout = 12,
  Plant_Grow = 13,
  Plant_Ripe = 14,

  Animal_SearchFood = 21,
  Animal_Product = 22,
  Animal_FoodLack = 23,
  Animal_WaitGather = 24,

  PoultryYard_Empty = 31,
  PoultryYard_SearchFood = 32,
  PoultryYard_Product = 33,
  PoultryYard_WaitGather = 34,

  ProduceMachine_Product = 41,
  ExchangeMachine_CoolDown = 51,

  Ship_Wait_Fill = 61,
  Ship_Wait_Order = 62,
  Ship_Wait_Claim = 63,

  Gift_Product = 71,
  Gift_Wait_Claim = 72,

  Resource_Selected = 101,
  Resource_Spare_Selected = 102,
  Wait_Collect = 103,
  Appear = 104,
  Disapear = 105,
  RewardAnim = 106,
  ShopManReadyDispearAnim = 107,
  ShopManDispearAnim = 108,

  Bomb_Selected = 110,
  Bomb_ing = 111,

  Partner_Interactive = 120,
  Partner_Product = 121,
};

// The looks of a building: the names of its sprite's states, and of the template nodes that show them.
struct BuildingLook {
  static constexpr char kIdle[] = "b_idle";
  static constexpr char kWork[] = "b_work";
  static constexpr char kCoolDown[] = "b_cd";
  static constexpr char kFade[] = "b_fade";
};

}  // namespace Tessel
