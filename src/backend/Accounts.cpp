#include "backend/Accounts.h"

#include "backend/Database.h"
#include "engine/base/Digest.h"

namespace backend {
namespace {

constexpr std::size_t kSecretBytes = 16;
constexpr std::int64_t kFirstAccount = 500001;

}  // namespace

std::string NewSecret() {
  return engine::ToHex(engine::SecureRandomBytes(kSecretBytes));
}

std::int64_t Accounts::OfDevice(std::string_view deviceId) {
  _database.Run("INSERT OR IGNORE INTO accounts (id, device) SELECT coalesce(max(id) + 1, ?), ? FROM accounts",
                kFirstAccount, deviceId);
  return _database.QueryInteger("SELECT id FROM accounts WHERE device = ?", deviceId);
}

std::string Accounts::IssueKey(std::int64_t account) {
  std::string key = NewSecret();
  _database.Run("UPDATE accounts SET key_digest = ? WHERE id = ?", engine::Sha256Hex(key), account);
  return key;
}

std::optional<std::int64_t> Accounts::OfKey(std::string_view sessionKey) {
  Rows rows = _database.Query("SELECT id FROM accounts WHERE key_digest = ?", engine::Sha256Hex(sessionKey));
  if (!rows.Next()) return std::nullopt;
  return rows.Integer(0);
}

}  // namespace backend
