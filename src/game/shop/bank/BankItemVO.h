#pragma once

#include "game/Prelude.h"
#include "game/shop/bank/BankType.h"

namespace Tessel {

class SuperItem;

enum class BankItemType { Unknown = 0, fixedType = 1, packageType = 2 };

// A product of the catalogue. All of the catalogue's maps share the one record.
struct BankItemVO : Object {
  static constexpr int kUnlimited = -1;

  bool IsLimited() const { return limitCount != kUnlimited; }
  const std::string& NotFormattedPriceStr() const { return formattedPriceStr; }
  const std::string& FormattedPriceStr() const { return formattedPriceStr; }
  // The store's price in whole currency units; 0 until it has reported one.
  double GooglePrice() const;
  std::string CurrencySymbol() const;
  // What a purchase delivers: the main item and, of a package, the others.
  std::vector<Ref<SuperItem>> Rewards() const;

  int id = 0;
  std::string productId;
  // The sheet's price, which is what totals and analytics count.
  float price = 0;
  std::string formattedPriceStr;
  std::string googleCurrencyCode;
  int64_t googlePrice = 0;  // In millionths.
  bool isFree = false;
  BankType bankType = BankType::Unknown;
  BankItemType itemType = BankItemType::Unknown;
  // Purchases a cycle. A cycle starts at the time of day `refreshTime` and lasts `circleTime` days.
  int limitCount = kUnlimited;
  std::string refreshTime;
  std::string todayRefreshTime;
  int circleTime = 0;
  Ref<SuperItem> mainItem;
  std::vector<Ref<SuperItem>> items;
  std::string title;
  std::string itemIcon;
  std::string des;
  bool newFlag = false;
  // It can still be bought in this cycle.
  bool visibleFlag = false;
};

}  // namespace Tessel
