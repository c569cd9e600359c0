#pragma once

#include "game/shop/bank/BankItemVO.h"

namespace Tessel {

enum class DiscountCurrencyType { None, RMB, Diamond, Coin };

// A package of a timed offer: a product of the catalogue, sold with rewards of its own and a bonus to boast of.
struct OfferPackage : Object {
  // Takes a row of either package sheet.
  template <class Row>
  explicit OfferPackage(const Row& row)
      : id(row.getId()),
        productId(row.getProductId()),
        currencyType(static_cast<DiscountCurrencyType>(row.getCurrencyType())),
        price(row.getPrice()),
        discount(row.getDiscount()),
        bigIcon(row.getBigIcon()) {}

  // Null, with an error logged, when the catalogue lacks the product. The prices then come from the package's own row.
  Ref<BankItemVO> BankItem() const;
  float Price() const;
  std::string FormattedPrice() const;
  // What it would cost without the bonus.
  virtual float OriginalPrice() const { return Price() * BonusFactor(); }
  std::string OriginalPriceStr() const { return ToText(OriginalPrice(), "f2"); }
  std::string DiscountStr() const;
  static std::string BonusStr();
  // The slots that hold something.
  std::vector<Ref<SuperItem>> GetRewardItem() const;

  int id;
  std::string productId;
  DiscountCurrencyType currencyType;
  float price;
  int discount;  // Per cent.
  // Stands for the reward in the first slot.
  std::string bigIcon;
  // In the order of the sheet's columns; null for an empty one.
  std::vector<Ref<SuperItem>> slots;

 protected:
  void FillSlots(std::initializer_list<std::vector<int>> columns);
  float BonusFactor() const { return static_cast<float>(discount) / 100 + 1; }
};

}  // namespace Tessel
