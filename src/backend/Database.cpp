#include "backend/Database.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <utility>

#include "backend/SaveFolder.h"
#include "backend/SaveNames.h"
#include "backend/Schema.h"
#include "backend/WriteSeam.h"

namespace backend {
namespace {

constexpr int kBusyTimeoutMs = 5000;
// The log begins with a header of this many bytes, and each page in it follows a header of its own, which begins with
// the page's number in four bytes, the highest first.
constexpr std::int64_t kLogHeaderBytes = 32;
constexpr std::int64_t kLogPageHeaderBytes = 24;
// The log's header holds, from this byte on, the two salts that every page of the log written since it began again
// carries.
constexpr std::int64_t kLogSaltsAt = 16;
constexpr int kLogSaltsBytes = 8;

// 0 when the file may be written, otherwise the errno that would refuse it. The file is asked without a handle of it:
// closing one would end the locks by which other programs see that the database holds it.
int MayWrite(const std::filesystem::path& file) {
  return faccessat(AT_FDCWD, file.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// 0 when the folder may be written, otherwise the errno that would refuse it. A disk that the system turned read-only
// after an error may still tell every file as writable, and refuses only what is written: a file with no name, made
// in the folder and let go at once, asks the disk itself, and touches no file of the save.
int FolderMayWrite(const std::filesystem::path& folder) {
  if (const int writing = MayWrite(folder)) return writing;
  const int made = open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (made >= 0) {
    close(made);
    return 0;
  }
  return errno == EROFS ? EROFS : 0;
}

// Whether the database would open the file that is there for reading alone, as it does one that it may not write.
bool IsOpenedOnlyToRead(int writing) {
  return writing == EACCES || writing == EPERM || writing == EROFS;
}

// The errno with which the disk or a file of the save refused what the database asked of it, EAGAIN for a lock that
// another program holds on it past the wait, or 0 for a failure of the backend's own. `failed` is the result of the
// call that failed, for a call that leaves the connection's own code as it was, as a checkpoint does.
int DiskError(sqlite3* connection, const std::filesystem::path& save, int failed) {
  const int told = sqlite3_extended_errcode(connection);
  const int extended = told == SQLITE_OK ? failed : told;
  const int primary = extended & 0xff;
  const int refusal = WriteSeam::TakeRefusal();
  const int system = sqlite3_system_errno(connection);
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return EAGAIN;
  if (primary == SQLITE_FULL) return ENOSPC;
  if (primary == SQLITE_IOERR && extended != SQLITE_IOERR_NOMEM) return refusal != 0 ? refusal : EIO;
  // A read that the disk failed with EIO is told as a damaged file, though the file may be sound.
  if (primary == SQLITE_CORRUPT && refusal != 0) return refusal;
  if (primary == SQLITE_CANTOPEN && system != 0) return system;
  if (primary != SQLITE_READONLY) return 0;

  // The database tells no errno for a file that it holds read-only, or that was taken away under it.
  const int writing = MayWrite(save);
  return writing != 0 ? writing : EACCES;
}

// Up to `count` bytes from `offset` of the file that `connection` has open, as far as it reaches, read through its own
// handle of it; nothing when it cannot be read.
std::optional<std::string> BytesOf(sqlite3* connection, std::int64_t offset, std::int64_t count) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods) {
    return std::nullopt;
  }
  const std::int64_t size = WriteSeam::SizeOnDisk(file);
  if (size < 0) return std::nullopt;
  const std::int64_t reaching = std::clamp<std::int64_t>(size - offset, 0, std::min<std::int64_t>(count, INT_MAX));
  std::string bytes(static_cast<size_t>(reaching), '\0');
  if (reaching > 0 && file->pMethods->xRead(file, bytes.data(), static_cast<int>(reaching), offset) != SQLITE_OK) {
    return std::nullopt;
  }
  return bytes;
}

// Whether another connection, as that of a program that reads the save, holds a read of the log, which it takes in the
// log's index: one of these locks, for as long as the read lasts.
constexpr int kFirstLogReadLock = 3;
constexpr int kLogReadLocks = 5;

// A read reads from the file every page that the log did not hold when it began, so a page copied in since would show
// it some pages of a later save, which read as a damaged one. The database's own connection holds no read between its
// statements.
bool IsLogReadByAnother(sqlite3_file* file) {
  if (file->pMethods->iVersion < 2 || !file->pMethods->xShmLock) return false;
  if (file->pMethods->xShmLock(file, kFirstLogReadLock, kLogReadLocks, SQLITE_SHM_LOCK | SQLITE_SHM_EXCLUSIVE) !=
      SQLITE_OK) {
    return true;
  }
  file->pMethods->xShmLock(file, kFirstLogReadLock, kLogReadLocks, SQLITE_SHM_UNLOCK | SQLITE_SHM_EXCLUSIVE);
  return false;
}

[[noreturn]] void Refuse(const std::filesystem::path& file, int error, Database::RefusalWords refusalWords) {
  if (refusalWords) throw SaveNotWritten(refusalWords(file, error), /*isUntilRestart=*/false, error);
  throw SaveNotWritten(fmt::format("Cannot write {}: {}", file.string(), std::strerror(error)),
                       /*isUntilRestart=*/false, error);
}

[[noreturn]] void Fail(sqlite3* connection, Database::RefusalWords refusalWords, int failed = SQLITE_OK) {
  const std::filesystem::path file = sqlite3_db_filename(connection, "main");
  if (const int error = DiskError(connection, file, failed)) Refuse(file, error, refusalWords);
  const char* told =
      sqlite3_extended_errcode(connection) == SQLITE_OK ? sqlite3_errstr(failed) : sqlite3_errmsg(connection);
  throw std::runtime_error(fmt::format("The backend's database failed: {}", told));
}

}  // namespace

Rows::Rows(sqlite3* connection, const char* sql, RefusalWords refusalWords)
    : _statement(nullptr, sqlite3_finalize), _refusalWords(refusalWords) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(connection, _refusalWords);
  _statement.reset(statement);
}

