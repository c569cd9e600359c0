// The publisher's guest accounts: one for each device, with the session key of its latest sign-in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Database;

// A session key or id: unguessable and safe in a URL.
std::string NewSecret();

class Accounts {
 public:
  explicit Accounts(Database& database) : _database(database) {}

  // Makes the account on first use.
  std::int64_t OfDevice(std::string_view deviceId);
  // The account's earlier key stops working.
  std::string IssueKey(std::int64_t account);
  std::optional<std::int64_t> OfKey(std::string_view sessionKey);

 private:
  Database& _database;
};

}  // namespace backend
