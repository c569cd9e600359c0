#pragma once

#include "game/shop/bank/BankItemVO.h"

namespace Tessel {

class Bank;

// The catalogue of everything that is sold for money, built from the Bank sheet.
class BankInfo {
 public:
  // By product id, cheapest first.
  using Products = OrderedMap<std::string, Ref<BankItemVO>>;

  void Init(const std::vector<Ref<Bank>>& rows);
  static Ref<BankItemVO> GetItemVO(const Bank& row);
  // Null for an empty column.
  static Ref<SuperItem> GetSuperItem(const std::vector<int>& column);

  // The page that the shop shows. Only diamonds and coins have one; for other types the products are null.
  BankType CurrentBankType() const { return _currentBankType; }
  void UpdateCurrentBankType(BankType type) { _currentBankType = type; }
  const Products* CurrentDict() const;

  // Takes the store's price over. An empty text or an unknown product changes nothing.
  void UpdateFormatPrice(const std::string& productId, const std::string& formatPrice, int64_t price,
                         const std::string& currencyCode);
  static void UpdatePrice(BankItemVO& product, const std::string& formatPrice, int64_t price,
                          const std::string& currencyCode);

  std::vector<std::string> allProductIds;  // In the sheet's order.
  Products allDict;
  Products diamondDict;
  Products coinDict;
  Products candyDict;
  Products discountDict;
  Products passportDict;
  Products discountProDict;

 private:
  std::vector<Products*> DictsOf(BankType type);

  BankType _currentBankType = BankType::Unknown;
};

}  // namespace Tessel
