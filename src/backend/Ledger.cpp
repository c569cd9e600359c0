/*
 * Writes payments to the payments table and answers queries about them with JSON text. Record is
 * the one writer; PaymentLog and MaxPay compute their figures from the stored rows at each call,
 * so no running totals can drift. Prices stay whole micros until DecimalText turns them into text
 * for a reply.
 */
#include "backend/Ledger.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/Database.h"
#include "backend/Exchange.h"
#include "backend/RawJson.h"
#include "backend/ServerClock.h"

namespace backend {
namespace {

constexpr std::int64_t kMicrosPerUnit = 1'000'000;
constexpr std::int64_t kHighestPriceMicros = 1'000'000 * kMicrosPerUnit;  // Keeps every sum far from overflowing.

// Drops trailing zeros, then a bare point: 1'500'000 gives "1.500000" and then "1.5", and
// 2'000'000 gives "2." and then "2". The amount must not be negative, or the remainder would bring
// a second minus sign.
std::string DecimalText(std::int64_t micros) {
  std::string text = fmt::format("{}.{:06}", micros / kMicrosPerUnit, micros % kMicrosPerUnit);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

std::string OrderText(std::string_view orderId, std::string_view product, std::int64_t priceMicros) {
  return ObjectText()
      .String("order_id", orderId)
      .String("product_id", product)
      .Integer("price_amount_micros", priceMicros)
      .Finish();
}

}  // namespace

std::string Ledger::Record(std::string_view account, std::string_view orderId, std::string_view product,
                           std::int64_t priceMicros) {
  if (product.empty()) throw Refusal("the product has no id");
  if (priceMicros < 0 || priceMicros > kHighestPriceMicros) throw Refusal("the price is out of range");

  // NULLIF stores an empty id as NULL, which never conflicts with another NULL, so each payment
  // without an id gets a row of its own.
  _database.Run(
      "INSERT INTO payments (account, order_id, product, price_micros, time) VALUES (?, NULLIF(?, ''), ?, ?, ?) "
      "ON CONFLICT (account, order_id) DO NOTHING",
      account, orderId, product, priceMicros, _clock.Now());
  if (orderId.empty()) return OrderText(orderId, product, priceMicros);

  // After a conflict the earlier row stands, and its product and price may differ from the
  // arguments, so the answer is read back.
  Rows recorded = _database.Query("SELECT product, price_micros FROM payments WHERE account = ? AND order_id = ?",
                                  account, orderId);
  recorded.Next();
  return OrderText(orderId, recorded.Text(0), recorded.Integer(1));
}

std::string Ledger::PaymentLog(std::string_view account) {
  Rows total = _database.Query(
      "SELECT sum(price_micros), datetime(min(time), 'unixepoch') FROM payments WHERE account = ?", account);
  total.Next();
  return ObjectText().String("paid_amt", DecimalText(total.Integer(0))).String("paid_time", total.Text(1)).Finish();
}

// Groups the latest payments by price and takes the top group: prices 6, 30 and 30 give a
// max_count of 2 and a max_value of "30". A negative count becomes 0, since SQLite takes a
// negative LIMIT as no limit.
std::string Ledger::MaxPay(std::string_view account, std::int64_t count) {
  Rows largest = _database.Query(
      "SELECT count(*), price_micros FROM (SELECT price_micros FROM payments WHERE account = ? ORDER BY id DESC LIMIT "
      "?) "
      "GROUP BY price_micros ORDER BY price_micros DESC",
      account, std::max<std::int64_t>(count, 0));
  const bool hasPaid = largest.Next();
  return ObjectText()
      .Integer("max_count", hasPaid ? largest.Integer(0) : 0)
      .String("max_value", DecimalText(hasPaid ? largest.Integer(1) : 0))
      .Finish();
}

}  // namespace backend
