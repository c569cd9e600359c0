// The tables of the backend's database. Times are Unix seconds; session keys and ids are kept only as SHA-256 digests.
#pragma once

namespace backend {

inline constexpr const char* kSchema = R"sql(
-- signed_in: the latest guest sign-in; NULL in an older save until its account signs in again.
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  device TEXT NOT NULL UNIQUE,
  key_digest TEXT UNIQUE,
  signed_in INTEGER);

-- played: when the latest change to the player's farm was kept; NULL until one is, and in an older save.
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY,
  account TEXT NOT NULL UNIQUE,
  created INTEGER NOT NULL,
  session_digest TEXT UNIQUE,
  played INTEGER);

CREATE TABLE IF NOT EXISTS login_days (
  player INTEGER NOT NULL REFERENCES players,
  day INTEGER NOT NULL,
  PRIMARY KEY (player, day));

-- A block that is replaced whole has its content here; one that is merged has members. Ids give the order.
CREATE TABLE IF NOT EXISTS blocks (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players,
  save_group TEXT NOT NULL,
  name TEXT NOT NULL,
  content TEXT,
  UNIQUE (player, save_group, name));

CREATE TABLE IF NOT EXISTS members (
  id INTEGER PRIMARY KEY,
  block INTEGER NOT NULL REFERENCES blocks ON DELETE CASCADE,
  name TEXT NOT NULL,
  content TEXT NOT NULL,
  UNIQUE (block, name));

CREATE TABLE IF NOT EXISTS mails (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players,
  letter TEXT NOT NULL,
  is_read INTEGER NOT NULL DEFAULT 0,
  is_extracted INTEGER NOT NULL DEFAULT 0,
  is_deleted INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS mails_of_player ON mails (player);

-- An account's order id is recorded once, so that a write repeated after a lost reply adds nothing. The payments of
-- older ledgers have none.
CREATE TABLE IF NOT EXISTS payments (
  id INTEGER PRIMARY KEY,
  account TEXT NOT NULL,
  product TEXT NOT NULL,
  price_micros INTEGER NOT NULL,
  time INTEGER NOT NULL,
  order_id TEXT);

CREATE TABLE IF NOT EXISTS reports (
  id INTEGER PRIMARY KEY,
  kind TEXT NOT NULL,
  uid TEXT NOT NULL,
  title TEXT NOT NULL,
  time INTEGER NOT NULL);
)sql";

// An older ledger lacks the order ids' column, which is added when this count is 0; the index needs the column.
inline constexpr const char* kOrderIdColumnCount =
    "SELECT count(*) FROM pragma_table_info('payments') WHERE name = 'order_id'";
inline constexpr const char* kAddOrderIdColumn = "ALTER TABLE payments ADD COLUMN order_id TEXT";
// An older save lacks the accounts' sign-in times too, which are added when this count is 0.
inline constexpr const char* kSignedInColumnCount =
    "SELECT count(*) FROM pragma_table_info('accounts') WHERE name = 'signed_in'";
inline constexpr const char* kAddSignedInColumn = "ALTER TABLE accounts ADD COLUMN signed_in INTEGER";
// And the time of each farm's latest change, added when this count is 0.
inline constexpr const char* kPlayedColumnCount =
    "SELECT count(*) FROM pragma_table_info('players') WHERE name = 'played'";
inline constexpr const char* kAddPlayedColumn = "ALTER TABLE players ADD COLUMN played INTEGER";
inline constexpr const char* kOrderIdIndex =
    "CREATE UNIQUE INDEX IF NOT EXISTS payments_of_order ON payments (account, order_id)";

}  // namespace backend