void Rows::Bind(std::int64_t value) {
  if (sqlite3_bind_int64(_statement.get(), ++_boundCount, value) != SQLITE_OK)
    Fail(sqlite3_db_handle(_statement.get()), _refusalWords);
}

void Rows::Bind(std::string_view value) {
  const char* text = value.empty() ? "" : value.data();
  const int result =
      sqlite3_bind_text64(_statement.get(), ++_boundCount, text, value.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
  if (result != SQLITE_OK) Fail(sqlite3_db_handle(_statement.get()), _refusalWords);
}

bool Rows::Next() {
  const int result = sqlite3_step(_statement.get());
  if (result != SQLITE_ROW && result != SQLITE_DONE) Fail(sqlite3_db_handle(_statement.get()), _refusalWords);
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

Database::Database(const std::filesystem::path& file, RefusalWords refusalWords)
    : _file(file), _refusalWords(refusalWords), _connection(nullptr, sqlite3_close) {
  std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
  _connection = Open(_file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  Settle();
  Atomically([this] {
    RunScript(kSchema);
    if (QueryInteger(kOrderIdColumnCount) == 0) RunScript(kAddOrderIdColumn);
    if (QueryInteger(kSignedInColumnCount) == 0) RunScript(kAddSignedInColumn);
    if (QueryInteger(kPlayedColumnCount) == 0) RunScript(kAddPlayedColumn);
    RunScript(kOrderIdIndex);
  });
}

Database::OwnedConnection Database::Open(const std::filesystem::path& file, int flags) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &opened, flags, WriteSeam::Name());
  OwnedConnection connection(opened, sqlite3_close);
  if (result != SQLITE_OK) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
  }
  return connection;
}

void Database::Settle() {
  sqlite3_busy_timeout(_connection.get(), kBusyTimeoutMs);
  _logPages = 0;
  _pagesCopied = 0;
  _copiedLogSalts.clear();
  if (_keeper) CountLogPages();
  RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; PRAGMA foreign_keys = ON;");
  // A read opens the log and its index, so that they are there from now on.
  RunScript("SELECT count(*) FROM sqlite_master");
}

void Database::KeepWith(Keeper& keeper) {
  const Turn turn(*this);
  _keeper = &keeper;
  CountLogPages();
}

void Database::TellRefusalsWith(RefusalWords refusalWords) {
  const Turn turn(*this);
  _refusalWords = refusalWords;
}

