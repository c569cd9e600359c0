#include "backend/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <cerrno>
#include <stdexcept>

#include "backend/SaveFolder.h"
#include "backend/Schema.h"
#include "backend/WriteSeam.h"

namespace backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;

// The errno with which the disk or a file of the save refused what the database asked of it, or 0 for a failure of
// the backend's own.
int DiskError(sqlite3* connection, const std::filesystem::path& save) {
  const int extended = sqlite3_extended_errcode(connection);
  const int primary = extended & 0xff;
  const int refusal = WriteSeam::TakeRefusal();
  const int system = sqlite3_system_errno(connection);
  if (primary == SQLITE_FULL) return ENOSPC;
  if (primary == SQLITE_IOERR && extended != SQLITE_IOERR_NOMEM) return refusal != 0 ? refusal : EIO;
  // A read that the disk failed with EIO is told as a damaged file, though the file may be sound.
  if (primary == SQLITE_CORRUPT && refusal != 0) return refusal;
  if (primary == SQLITE_CANTOPEN && system != 0) return system;
  if (primary != SQLITE_READONLY) return 0;

  // The database tells no errno for a file that it holds read-only, or that was taken away under it.
  const int opening = Disk::Real().TryOpenToWrite(save);
  return opening != 0 ? opening : EACCES;
}

[[noreturn]] void Fail(sqlite3* connection) {
  const std::filesystem::path save = sqlite3_db_filename(connection, "main");
  if (const int error = DiskError(connection, save)) throw SaveNotWritten(save, error);
  throw std::runtime_error(fmt::format("The backend's database failed: {}", sqlite3_errmsg(connection)));
}

}  // namespace

SaveNotWritten::SaveNotWritten(const std::filesystem::path& file, int error)
    : std::runtime_error(RefusedInPlay(file, error)) {}

Rows::Rows(sqlite3* connection, const char* sql) : _statement(nullptr, sqlite3_finalize) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(connection);
  _statement.reset(statement);
}

void Rows::Bind(std::int64_t value) {
  if (sqlite3_bind_int64(_statement.get(), ++_boundCount, value) != SQLITE_OK)
    Fail(sqlite3_db_handle(_statement.get()));
}

void Rows::Bind(std::string_view value) {
  const char* text = value.empty() ? "" : value.data();
  const int result =
      sqlite3_bind_text64(_statement.get(), ++_boundCount, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (result != SQLITE_OK) Fail(sqlite3_db_handle(_statement.get()));
}

bool Rows::Next() {
  const int result = sqlite3_step(_statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(_statement.get()));
  return result == SQLITE_ROW;
}

bool Rows::IsNull(int column) const {
  return sqlite3_column_type(_statement.get(), column) == SQLITE_NULL;
}

std::int64_t Rows::Integer(int column) const {
  return sqlite3_column_int64(_statement.get(), column);
}

std::string Rows::Text(int column) const {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(_statement.get(), column)) : std::string();
}

Database::Database(const std::filesystem::path& file) : _connection(nullptr, sqlite3_close) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());

  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, WriteSeam::Name());
  _connection.reset(connection);
  if (result != SQLITE_OK) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
  }

  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  Atomically([this] {
    RunScript(kSchema);
    if (QueryInteger(kOrderIdColumnCount) == 0) RunScript(kAddOrderIdColumn);
    if (QueryInteger(kSignedInColumnCount) == 0) RunScript(kAddSignedInColumn);
    RunScript(kOrderIdIndex);
  });
}

void Database::RunScript(const char* sql) {
  if (sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(_connection.get());
}

Database::Turn::Turn(Database& database) : _database(database) {
  std::unique_lock lock(database._queueMutex);
  const std::uint64_t ticket = database._nextTicket++;
  database._turnEnded.wait(lock, [&] { return database._nowServing == ticket; });
}

Database::Turn::~Turn() {
  const std::lock_guard lock(_database._queueMutex);
  ++_database._nowServing;
  _database._turnEnded.notify_all();
}

Database::Transaction::Transaction(Database& database) : _turn(database), _database(database) {
  // What the disk refused in an earlier turn is no part of this one.
  WriteSeam::TakeRefusal();
  _database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  sqlite3* connection = _database._connection.get();
  const bool isStillOpen = sqlite3_get_autocommit(connection) == 0;
  if (isStillOpen) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::Commit() {
  _database.RunScript("COMMIT");
}

}  // namespace backend
