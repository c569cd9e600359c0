// The game server's users: one for each account name, with at most one session.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class Database;
class ServerClock;

struct Player {
  std::int64_t id = 0;
  std::string account;
  std::int64_t createTime = 0;

  std::string Uid() const { return std::to_string(id); }
};

struct Login {
  Player player;
  std::string sessionId;
  bool isFirst = false;
  std::int64_t loginDays = 0;  // Distinct UTC days, this one included.
};

class Players {
 public:
  Players(Database& database, const ServerClock& clock) : _database(database), _clock(clock) {}

  // Makes the player on first use.
  Player OfAccount(std::string_view account);
  std::optional<Player> OfSession(std::string_view sessionId);

  // Replaces the player's earlier session.
  Login LogIn(std::string_view account);
  void EndSession(const Player& player);
  // A change to the player's farm is kept now: the farm was last played at this time.
  void NotePlayed(const Player& player);

 private:
  std::int64_t CountLoginDays(const Player& player);

  Database& _database;
  const ServerClock& _clock;
};

}  // namespace backend