// In place of the database's own checkpoints, which would write the log into whatever file has its name.
void Database::CountLogPages() {
  sqlite3_wal_hook(
      _connection.get(),
      [](void* database, sqlite3*, const char*, int count) {
        static_cast<Database*>(database)->NoteLogPages(count);
        return SQLITE_OK;
      },
      this);
}

// A log that was written into the file whole begins again from its first page at the next commit, with new salts in
// its header, whichever program wrote it in: another that opens the save may write the log in too. What was copied of
// the log before is then no part of it, however many pages it holds by now.
void Database::NoteLogPages(int count) {
  _logPages = count;
  sqlite3_file* log = nullptr;
  std::string salts(kLogSaltsBytes, '\0');
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
      !log->pMethods || log->pMethods->xRead(log, salts.data(), kLogSaltsBytes, kLogSaltsAt) != SQLITE_OK) {
    WriteSeam::TakeRefusal();
    return;
  }
  if (salts == _copiedLogSalts) return;
  _copiedLogSalts = salts;
  _pagesCopied = 0;
}

// A log written in begins again from its first page at the next commit. One that could not be written in whole goes on
// from where it is, and is copied in again from its first page.
void Database::WriteLogIn(const FileAsLeft& isFileAsLeft) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods) {
    return;
  }
  {
    const WriteSeam::WritesAsked::Written written = [this] { PageWritten(); };
    const WriteSeam::WritesAsked asked(file, isFileAsLeft, &written);
    sqlite3_wal_checkpoint_v2(_connection.get(), "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  }
  // What the disk refused is no part of the turn.
  WriteSeam::TakeRefusal();
  _logPages = 0;
  _pagesCopied = 0;
}

void Database::CopyLogIn(const FileAsLeft& isFileAsLeft) {
  CopyLogPages(/*isWhileReadToo=*/false, isFileAsLeft);
}

// Pages are copied in the order that the log took them, so that the latest of each is the one left in the file. A log
// that began again holds fewer pages than were copied from it, and is copied from its first. Nothing is copied while
// another program reads the save, unless asked: what waits is copied once it has done.
bool Database::CopyLogPages(bool isWhileReadToo, const FileAsLeft& isFileAsLeft) {
  sqlite3_file* log = nullptr;
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
      !log->pMethods ||
      sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods) {
    return true;
  }
  const std::int64_t pageBytes = QueryInteger("PRAGMA page_size");
  if (!isWhileReadToo && IsLogReadByAnother(file)) return true;
  bool isAsLeft = true;
  std::string page(static_cast<size_t>(kLogPageHeaderBytes + pageBytes), '\0');
  for (int i = _pagesCopied <= _logPages ? _pagesCopied : 0; i < _logPages; ++i) {
    const std::int64_t at = kLogHeaderBytes + i * (kLogPageHeaderBytes + pageBytes);
    if (log->pMethods->xRead(log, page.data(), static_cast<int>(page.size()), at) != SQLITE_OK) break;
    std::int64_t number = 0;
    for (int b = 0; b < 4; ++b) number = (number << 8) | static_cast<std::uint8_t>(page[b]);
    if (number < 1) break;
    const std::int64_t offset = (number - 1) * pageBytes;
    isAsLeft = isFileAsLeft(offset, pageBytes);
    if (!isAsLeft) break;
    if (file->pMethods->xWrite(file, page.data() + kLogPageHeaderBytes, static_cast<int>(pageBytes), offset) !=
        SQLITE_OK) {
      break;
    }
    PageWritten();
    _pagesCopied = i + 1;
  }
  // What the disk refused is no part of the turn.
  WriteSeam::TakeRefusal();
  return isAsLeft;
}

void Database::PageWritten() {
  if (_keeper) _keeper->PageWritten();
}

// A read by another program holds the log back, and the database tells that in the checkpoint's result alone.
void Database::FailToWriteLogIn(int result) {
  if (result == SQLITE_BUSY || result == SQLITE_LOCKED) Refuse(_file, EAGAIN, _refusalWords);
  Fail(_connection.get(), _refusalWords, result);
}

