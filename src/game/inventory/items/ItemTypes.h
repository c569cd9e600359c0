#pragma once

#include <cstdint>

namespace Tessel {

// What an item id stands for.
enum class ItemType { None = 0, Money = 1, BagItem = 2, Buff = 3 };

enum class BagType : uint8_t {
  None = 0,
  Fossil = 1,
  Agriculture = 2,
  Construction = 3,
  Valuable = 4,
  MarketStorage = 5,  // Placed objects that have been put away.
  Dynamitebox = 6,
  Gift = 7,
  UseItem = 8,  // Items that turn into another item.
  Collection = 9,
};

// Every id below MONEY_MAX is a currency, but only these four have a balance.
enum class MoneyType { Diamond = 1, Gold = 2, Exp = 3, Phy = 4, MONEY_MAX = 10 };

// The currencies as item ids.
inline constexpr int kDiamondId = static_cast<int>(MoneyType::Diamond);
inline constexpr int kGoldId = static_cast<int>(MoneyType::Gold);
inline constexpr int kExpId = static_cast<int>(MoneyType::Exp);
inline constexpr int kPhyId = static_cast<int>(MoneyType::Phy);

// The categories of items.
enum class ItemsType {
  ITEM_RAWMATERIAL = 1,
  ITEM_TASKITEM,
  ITEM_FARMPRODUCT,
  ITEM_ANIMALPRODUCT,
  ITEM_ORDERITEM,
  ITEM_SHIPITEM,
  ITEM_SWITCHITEM,
  ITEM_TOOLS,
  ITEM_PRODUCT,
  ITEM_TREASURE,
};

// The hintType column of Item.
enum class ItemHintType { CropType = 10001 };

// How a gained item flies to the HUD.
enum class ItemFlyType { Drop = 0, Normal = 1, Up = 2 };

}  // namespace Tessel
