/*
 * Keeps players, their sessions and their login days in the database. LogIn finds or makes the
 * player through OfAccount, gives the caller a new session id and stores its SHA-256 digest, which
 * OfSession computes again to find the player.
 */
#include "backend/Players.h"

#include "backend/Accounts.h"
#include "backend/Database.h"
#include "backend/ServerClock.h"
#include "engine/base/Digest.h"

namespace backend {
namespace {

constexpr std::int64_t kFirstPlayer = 10001;

// The columns must be selected in the order id, account, created.
std::optional<Player> ReadPlayer(Rows rows) {
  if (!rows.Next()) return std::nullopt;
  return Player{.id = rows.Integer(0), .account = rows.Text(1), .createTime = rows.Integer(2)};
}

}  // namespace

Player Players::OfAccount(std::string_view account) {
  // Over an empty table max(id) is null, so coalesce gives 10001; after 10007 comes 10008. An
  // account that already has a row keeps its id and creation time.
  _database.Run(
      "INSERT OR IGNORE INTO players (id, account, created) SELECT coalesce(max(id) + 1, ?), ?, ? FROM players",
      kFirstPlayer, account, _clock.Now());
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the row was inserted just above if it was missing.
  return ReadPlayer(_database.Query("SELECT id, account, created FROM players WHERE account = ?", account)).value();
}

// An ended session has a NULL digest, which an SQL comparison with = never matches.
std::optional<Player> Players::OfSession(std::string_view sessionId) {
  return ReadPlayer(_database.Query("SELECT id, account, created FROM players WHERE session_digest = ?",
                                    engine::Sha256Hex(sessionId)));
}

Login Players::LogIn(std::string_view account) {
  Login login{.player = OfAccount(account), .sessionId = NewSecret()};
  // Counted before today's row goes in, or the count could not be 0.
  login.isFirst = CountLoginDays(login.player) == 0;

  _database.Run("UPDATE players SET session_digest = ? WHERE id = ?", engine::Sha256Hex(login.sessionId),
                login.player.id);
  // The division gives a day number, the same for every login of one day, so a repeated login adds
  // no row.
  _database.Run("INSERT OR IGNORE INTO login_days VALUES (?, ?)", login.player.id, _clock.Now() / kSecondsPerDay);
  login.loginDays = CountLoginDays(login.player);
  return login;
}

void Players::EndSession(const Player& player) {
  _database.Run("UPDATE players SET session_digest = NULL WHERE id = ?", player.id);
}

void Players::NotePlayed(const Player& player) {
  _database.Run("UPDATE players SET played = ? WHERE id = ?", _clock.Now(), player.id);
}

std::int64_t Players::CountLoginDays(const Player& player) {
  return _database.QueryInteger("SELECT count(*) FROM login_days WHERE player = ?", player.id);
}

}  // namespace backend
