// What each account has paid the stand-in store. Prices are in millionths of the currency unit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace backend {

class Database;
class ServerClock;

class Ledger {
 public:
  Ledger(Database& database, const ServerClock& clock) : _database(database), _clock(clock) {}

  // Gives the order as recorded: {"order_id", "product_id", "price_amount_micros"}. An account's order id is recorded
  // once, so a write that comes again after its reply was lost gets the first one back. An empty id is no id.
  std::string Record(std::string_view account, std::string_view orderId, std::string_view product,
                     std::int64_t priceMicros);

  // {"paid_amt": the sum, "paid_time": the first payment's UTC time or ""}
  std::string PaymentLog(std::string_view account);
  // {"max_count", "max_value"}: the largest of the last `count` payments, and how many of them equal it.
  std::string MaxPay(std::string_view account, std::int64_t count);

 private:
  Database& _database;
  const ServerClock& _clock;
};

}  // namespace backend