std::pair<int, bool> Database::CheckpointAsked(const FileAsLeft& isFileAsLeft) {
  bool isRefused = false;
  const FileAsLeft asked = [&](std::int64_t offset, std::int64_t count) {
    isRefused = isRefused || !isFileAsLeft(offset, count);
    return !isRefused;
  };
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods) {
    file = nullptr;
  }
  const WriteSeam::WritesAsked::Written written = [this] { PageWritten(); };
  const WriteSeam::WritesAsked writes(file, asked, &written);
  const int result = sqlite3_wal_checkpoint_v2(_connection.get(), "main", SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  // The write refused for it is no part of the turn.
  if (isRefused) WriteSeam::TakeRefusal();
  return {result, isRefused};
}

bool Database::WriteWholeLogIn(const FileAsLeft& isFileAsLeft) {
  const auto [result, isRefused] = CheckpointAsked(isFileAsLeft);
  if (isRefused) return false;
  if (result != SQLITE_OK) FailToWriteLogIn(result);
  _logPages = 0;
  _pagesCopied = 0;
  return true;
}

// A log is made to hold its pages before they are written into the file, for a power cut in between; one that no name
// reaches is gone after a power cut anyway, and the wait for the disk would only leave its pages to a kill for longer.
// Its pages go into the file even while another program reads the save, which could go on until a kill comes: that
// program may then find pages saved after its read began among what it reads, where the player would lose them. The
// log is written in whole only once that read has ended, and the database would wait for it, holding every request.
// Another program may write into the file meanwhile, as `cp` does: every page, copied or written in whole, goes in only
// while the file still holds there what the database left, and none goes in over what that program wrote.
bool Database::WriteDeletedLogIn(const FileAsLeft& isFileAsLeft) {
  if (!CopyLogPages(/*isWhileReadToo=*/true, isFileAsLeft)) return false;
  sqlite3_file* file = nullptr;
  const bool hasFile = sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
                       file && file->pMethods;
  if (hasFile && IsLogReadByAnother(file)) Refuse(_file, EBUSY, _refusalWords);

  RunScript("PRAGMA synchronous = OFF");
  const auto [result, isRefused] = CheckpointAsked(isFileAsLeft);
  RunScript("PRAGMA synchronous = FULL");
  if (isRefused) return false;
  if (result != SQLITE_OK) FailToWriteLogIn(result);
  _logPages = 0;
  _pagesCopied = 0;

  if (!hasFile) return true;
  if (file->pMethods->xSync(file, SQLITE_SYNC_FULL) != SQLITE_OK) {
    const int error = WriteSeam::TakeRefusal();
    Refuse(_file, error != 0 ? error : EIO, _refusalWords);
  }
  return true;
}

std::optional<std::int64_t> Database::FileSize() {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods) {
    return std::nullopt;
  }
  const std::int64_t size = WriteSeam::SizeOnDisk(file);
  if (size < 0) return std::nullopt;
  return size;
}

std::set<std::int64_t> Database::PagesReadFromFile(const std::function<void()>& work) {
  const std::int64_t pageBytes = QueryInteger("PRAGMA page_size");
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file) {
    throw std::runtime_error("The backend's database has no file open");
  }
  const WriteSeam::ReadsNoted reads(file);
  work();
  std::set<std::int64_t> pages;
  for (const std::int64_t offset : reads.Offsets()) pages.insert(offset / pageBytes + 1);
  return pages;
}

void Database::ReadFileFrom(const std::string& bytes, const std::function<void()>& work) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file) {
    throw std::runtime_error("The backend's database has no file open");
  }
  const WriteSeam::ReadsFrom served(file, bytes);
  work();
}

void Database::CopyWritesInto(std::string& bytes, const std::function<void()>& work) {
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(_connection.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file) {
    throw std::runtime_error("The backend's database has no file open");
  }
  const WriteSeam::WritesCopied copied(file, bytes);
  work();
}

std::optional<std::string> Database::FileBytes(std::int64_t offset, std::int64_t count) {
  return BytesOf(_connection.get(), offset, count);
}

