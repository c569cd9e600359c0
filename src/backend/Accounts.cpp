/*
 * Gives each device one account and each account one current session key, both kept in the
 * accounts table. A sign-in finds or makes the account and notes the time; IssueKey stores a key's
 * digest, by which OfKey finds the account again. Farms weighs those sign-in times against the
 * players' own records. No transaction is begun here, so callers bring their own, as Backend does
 * with Atomically.
 */
#include "backend/Accounts.h"

#include "backend/Database.h"
#include "backend/ServerClock.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"

namespace backend {
namespace {

constexpr std::size_t kSecretBytes = 16;
constexpr std::int64_t kFirstAccount = 500001;

// A player's account is its account's id as text. The level is the role's member, JSON text of a number.
constexpr const char* kFarms = R"sql(
SELECT accounts.device, accounts.id,
  (SELECT members.content FROM blocks JOIN members ON members.block = blocks.id
    WHERE blocks.player = players.id AND blocks.save_group = 'role' AND members.name = 'level') AS level,
  coalesce(CASE WHEN players.played > accounts.signed_in THEN players.played END, accounts.signed_in, players.played,
    (SELECT max(day) FROM login_days WHERE player = players.id) * ?, players.created) AS played,
  accounts.signed_in IS NULL AND players.played IS NULL, players.created
FROM accounts JOIN players ON players.account = CAST(accounts.id AS TEXT)
ORDER BY played DESC, accounts.id DESC)sql";

}  // namespace

std::string NewSecret() {
  return engine::ToHex(engine::SecureRandomBytes(kSecretBytes));
}

std::int64_t Accounts::OfDevice(std::string_view deviceId) {
  // On an empty table max(id) is null and the first account gets 500001; with 500007 as the
  // highest, the next gets 500008. For a known device the insert is ignored, which relies on
  // device being unique in the table, and the select finds the old id.
  _database.Run("INSERT OR IGNORE INTO accounts (id, device) SELECT coalesce(max(id) + 1, ?), ? FROM accounts",
                kFirstAccount, deviceId);
  return _database.QueryInteger("SELECT id FROM accounts WHERE device = ?", deviceId);
}

std::int64_t Accounts::SignIn(std::string_view deviceId) {
  const std::int64_t account = OfDevice(deviceId);
  _database.Run("UPDATE accounts SET signed_in = ? WHERE id = ?", _clock.Now(), account);
  return account;
}

std::string Accounts::IssueKey(std::int64_t account) {
  std::string key = NewSecret();
  // Only the digest is stored, so the returned string cannot be read back from the save later.
  _database.Run("UPDATE accounts SET key_digest = ? WHERE id = ?", engine::Sha256Hex(key), account);
  return key;
}

std::optional<std::int64_t> Accounts::OfKey(std::string_view sessionKey) {
  Rows rows = _database.Query("SELECT id FROM accounts WHERE key_digest = ?", engine::Sha256Hex(sessionKey));
  if (!rows.Next()) return std::nullopt;
  return rows.Integer(0);
}

std::vector<DeviceFarm> Accounts::Farms() {
  std::vector<DeviceFarm> farms;
  // The later of change and sign-in wins: played 90 and signed in 100 give 100. One alone is taken
  // as it is; with neither, the last login day times this factor serves, then the creation time.
  Rows rows = _database.Query(kFarms, kSecondsPerDay);
  while (rows.Next()) {
    farms.push_back({.device = rows.Text(0),
                     .account = rows.Integer(1),
                     .level = engine::ParseInt(rows.Text(2)),
                     .lastPlayed = rows.Integer(3),
                     .isDayOnly = rows.Integer(4) != 0,
                     .started = rows.Integer(5)});
  }
  return farms;
}

}  // namespace backend
