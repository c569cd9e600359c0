/*
 * Keeps two payment records, each fed from two sides: Init overwrites the server's figures from a
 * JSON reply, and the Update methods add a purchase made in this run. BankPay::clientPay decides
 * at each read which side the maximum and its count come from.
 */
#include "game/shop/payment/PaymentRecords.h"

#include <algorithm>
#include <numeric>

#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/shop/bank/BankUtil.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/shop/payment/BankPay.h"

namespace Tessel {
namespace {

Ref<JsonNode> ParseReply(const std::string& json, const char* complaint) {
  try {
    return JsonParser(json).Decode();
  } catch (const JsonSyntaxError&) {
    Debug::LogError(complaint);
    return nullptr;
  }
}

}  // namespace

void PaymentLogVO::Init(const std::string& json) {
  const Ref<JsonNode> reply = ParseReply(json, "PaymentLogVO:Json is invalide");
  if (!reply) return;

  paidAmount = reply->GetAttributeString("paid_amt");
  firstPayTime = reply->GetAttributeString("paid_time");
  totalAmount = ParseFloat(paidAmount);
  // Init raises this flag but does not clear it, so a later reply with no amount leaves it true.
  if (!BankUtil::IsNothing(totalAmount)) isPaidUser = true;
}

void PaymentLogVO::UpdateAmount(float amount) {
  totalAmount += amount;
  lastAmount = amount;
}

void DiscountProMaxPayVO::Init(const std::string& json) {
  const Ref<JsonNode> reply = ParseReply(json, "DiscountProMaxPayVO:Json is invalide");
  if (!reply) return;

  _maxCount = reply->GetAttributeInt("max_count");
  _maxPay = ParseFloat(reply->GetAttributeString("max_value"));
}

void DiscountProMaxPayVO::UpdateClientPay(float amount) {
  const int kept = std::max(DiscountProManager::Instance().PaidMaxCount(), 0);
  while (Count(_clientPayList) > kept) _clientPayList.erase(_clientPayList.begin());

  _clientPayList.push_back(amount);
  // Puts the largest payment at index 0, where MaxPay_A reads it.
  std::ranges::sort(_clientPayList, std::greater());
}

float DiscountProMaxPayVO::MaxPay_A() const {
  return BankPay::clientPay ? ElementOr(_clientPayList, 0) : _maxPay;
}

int DiscountProMaxPayVO::MaxCount() const {
  // Exact float comparison works, as MaxPay_A returns one of the stored values: 9.99, 9.99, 4.99
  // gives 2, and an empty list 0.
  return BankPay::clientPay ? static_cast<int>(std::ranges::count(_clientPayList, MaxPay_A())) : _maxCount;
}

float DiscountProMaxPayVO::ClientPayTotalAmount() const {
  // The start value is a float, since an int would cut the cents off at each step.
  return std::accumulate(_clientPayList.begin(), _clientPayList.end(), 0.0f);
}

}  // namespace Tessel