void Database::KeepLogOnClose() {
  sqlite3_db_config(_connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

// Another program may remove the file, replace it or move its folder again just before it is opened: the file open
// now is then kept, with everything that it holds, and nothing is made under its name. Two connections to one file
// would share the log's index, and one deleted would stay in use, so the one opened runs no statement, which would
// open the log and the index, until the one held has let go of them. A file that may not be written would be opened
// for reading alone, with a log and an index made in its mode, and the connection would stay so after the file were
// allowed to be written; so would one whose folder may not take the log made again, or whose index may not be written,
// and it could not even read once the file was. Each is refused until it may be, the file open now kept.
bool Database::OpenAgain(const std::filesystem::path& file) {
  const std::filesystem::path index = file.string() + kLogIndex;
  std::error_code unknown;
  for (const std::filesystem::path& written : {file.parent_path(), file, index}) {
    if (written == index && !std::filesystem::exists(index, unknown)) continue;
    const int writing = written == file.parent_path() ? FolderMayWrite(written) : MayWrite(written);
    if (IsOpenedOnlyToRead(writing)) Refuse(written, writing, _refusalWords);
  }
  OwnedConnection opened(nullptr, sqlite3_close);
  try {
    opened = Open(file, SQLITE_OPEN_READWRITE);
  } catch (const std::runtime_error&) {
    return false;
  }
  const std::optional<std::string> held = BytesOf(_connection.get(), 0, INT_MAX);
  if (!held || BytesOf(opened.get(), 0, INT_MAX) != held) return false;

  KeepLogOnClose();
  _connection = std::move(opened);
  _file = file;
  Settle();
  return true;
}

// The file written back may go before it is opened, as when another program removes its folder: the connection that
// the database had is then kept, open on everything that it held, and nothing is made in its place. It is another
// file, so the two share no index. Its bytes are looked at through the new connection's own handle, once before
// anything is read from it and once after, so that nothing read in between can be another program's.
bool Database::OpenWrittenBack(const std::string& written, const std::function<void()>& hold) {
  OwnedConnection opened = Open(_file, SQLITE_OPEN_READWRITE);
  if (BytesOf(opened.get(), 0, INT_MAX) != written) return false;

  KeepLogOnClose();
  OwnedConnection held = std::exchange(_connection, std::move(opened));
  const int heldLogPages = _logPages;
  const int heldPagesCopied = _pagesCopied;
  const std::string heldLogSalts = _copiedLogSalts;
  const auto keepHeld = [&] {
    _connection = std::move(held);
    _logPages = heldLogPages;
    _pagesCopied = heldPagesCopied;
    _copiedLogSalts = heldLogSalts;
  };
  try {
    Settle();
    hold();
  } catch (...) {
    const bool isAsWritten = BytesOf(_connection.get(), 0, INT_MAX) == written;
    keepHeld();
    if (!isAsWritten) return false;
    throw;
  }
  if (BytesOf(_connection.get(), 0, INT_MAX) != written) {
    keepHeld();
    return false;
  }
  return true;
}

void Database::Check() {
  if (_keeper) _keeper->Check();
}

void Database::RunScript(const char* sql) {
  if (sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK)
    Fail(_connection.get(), _refusalWords);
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
  _database.Check();
  _database.RunScript("BEGIN IMMEDIATE");
  _changesBefore = sqlite3_total_changes64(_database._connection.get());
}

Database::Transaction::~Transaction() {
  sqlite3* connection = _database._connection.get();
  const bool isStillOpen = sqlite3_get_autocommit(connection) == 0;
  if (isStillOpen) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

// What only reads goes on in what the database holds, as the heartbeat's requests do; a change waits until the keeper
// lets it.
void Database::Transaction::Commit() {
  const bool hasChanges = sqlite3_total_changes64(_database._connection.get()) != _changesBefore;
  if (hasChanges && _database._keeper) {
    const std::string whyNot = _database._keeper->WhyNoChange();
    if (!whyNot.empty()) throw SaveNotWritten(whyNot, _database._keeper->IsNoChangeUntilRestart());
  }
  // The log alone would take a change into a save marked so that nothing may change it, and its pages could never be
  // copied in: kept in the log only, they would look to the next start like a file written over after its log. Such a
  // change is refused before it is kept, as a disk refuses it, and sent again once the mark is gone.
  if (hasChanges && IsMarkedUnchangeable(_database._file)) Refuse(_database._file, EPERM, _database._refusalWords);
  _database.RunScript("COMMIT");
  if (hasChanges && _database._keeper) _database._keeper->Committed();
  _database.Check();
}

}  // namespace backend
