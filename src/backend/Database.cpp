#include "backend/Database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <utility>

#include "backend/SaveFolder.h"
#include "backend/Schema.h"
#include "backend/WriteSeam.h"

namespace backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// What the database keeps of a file in memory at the least, as it does unasked.
constexpr std::uintmax_t kLeastCacheBytes = 2000 * 1024;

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

Database::Database(const std::filesystem::path& file) : _file(file), _connection(nullptr, sqlite3_close) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  Connect();
  Atomically([this] {
    RunScript(kSchema);
    if (QueryInteger(kOrderIdColumnCount) == 0) RunScript(kAddOrderIdColumn);
    if (QueryInteger(kSignedInColumnCount) == 0) RunScript(kAddSignedInColumn);
    RunScript(kOrderIdIndex);
  });
}

void Database::Connect() {
  sqlite3* connection = nullptr;
  const int result =
      sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, WriteSeam::Name());
  _connection.reset(connection);
  if (result != SQLITE_OK) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", _file.string(), sqlite3_errstr(result)));
  }

  sqlite3_busy_timeout(connection, kBusyTimeoutMs);
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  _held = FileIdentity::Of(_file).value_or(FileIdentity());
}

void Database::KeepUnderItsName(SaveFile save, SaveFolder& folder) {
  const Turn turn(*this);
  _save = std::move(save);
  _folder = &folder;
  HoldEveryPage();
}

// A file cut short loses pages that the database may not have read since it opened it, and those can only be written
// back from its memory. Reading every page once keeps them there, in a cache made to hold the file twice over, so that
// it may grow before it is made larger again.
void Database::HoldEveryPage() {
  _cacheBytes = std::max(kLeastCacheBytes, 2 * _held.size);
  RunScript(fmt::format("PRAGMA cache_size = -{}", (_cacheBytes + 1023) / 1024).c_str());
  RunScript("PRAGMA quick_check");
}

void Database::Watch() {
  const Turn turn(*this);
  try {
    CheckFile();
  } catch (const std::exception&) {
    // The next request meets the same fault, and is answered with its words.
  }
}

std::string Database::TakeNotice() {
  const std::lock_guard lock(_noticeMutex);
  return std::exchange(_notice, {});
}

void Database::CheckFile() {
  if (!_save) return;
  if (!_neverWrittenBack.empty()) {
    _notWrittenBack = _neverWrittenBack;
    return;
  }

  const std::optional<FileIdentity> now = FileIdentity::Of(_file);
  const SaveChange change = FindSaveChange(_held, now);
  if (change == SaveChange::None) {
    _held.size = now->size;
    if (_held.size * 2 > _cacheBytes) HoldEveryPage();
    _notWrittenBack.clear();
    return;
  }
  try {
    WriteBack(change, now);
    _notWrittenBack.clear();
  } catch (const SaveNotWritten& stop) {
    _notWrittenBack = stop.what();
  }
}

// Everything that can fail is done before the open file is let go: until then, a failure leaves it open and whole for
// the next try. The file written holds what the open one held, and its log too.
void Database::WriteBack(SaveChange change, const std::optional<FileIdentity>& now) {
  const std::uintmax_t hadBytes = _held.size;
  SaveNotWrittenBack stopped{.save = _file, .change = change};
  std::optional<std::filesystem::path> written;
  SaveFile::KeptInItsPlace kept;
  bool isFolderHeld = false;
  try {
    stopped.bytesToWrite = QueryInteger("PRAGMA page_count") * QueryInteger("PRAGMA page_size");
    // A folder made again is no longer held, and another program could open the save written into it.
    isFolderHeld = _folder->HoldAgain();
    if (isFolderHeld) {
      written = _save->WriteAgain(_connection.get());
      if (written) kept = _save->PutBack(*written, change == SaveChange::CutShort);
    }
  } catch (const std::exception& failure) {
    stopped.failure = failure.what();
    throw SaveNotWritten(stopped.Words());
  }
  if (!isFolderHeld) {
    stopped.folderTakenBy = engine::FolderLock::Holder(_file.parent_path()).value_or("a program");
    throw SaveNotWritten(stopped.Words());
  }
  if (!written) {
    // It is kept as it was, so what the database holds beside it in its log stays there on the way out.
    sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    stopped.readsBackDamaged = true;
    _neverWrittenBack = stopped.Words();
    throw SaveNotWritten(_neverWrittenBack);
  }

  // The file let go is gone, or kept as it was beside its log, so nothing is written into it on the way out.
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  _connection.reset();
  Connect();
  HoldEveryPage();

  const SaveWrittenBack told{.save = _file,
                             .change = change,
                             .hadBytes = hadBytes,
                             .nowBytes = now ? now->size : 0,
                             .wasFolderInItsPlace = kept.wasFolder,
                             .kept = kept.file};
  // Each is told, should another come before a reply takes the first.
  const std::lock_guard lock(_noticeMutex);
  _notice += (_notice.empty() ? "" : "\n\n") + told.Words();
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
  _database.CheckFile();
  _database.RunScript("BEGIN IMMEDIATE");
  _changesBefore = sqlite3_total_changes64(_database._connection.get());
}

Database::Transaction::~Transaction() {
  sqlite3* connection = _database._connection.get();
  const bool isStillOpen = sqlite3_get_autocommit(connection) == 0;
  if (isStillOpen) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

// What only reads goes on in what the database holds, as the heartbeat's requests do; a change waits for a save that
// has its name again.
void Database::Transaction::Commit() {
  const bool hasChanges = sqlite3_total_changes64(_database._connection.get()) != _changesBefore;
  if (hasChanges && !_database._notWrittenBack.empty()) throw SaveNotWritten(_database._notWrittenBack);
  _database.RunScript("COMMIT");
  _database.CheckFile();
}

}  // namespace backend
