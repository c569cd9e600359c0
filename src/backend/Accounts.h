// The publisher's guest accounts: one for each device, with the session key of its latest sign-in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

class Database;
class ServerClock;

// A session key or id: unguessable and safe in a URL.
std::string NewSecret();

// A farm in the save, and the device whose guest sign-in reaches it.
struct DeviceFarm {
  std::string device;
  std::int64_t account = 0;
  int level = 0;
  // Unix seconds: the latest change kept of the farm, or sign-in when that came later; in a save from before those
  // were kept, the start of the latest UTC day played.
  std::int64_t lastPlayed = 0;
  bool isDayOnly = false;
  std::int64_t started = 0;  // Unix seconds
};

class Accounts {
 public:
  Accounts(Database& database, const ServerClock& clock) : _database(database), _clock(clock) {}

  // Makes the account on first use.
  std::int64_t OfDevice(std::string_view deviceId);
  // OfDevice, and the time of this sign-in, which tells which farm was played last.
  std::int64_t SignIn(std::string_view deviceId);
  // The account's earlier key stops working.
  std::string IssueKey(std::int64_t account);
  std::optional<std::int64_t> OfKey(std::string_view sessionKey);

  // Every account that has a farm, the one played last first.
  std::vector<DeviceFarm> Farms();

 private:
  Database& _database;
  const ServerClock& _clock;
};

}  // namespace backend
