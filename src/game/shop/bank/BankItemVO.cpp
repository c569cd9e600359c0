/*
 * Derives the store's price, the currency symbol and the delivered items from a product's fields.
 */
#include "game/shop/bank/BankItemVO.h"

#include "game/inventory/items/SuperItem.h"
#include "game/shop/bank/BankUtil.h"

namespace Tessel {
namespace {

constexpr double kMicrosPerUnit = 1e6;

}  // namespace

double BankItemVO::GooglePrice() const {
  // 4990000 gives 4.99.
  return static_cast<double>(googlePrice) / kMicrosPerUnit;
}

std::string BankItemVO::CurrencySymbol() const {
  // Read from the displayed text, so it follows the store once that text is replaced.
  return BankUtil::GetCurrencySymbol(formattedPriceStr);
}

std::vector<Ref<SuperItem>> BankItemVO::Rewards() const {
  std::vector<Ref<SuperItem>> rewards = {mainItem};
  // Any other type delivers the main item alone, even if `items` is filled.
  if (itemType == BankItemType::packageType) rewards.insert(rewards.end(), items.begin(), items.end());
  return rewards;
}

}  // namespace Tessel
