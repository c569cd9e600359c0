/*
 * Turns sheet rows into shared product records and files them in maps, one for everything and
 * others by bank type. Init works in two passes: it first builds the records without duplicates,
 * then sorts and inserts them, which gives the maps their order. A later store price changes the
 * one record and so shows in each map that holds it.
 */
#include "game/shop/bank/BankInfo.h"

#include <algorithm>

#include "game/framework/log/Debug.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/bank/BankUtil.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Bank.h"

namespace Tessel {
namespace {

constexpr int kFreeText = 1207;

}  // namespace

// Starts from an empty catalogue, so a repeated call replaces the earlier products and also sets
// the current page back to Unknown.
void BankInfo::Init(const std::vector<Ref<Bank>>& rows) {
  *this = {};

  std::vector<Ref<BankItemVO>> products;
  for (const Ref<Bank>& row : rows) {
    // The first row wins; a later one with the same product id is logged and left out.
    if (Contains(allProductIds, row->getProductId())) {
      Debug::LogError("The product is listed twice", row->getProductId());
      continue;
    }
    allProductIds.push_back(row->getProductId());
    products.push_back(GetItemVO(*row));
  }

  // Sorts by price, then by the type's number; being stable, it keeps the sheet's order for full
  // ties. Prices 4.99, 0 and 0.99 are inserted as 0, 0.99 and 4.99.
  std::ranges::stable_sort(products, {},
                           [](const auto& product) { return std::pair(product->price, product->bankType); });
  for (const Ref<BankItemVO>& product : products) {
    const std::vector<Products*> dicts = DictsOf(product->bankType);
    // A type without a map is logged but not dropped: the product still enters allDict, where
    // price updates find it.
    if (dicts.empty()) Debug::LogError("plz check [bankType], productId:" + product->productId);

    for (Products* dict : dicts) dict->emplace(product->productId, product);
    allDict.emplace(product->productId, product);
  }
}

Ref<BankItemVO> BankInfo::GetItemVO(const Bank& row) {
  auto product = MakeRef<BankItemVO>();
  product->id = row.getId();
  product->productId = row.getProductId();
  product->price = row.getPrice();
  product->isFree = BankUtil::IsNothing(product->price);
  // A stand-by text for display, which UpdatePrice overwrites once the store sends its own.
  product->formattedPriceStr = product->isFree ? Localization::Get(kFreeText) : BankUtil::PriceText(product->price);
  product->bankType = static_cast<BankType>(row.getBankType());
  product->itemType = static_cast<BankItemType>(row.getItemType());

  product->limitCount = row.getLimitCount();
  // A sheet time such as "5-30" becomes "5:30" before today's refresh time is worked out from it.
  product->refreshTime = Replace(row.getRefreshTime(), "-", ":");
  product->todayRefreshTime = BankUtil::GetTodayRefreshDT(product->refreshTime);
  product->circleTime = row.getCircleTime();

  product->title = Localization::Get(row.getTitle());
  product->itemIcon = row.getItemIcon();
  product->des = row.getDes();

  product->mainItem = MakeRef<SuperItem>(row.getMainItem());
  // Empty columns are skipped and leave no gap: with just columns 1 and 3 filled, `items` has two
  // entries, at indices 0 and 1.
  for (const std::vector<int>& column :
       {row.getItem1(), row.getItem2(), row.getItem3(), row.getItem4(), row.getItem5(), row.getItem6()}) {
    if (const Ref<SuperItem> item = GetSuperItem(column)) product->items.push_back(item);
  }
  return product;
}

Ref<SuperItem> BankInfo::GetSuperItem(const std::vector<int>& column) {
  if (column.empty()) return nullptr;
  return MakeRef<SuperItem>(column);
}

const BankInfo::Products* BankInfo::CurrentDict() const {
  if (_currentBankType == BankType::Diamond) return &diamondDict;
  if (_currentBankType == BankType::Coin) return &coinDict;
  return nullptr;
}

void BankInfo::UpdateFormatPrice(const std::string& productId, const std::string& formatPrice, int64_t price,
                                 const std::string& currencyCode) {
  if (const Ref<BankItemVO> product = ValueOr(allDict, productId))
    UpdatePrice(*product, formatPrice, price, currencyCode);
}

void BankInfo::UpdatePrice(BankItemVO& product, const std::string& formatPrice, int64_t price,
                           const std::string& currencyCode) {
  // The text, amount and currency change together or not at all, so they always come from the same
  // report.
  if (formatPrice.empty()) return;

  product.formattedPriceStr = formatPrice;
  product.googlePrice = price;
  product.googleCurrencyCode = currencyCode;
}

std::vector<BankInfo::Products*> BankInfo::DictsOf(BankType type) {
  switch (type) {
    case BankType::Diamond: return {&diamondDict};
    case BankType::Coin: return {&coinDict};
    case BankType::Candy: return {&candyDict};
    // The product goes into both maps as the same record, not as two copies.
    case BankType::DiscountPro: return {&discountDict, &discountProDict};
    case BankType::Passport: return {&passportDict};
    default: return {};
  }
}

}  // namespace Tessel
