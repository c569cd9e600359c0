/*
 * Supplies what an offer's card displays and its purchase grants: prices looked up in the
 * catalogue at each call, localised bonus texts, and the rewards that FillSlots has put into the
 * slots.
 */
#include "game/shop/offers/OfferPackage.h"

#include "game/inventory/items/SuperItem.h"
#include "game/shop/bank/BankInfo.h"
#include "game/shop/bank/BankUtil.h"
#include "game/shop/payment/BankPay.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

constexpr int kDiscountText = 1301;
constexpr int kBonusText = 1311;

}  // namespace

Ref<BankItemVO> OfferPackage::BankItem() const {
  return BankPay::TryGetBankItemVO(productId);
}

float OfferPackage::Price() const {
  const Ref<BankItemVO> product = BankItem();
  return product ? product->price : price;
}

std::string OfferPackage::FormattedPrice() const {
  const Ref<BankItemVO> product = BankItem();
  return product ? product->NotFormattedPriceStr() : BankUtil::PriceText(price);
}

std::string OfferPackage::DiscountStr() const {
  return Localization::Get(kDiscountText, discount);
}

std::string OfferPackage::BonusStr() {
  return Localization::Get(kBonusText);
}

std::vector<Ref<SuperItem>> OfferPackage::GetRewardItem() const {
  // Filters a copy, as the nulls must stay in `slots`, where the position decides which node of
  // the card is filled.
  std::vector<Ref<SuperItem>> rewards = slots;
  std::erase_if(rewards, [](const Ref<SuperItem>& reward) { return !reward; });
  return rewards;
}

void OfferPackage::FillSlots(std::initializer_list<std::vector<int>> columns) {
  // Pushes one entry per column, even a null one, so that positions match the columns. A second
  // call would append after the first.
  for (const std::vector<int>& column : columns) slots.push_back(BankInfo::GetSuperItem(column));
}

}  // namespace Tessel
