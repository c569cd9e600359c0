#include "backend/SaveFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <iterator>
#include <memory>
#include <regex>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "backend/Database.h"
#include "backend/Exchange.h"
#include "backend/FolderMove.h"
#include "backend/RawJson.h"
#include "backend/SaveFolder.h"
#include "backend/SaveLog.h"
#include "backend/Schema.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

// A save that is set aside is named "backend.damaged-<n>.sqlite", n counting up from 1.
constexpr const char* kSetAsideName = "backend.damaged-{}.sqlite";
const std::regex kSetAsidePattern(R"(backend\.damaged-([0-9]{1,9})\.sqlite)");
// What another program put in the place of the save while it was open is kept as "backend.replaced-<n>.sqlite".
constexpr const char* kReplacedName = "backend.replaced-{}.sqlite";
const std::regex kReplacedPattern(R"(backend\.replaced-([0-9]{1,9})\.sqlite)");
// What the backend held of a save that another program wrote over, when the two could not be told apart, is kept as
// "backend.held-<n>.sqlite".
constexpr const char* kHeldName = "backend.held-{}.sqlite";
const std::regex kHeldPattern(R"(backend\.held-([0-9]{1,9})\.sqlite)");
// How often a save written back meets something new in its place before it gives up for this turn.
constexpr int kMovesAside = 8;
// A file that is being written until it is finished, when it is renamed.
constexpr const char* kUnfinished = ".part";
constexpr const char* kEmpty = "is empty";

// The tables that make a database a save of this game: one that has neither is some other program's.
constexpr const char* kSaveTableCount =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('players', 'blocks')";

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

// The errno with which the disk refused what SQLite asked of a file, EAGAIN for a lock that another program holds on
// it, or 0 for a failure that is neither's.
int RefusalOf(sqlite3* connection, int result) {
  const int primary = result & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return EAGAIN;
  if (primary == SQLITE_FULL) return ENOSPC;
  const int system = connection ? sqlite3_system_errno(connection) : 0;
  if (primary == SQLITE_IOERR) return system != 0 ? system : EIO;
  if (primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM) return system;
  return 0;
}

// `doing` completes "Cannot ... <file>", for a failure of the backend's own. `bytesToWrite` is what a copy being
// written needs on the disk. A start's words, as `disk` answers for the file; play tells the same refusal in its own.
[[noreturn]] void Refuse(sqlite3* connection, int result, const fs::path& file, const Disk& disk, const char* doing,
                         std::uintmax_t bytesToWrite = 0) {
  if (const int error = RefusalOf(connection, result)) {
    throw FileRefused(error, RefusedAtAStart(file, error, bytesToWrite, disk));
  }
  const char* words = connection ? sqlite3_errmsg(connection) : sqlite3_errstr(result);
  throw std::runtime_error(fmt::format("Cannot {} {}: {}", doing, file.string(), words));
}

Connection Connect(const fs::path& file, const Disk& disk, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  Connection owned(connection, sqlite3_close);
  if (result == SQLITE_OK) return owned;

  // SQLite tries again to read a file that it could not make, and keeps the errno of that try: the folder is asked.
  const int refusedNewFile = (flags & SQLITE_OPEN_CREATE) != 0 ? disk.TryNewFile(file.parent_path()) : 0;
  if (refusedNewFile != 0 && refusedNewFile != ENOENT) {
    throw FileRefused(refusedNewFile, RefusedAtAStart(file, refusedNewFile, 0, disk));
  }
  Refuse(connection, result, file, disk, "open");
}

struct Answer {
  int result = SQLITE_OK;
  std::string text;  // The first column of the first row.
};

Answer AskOnce(sqlite3* connection, const char* sql) {
  sqlite3_stmt* prepared = nullptr;
  const int result = sqlite3_prepare_v2(connection, sql, -1, &prepared, nullptr);
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement(prepared, sqlite3_finalize);
  if (result != SQLITE_OK) return {.result = result};

  const int step = sqlite3_step(prepared);
  if (step != SQLITE_ROW) return {.result = step};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(prepared, 0));
  return {.result = SQLITE_ROW, .text = text ? text : ""};
}

// A database read without being changed. Reading one in write-ahead mode makes a log and an index beside it when
// there were none; they hold nothing, so they go when the reading is done.
class Reading {
 public:
  Reading(fs::path file, const Disk& disk) : _file(std::move(file)) {
    for (size_t i = 0; i < kCompanions.size(); ++i) _wasThere[i] = fs::exists(Companion(i));
    _connection = Connect(_file, disk, SQLITE_OPEN_READONLY);
  }
  Reading(const Reading&) = delete;

  ~Reading() {
    _connection.reset();
    std::error_code ignored;
    for (size_t i = 0; i < kCompanions.size(); ++i) {
      if (!_wasThere[i]) fs::remove(Companion(i), ignored);
    }
  }

  sqlite3* Get() const { return _connection.get(); }

 private:
  fs::path Companion(size_t i) const { return _file.string() + kCompanions[i]; }

  fs::path _file;
  std::array<bool, kCompanions.size()> _wasThere{};
  Connection _connection{nullptr, sqlite3_close};
};

[[noreturn]] void FailToRead(sqlite3* connection, const fs::path& file, const Disk& disk) {
  Refuse(connection, sqlite3_extended_errcode(connection), file, disk, "read");
}

// One statement, its parameters bound, stepped row by row; a failure to read throws.
class Statement {
 public:
  Statement(sqlite3* connection, const char* sql, const fs::path& file, const Disk& disk) : _file(file), _disk(disk) {
    if (sqlite3_prepare_v2(connection, sql, -1, &_prepared, nullptr) != SQLITE_OK) FailToRead(connection, _file, _disk);
  }
  Statement(const Statement&) = delete;
  ~Statement() { sqlite3_finalize(_prepared); }

  Statement& Bind(const std::string& text) {
    sqlite3_bind_text(_prepared, ++_bound, text.c_str(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    return *this;
  }

  bool Next() {
    const int result = sqlite3_step(_prepared);
    if (result != SQLITE_ROW && result != SQLITE_DONE) FailToRead(sqlite3_db_handle(_prepared), _file, _disk);
    return result == SQLITE_ROW;
  }

  std::int64_t Integer(int column) const { return sqlite3_column_int64(_prepared, column); }
  bool IsNull(int column) const { return sqlite3_column_type(_prepared, column) == SQLITE_NULL; }
  std::string Text(int column) const {
    const auto* text = static_cast<const char*>(sqlite3_column_blob(_prepared, column));
    return text ? std::string(text, sqlite3_column_bytes(_prepared, column)) : std::string();
  }

 private:
  sqlite3_stmt* _prepared = nullptr;
  fs::path _file;
  const Disk& _disk;
  int _bound = 0;
};

// Every column of the tables that the backend makes, by table, but for the order ids', the sign-in times' and the
// play times' columns, which opening a save adds when an older one lacks them.
std::vector<std::pair<std::string, std::string>> ExpectedColumns(const Disk& disk) {
  const Connection expected = Connect(":memory:", disk, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY);
  if (sqlite3_exec(expected.get(), kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
    throw std::logic_error(fmt::format("The save's schema does not build: {}", sqlite3_errmsg(expected.get())));
  }
  Statement columns(expected.get(),
                    "SELECT tables.name, columns.name FROM sqlite_master AS tables, pragma_table_info(tables.name) "
                    "AS columns WHERE tables.type = 'table' AND NOT (tables.name = 'payments' AND columns.name = "
                    "'order_id') AND NOT (tables.name = 'accounts' AND columns.name = 'signed_in') AND NOT "
                    "(tables.name = 'players' AND columns.name = 'played') ORDER BY tables.name, columns.cid",
                    ":memory:", disk);
  std::vector<std::pair<std::string, std::string>> pairs;
  while (columns.Next()) pairs.emplace_back(columns.Text(0), columns.Text(1));
  return pairs;
}

// Every save has had each table that the backend makes, with every column that it reads. One made anew would be
// empty, and what it held (the player's gold and letters, the store's ledger, which device plays which account) would
// be gone from the game without a word.
bool HasExpectedColumns(sqlite3* connection, const fs::path& file, const Disk& disk) {
  for (const auto& [table, column] : ExpectedColumns(disk)) {
    Statement present(connection, "SELECT count(*) FROM pragma_table_info(?1) WHERE name = ?2", file, disk);
    present.Bind(table).Bind(column).Next();
    if (present.Integer(0) == 0) return false;
  }
  return true;
}

// The stored values that the backend sends on as JSON text, and mails' letters, which it takes apart as objects.
constexpr const char* kStoredJson =
    "SELECT content, 0 FROM blocks WHERE content IS NOT NULL UNION ALL SELECT content, 0 FROM members "
    "UNION ALL SELECT letter, 1 FROM mails";

bool HoldsOnlyJson(sqlite3* connection, const fs::path& file, const Disk& disk) {
  Statement values(connection, kStoredJson, file, disk);
  while (values.Next()) {
    if (values.IsNull(0)) return false;
    const std::string text = values.Text(0);
    try {
      const RawJson value = RawJson::Parse(text);
      if (values.Integer(1) == 1) value.Members();
    } catch (const Refusal&) {
      return false;
    }
  }
  return true;
}

// Damage that leaves the pages whole: changed bytes inside a row, or tables that lack what the backend reads. The
// page check cannot see it, and the game would be sent text that is not JSON.
std::optional<std::string> FindContentProblem(sqlite3* connection, const fs::path& file, const Disk& disk) {
  if (!HasExpectedColumns(connection, file, disk)) return "is damaged";
  if (!HoldsOnlyJson(connection, file, disk)) return "is damaged";
  return std::nullopt;
}

// What is wrong with the save, completing "The save ...", or nothing when it is sound. Reads the log beside it too,
// and writes neither.
std::optional<std::string> FindProblem(sqlite3* connection, const fs::path& file, const Disk& disk) {
  const Answer check = AskOnce(connection, "PRAGMA integrity_check");
  switch (check.result & 0xff) {
    case SQLITE_ROW: break;
    case SQLITE_NOTADB: return "is damaged, or is some other file";
    case SQLITE_CORRUPT: return "is damaged";
    default: FailToRead(connection, file, disk);
  }
  if (check.text != "ok") return "is damaged";

  const Answer saveTables = AskOnce(connection, kSaveTableCount);
  if (saveTables.result != SQLITE_ROW) FailToRead(connection, file, disk);
  if (std::stoll(saveTables.text) > 0) return FindContentProblem(connection, file, disk);

  const Answer anyTables = AskOnce(connection, "SELECT count(*) FROM sqlite_master");
  if (anyTables.result != SQLITE_ROW) FailToRead(connection, file, disk);
  return anyTables.text == "0" ? kEmpty : "holds no save of this game";
}

// SQLite removes the log beside a database of no bytes as it opens it, and with it whatever was played since the
// last checkpoint, as a disk that lost power may leave a save. Such a file is told without being opened.
bool IsEmptyFile(const fs::path& file) {
  std::error_code unknown;
  return fs::file_size(file, unknown) == 0;
}

std::optional<std::string> ReadProblem(const fs::path& file, const Disk& disk) {
  if (IsEmptyFile(file)) return kEmpty;

  const Reading reading(file, disk);
  return FindProblem(reading.Get(), file, disk);
}

void RemoveWithCompanions(const fs::path& file) {
  for (const char* companion : kCompanions) fs::remove(file.string() + companion);
  fs::remove(file);
}

// What a whole copy of the database takes on the disk.
std::uintmax_t BytesOf(sqlite3* source) {
  const Answer pages = AskOnce(source, "PRAGMA page_count");
  const Answer pageBytes = AskOnce(source, "PRAGMA page_size");
  if (pages.result != SQLITE_ROW || pageBytes.result != SQLITE_ROW) return 0;
  return std::stoull(pages.text) * std::stoull(pageBytes.text);
}

// How the file written keeps its changes: a copy on its own, with no log beside it, or with a log, as the backend plays
// a save, so that opening it to play writes nothing into it.
enum class Journal { None, Log };

// Writes a whole copy of `source` to a new file.
void WriteCopy(sqlite3* source, const fs::path& file, const Disk& disk, Journal journal = Journal::None) {
  RemoveWithCompanions(file);

  const Connection target = Connect(file, disk, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
  if (!backup) FailToRead(target.get(), file, disk);
  const int result = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (result != SQLITE_DONE) {
    // The new file is no one else's to lock, so a lock is another program's on the save. A copy that could not be
    // written in full is no copy.
    const int primary = result & 0xff;
    const bool isSaveLocked = primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
    const fs::path refused = isSaveLocked ? fs::path(sqlite3_db_filename(source, "main")) : file;
    const std::uintmax_t bytes = BytesOf(source);
    RemoveWithCompanions(file);
    Refuse(target.get(), result, refused, disk, "copy", bytes);
  }

  const char* mode = journal == Journal::Log ? "wal" : "delete";
  if (AskOnce(target.get(), fmt::format("PRAGMA journal_mode = {}", mode).c_str()).text != mode) {
    FailToRead(target.get(), file, disk);
  }
}

std::int64_t ModificationTime(const fs::path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_mtime : 0;
}

// A copy is named "backend.copy-<n>.sqlite", n counting up from 1; the one copy that earlier versions kept counts as 0.
constexpr const char* kCopyName = "backend.copy-{}.sqlite";
const std::regex kCopyPattern(R"(backend\.copy(?:-([0-9]{1,9}))?\.sqlite)");

// The files left beside a missing save, set aside as one is put in its place, are named
// "backend.log-without-save-<n>.sqlite-wal" and so on, n counting up from 1.
constexpr const char* kLeftLogName = "backend.log-without-save-{}.sqlite";
const std::regex kLeftLogPattern(R"(backend\.log-without-save-([0-9]{1,9})\.sqlite-.+)");

// The sound copies of a game that a new one took the place of, which the new one's copies would otherwise push out, are
// named "backend.earlier-game-<n>.sqlite", n counting up from 1, oldest first.
constexpr const char* kEarlierGameName = "backend.earlier-game-{}.sqlite";
const std::regex kEarlierGamePattern(R"(backend\.earlier-game-([0-9]{1,9})\.sqlite)");

// Of the files in the folder whose names match `pattern`, the highest number that it finds; 0 when none does.
int LatestNumber(const fs::path& folder, const std::regex& pattern) {
  int latest = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    std::smatch match;
    if (std::regex_match(name, match, pattern)) latest = std::max(latest, std::stoi(match[1]));
  }
  return latest;
}

// The name of the file that `name` is a log or a journal of, or `name` itself.
std::string WithoutCompanion(std::string name) {
  for (const std::string_view companion : kCompanions) {
    if (!name.ends_with(companion)) continue;
    name.resize(name.size() - companion.size());
    break;
  }
  return name;
}

// The number for a file to be given a name of `pattern`: the one after the highest, of a file or of a log or journal
// whose file was moved away, as a player does by hand. A file given the log's number would have its own log renamed
// over that one.
int NextNumber(const fs::path& folder, const std::regex& pattern) {
  int latest = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    for (const std::string& named : {name, WithoutCompanion(name)}) {
      std::smatch match;
      if (std::regex_match(named, match, pattern)) latest = std::max(latest, std::stoi(match[1]));
    }
  }
  return latest + 1;
}

// The log and the journal beside `file` go to their names beside `to`, and those names are returned. The log's index
// holds nothing of the save's own and is made again from the log by whoever opens it, so it is not kept.
std::vector<fs::path> RenameCompanions(const fs::path& file, const fs::path& to) {
  std::vector<fs::path> kept;
  for (const char* companion : kCompanions) {
    const fs::path beside = file.string() + companion;
    if (!fs::exists(beside)) continue;
    if (companion == kLogIndex) {
      fs::remove(beside);
    } else {
      fs::rename(beside, to.string() + companion);
      kept.push_back(to.string() + companion);
    }
  }
  return kept;
}

// A log or journal of no bytes holds nothing, not even the header that every one begins with: the database makes an
// empty one as it opens a save, before anything is written.
bool HoldsNothing(const fs::path& log) {
  std::error_code unknown;
  return fs::is_regular_file(log, unknown) && fs::file_size(log, unknown) == 0;
}

// The log and the journal left beside a save that is gone go to their names beside `to`, which are returned, but for
// one that holds nothing, which is removed with the log's index.
std::vector<fs::path> SetAsideLeftLog(const fs::path& save, const fs::path& to) {
  for (const char* log : {kWriteAheadLog, kJournal}) {
    const fs::path beside = save.string() + log;
    if (HoldsNothing(beside)) fs::remove(beside);
  }
  return RenameCompanions(save, to);
}

void RenameWithCompanions(const fs::path& file, const fs::path& to) {
  RenameCompanions(file, to);
  fs::rename(file, to);
}

enum class Move { Made, NameTaken, NothingThere };

// Renames in one step that never replaces what has the new name. A file system that cannot do that in one step gets a
// hard link and an unlink, which leave both names for a moment and lose nothing.
Move MoveUnlessTaken(const fs::path& from, const fs::path& to) {
  const auto failed = [&](const char* what) {
    if (errno == EEXIST) return Move::NameTaken;
    if (errno == ENOENT) return Move::NothingThere;
    throw fs::filesystem_error(what, from, to, std::error_code(errno, std::generic_category()));
  };
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return Move::Made;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) return failed("Cannot rename");

  struct stat status {};
  if (lstat(from.c_str(), &status) != 0) return failed("Cannot look at");
  if (S_ISDIR(status.st_mode)) {
    // No link can be made to a folder: this leaves a moment in which one put at the new name is replaced.
    if (lstat(to.c_str(), &status) == 0) return Move::NameTaken;
    fs::rename(from, to);
    return Move::Made;
  }
  if (link(from.c_str(), to.c_str()) != 0) return failed("Cannot link");
  fs::remove(from);
  return Move::Made;
}

int CopyNumber(const fs::path& file) {
  const std::string name = file.filename().string();
  std::smatch match;
  if (!std::regex_match(name, match, kCopyPattern)) return -1;
  return match[1].matched ? std::stoi(match[1]) : 0;
}

// Whether a copy could take the save's place, and if not, why, completing "It ...".
std::variant<SoundCopy, UnusableCopy> Examine(const fs::path& file, const Disk& disk) {
  const std::int64_t madeAt = ModificationTime(file);
  const auto unusable = [&](std::string problem) { return UnusableCopy{file, madeAt, std::move(problem)}; };

  if (fs::is_directory(file)) return unusable("is a folder, not a file");
  if (access(file.c_str(), R_OK) != 0) {
    if (errno == EACCES) {
      return unusable(
          "may not be read by the user who plays. Quit, let them read it, and start the game again to "
          "play on from it");
    }
    return unusable("cannot be read: " + std::generic_category().message(errno));
  }
  try {
    if (std::optional<std::string> problem = ReadProblem(file, disk)) return unusable(*problem);
  } catch (const std::exception&) {
    return unusable("cannot be read");
  }
  return SoundCopy{file, madeAt};
}

engine::DateTime DayOf(std::int64_t seconds) {
  return engine::DateTime::Local(seconds).Date();
}

// Of the sound copies, newest first: the newest, then the newest of each earlier day, then the newest of the rest,
// as many as are kept.
std::vector<fs::path> CopiesToKeep(const std::vector<SoundCopy>& newestFirst) {
  std::vector<fs::path> kept;
  std::vector<engine::DateTime> days;
  const auto isFull = [&] { return kept.size() >= static_cast<size_t>(SaveFile::kCopiesKept); };
  for (const SoundCopy& copy : newestFirst) {
    if (isFull()) break;
    if (std::ranges::find(days, DayOf(copy.madeAt)) != days.end()) continue;
    days.push_back(DayOf(copy.madeAt));
    kept.push_back(copy.file);
  }
  for (const SoundCopy& copy : newestFirst) {
    if (isFull()) break;
    if (std::ranges::find(kept, copy.file) == kept.end()) kept.push_back(copy.file);
  }
  return kept;
}

}  // namespace

CheckedSave SaveFile::Open() const {
  return Open(Copying::OfASoundSave);
}

CheckedSave SaveFile::OpenCopyPutInPlace() const {
  return Open(Copying::None);
}

// The bytes are read before the check, so that whoever opens the file can tell whether they are still the ones that
// were checked once it has read what it needs of it. Only a plain file is read: a pipe would wait for a writer.
CheckedSave SaveFile::Open(Copying copying) const {
  const auto checked = [this] {
    std::error_code unknown;
    const bool isFile = fs::is_regular_file(Save(), unknown);
    return CheckedSave{.file = Save(), .bytes = isFile ? engine::Files::Read(Save()).value_or("") : ""};
  };
  fs::create_directories(_folder);
  PutBackHeldLog();

  if (!fs::exists(Save())) {
    if (!HoldsAnythingOfASave()) {
      if (const std::optional<NotedMove> noted = NotedMove::Find(_folder)) {
        throw MovedSave(Save(), noted->moves, noted->note, noted->save, fs::exists(noted->save));
      }
      StartAfresh();
      return checked();
    }
    const int latest = LatestSetAsideNumber();
    CopyOnOffer copy = FindCopy();
    throw MissingSave(Save(), latest ? std::optional(SetAsideFile(latest)) : std::nullopt, std::move(copy.sound),
                      std::move(copy.passedOver), FindLeftLog(), FindReplacement());
  }

  CheckedSave save = checked();
  std::optional<std::string> problem;
  if (IsEmptyFile(Save())) {
    problem = kEmpty;
  } else {
    if (FindLogBeside(Save(), MachineBootedAtNs()) == LogBeside::OfAnotherFile) {
      KeepWrittenOverUnseen();
      return Open(copying);
    }
    const Reading reading(Save(), GetDisk());
    problem = FindProblem(reading.Get(), Save(), GetDisk());
    if (!problem && copying == Copying::OfASoundSave) AddCopy(reading.Get());
  }
  if (problem) throw Damaged(*problem, SetAside());
  if (copying == Copying::OfASoundSave) RemoveOldCopies();
  // The save is here, wherever a folder of it was moved before.
  NotedMove::ForgetAll(_folder);
  return save;
}

void SaveFile::UseCopy(const SoundCopy& offered) const {
  std::error_code unknown;
  if (!fs::exists(offered.file, unknown)) {
    throw std::runtime_error(ChosenCopyUnusable{.copy = offered.file, .problem = "is gone"}.Words());
  }
  const std::variant<SoundCopy, UnusableCopy> examined = Examine(offered.file, GetDisk());
  if (const auto* unusable = std::get_if<UnusableCopy>(&examined)) {
    throw std::runtime_error(ChosenCopyUnusable{.copy = offered.file, .problem = unusable->problem}.Words());
  }

  const fs::path restored = Save().string() + kUnfinished;
  {
    const Reading reading(offered.file, GetDisk());
    WriteCopy(reading.Get(), restored, GetDisk());
  }
  Install(restored);
}

void SaveFile::StartAfresh() const {
  const fs::path fresh = Save().string() + kUnfinished;
  RemoveWithCompanions(fresh);
  {
    // Closing it writes all of it into the one file.
    const Database database(fresh, RefusedAtAStartOn(GetDisk()));
  }
  KeepCopiesOfTheGameBefore();
  Install(fresh);
  NotedMove::ForgetAll(_folder);
}

void SaveFile::KeepCopiesOfTheGameBefore() const {
  int number = NextNumber(_folder, kEarlierGamePattern) - 1;
  const std::vector<fs::path> newestFirst = Copies();
  for (auto copy = newestFirst.rbegin(); copy != newestFirst.rend(); ++copy) {
    // One that cannot be used is never removed, and keeps the name that the player was told.
    if (!std::holds_alternative<SoundCopy>(Examine(*copy, GetDisk()))) continue;
    RenameWithCompanions(*copy, _folder / fmt::format(kEarlierGameName, ++number));
  }
}

void SaveFile::Install(const fs::path& file) const {
  if (!MoveIntoPlace(file)) throw std::logic_error("A save is already in place: " + Save().string());
}

bool SaveFile::MoveIntoPlace(const fs::path& file) const {
  std::vector<fs::path> logsKept;
  return MoveIntoPlace(file, logsKept);
}

bool SaveFile::MoveIntoPlace(const fs::path& file, std::vector<fs::path>& logsKept) const {
  // A log left without its save belongs to no file that could be opened now, and would be read into this one. It
  // holds the last changes of the save that is gone, so it is kept, unless it holds nothing at all.
  std::ranges::move(SetAsideLeftLog(Save(), LeftLogSetAside()), std::back_inserter(logsKept));
  GetDisk().AtWriteBack(Disk::WriteBackMoment::Moving, Save());
  if (MoveUnlessTaken(file, Save()) == Move::Made) return true;
  if (fs::exists(file)) return false;
  throw std::runtime_error(
      WriteBackKeptOut{.why = WriteBackKeptOut::Why::WrittenFileRemoved, .save = Save(), .written = file}.Words());
}

const Disk& SaveFile::GetDisk() const {
  return _disk ? *_disk : Disk::Real();
}

fs::path SaveFile::LeftLogSetAside() const {
  return _folder / fmt::format(kLeftLogName, NextNumber(_folder, kLeftLogPattern));
}

std::optional<LeftLog> SaveFile::FindLeftLog() const {
  // The log's index holds nothing of the save's own.
  for (const char* log : {kWriteAheadLog, kJournal}) {
    const fs::path beside = Save().string() + log;
    if (!fs::exists(beside) || HoldsNothing(beside)) continue;
    return LeftLog{.file = beside, .keptAs = LeftLogSetAside().string() + log};
  }
  return std::nullopt;
}

std::optional<KeptReplacement> SaveFile::FindReplacement() const {
  const int latest = LatestNumber(_folder, kReplacedPattern);
  if (latest == 0) return std::nullopt;

  return KeptAsReplacement(_folder / fmt::format(kReplacedName, latest));
}

KeptReplacement SaveFile::KeptAsReplacement(const fs::path& kept) const {
  const std::variant<SoundCopy, UnusableCopy> examined = Examine(kept, GetDisk());
  const auto* unusable = std::get_if<UnusableCopy>(&examined);
  return KeptReplacement{.file = kept, .problem = unusable ? unusable->problem : ""};
}

// The file is moved in one step to a name that nothing has, as the watch keeps a file written over the save, and the
// log stays under the save's name, where it is a log without its save: it is set aside as one once a copy or a new
// game takes the save's place, and a start that comes first, when the player quit, asks the same way. A file gone by
// then leaves the save missing, which the start tells.
void SaveFile::KeepWrittenOverUnseen() const {
  const fs::path log = Save().string() + kWriteAheadLog;
  const std::optional<fs::path> kept = MoveToFreeName(Save(), /*asSetAside=*/false);
  if (!kept) return;

  const int latest = LatestSetAsideNumber();
  CopyOnOffer copy = FindCopy();
  throw MissingSave(Save(), latest ? std::optional(SetAsideFile(latest)) : std::nullopt, std::move(copy.sound),
                    std::move(copy.passedOver), FindLeftLog(), KeptAsReplacement(*kept), WrittenOverUnseen{.log = log});
}

// Another log under the log's name, as one that another program made since, is left as it is, and the held one with
// it, for the player to look at: neither is lost.
void SaveFile::PutBackHeldLog() const {
  const fs::path held = Save().string() + kLogHeld;
  const fs::path log = Save().string() + kWriteAheadLog;
  std::error_code unknown;
  if (!fs::exists(held, unknown)) return;
  if (MoveUnlessTaken(held, log) != Move::NameTaken) return;
  if (fs::equivalent(held, log, unknown)) fs::remove(held, unknown);
}

fs::path SaveFile::SetAside() const {
  const fs::path kept = SetAsideFile(NextNumber(_folder, kSetAsidePattern));
  RenameWithCompanions(Save(), kept);
  return kept;
}

fs::path SaveFile::SetAsideFile(int number) const {
  return _folder / fmt::format(kSetAsideName, number);
}

int SaveFile::LatestSetAsideNumber() const {
  return LatestNumber(_folder, kSetAsidePattern);
}

DamagedSave SaveFile::Damaged(const std::string& problem, const fs::path& keptAs) const {
  CopyOnOffer copy = FindCopy();
  std::vector<fs::path> keptBeside;
  for (const char* log : {kWriteAheadLog, kJournal}) {
    const fs::path beside = keptAs.string() + log;
    std::error_code unknown;
    if (fs::exists(beside, unknown)) keptBeside.push_back(beside);
  }
  return DamagedSave(problem, keptAs, std::move(copy.sound), std::move(copy.passedOver), std::move(keptBeside));
}

bool SaveFile::HoldsAnythingOfASave() const {
  return !Copies().empty() || LatestSetAsideNumber() > 0 || FindLeftLog();
}

std::vector<fs::path> SaveFile::Copies() const {
  std::vector<fs::path> copies;
  for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
    if (CopyNumber(entry.path()) >= 0) copies.push_back(entry.path());
  }
  std::ranges::sort(copies, std::greater<>(), CopyNumber);
  return copies;
}

SaveFile::CopyOnOffer SaveFile::FindCopy() const {
  CopyOnOffer found;
  for (const fs::path& file : Copies()) {
    std::variant<SoundCopy, UnusableCopy> examined = Examine(file, GetDisk());
    if (auto* sound = std::get_if<SoundCopy>(&examined)) {
      found.sound = std::move(*sound);
      break;
    }
    found.passedOver.push_back(std::get<UnusableCopy>(std::move(examined)));
  }
  return found;
}

void SaveFile::AddCopy(sqlite3* save) const {
  const std::vector<fs::path> copies = Copies();
  const fs::path copy = CopyFile(copies.empty() ? 1 : CopyNumber(copies.front()) + 1);
  const fs::path unfinished = copy.string() + kUnfinished;
  WriteCopy(save, unfinished, GetDisk());
  GetDisk().AtCopyWritten(unfinished);

  // It may be offered in place of a damaged save one day, so what a disk spoils on the way is found now.
  if (std::holds_alternative<UnusableCopy>(Examine(unfinished, GetDisk()))) {
    RemoveWithCompanions(unfinished);
    throw std::runtime_error(CopyReadBackDamaged{.folder = _folder}.Words());
  }
  fs::rename(unfinished, copy);
}

void SaveFile::RemoveOldCopies() const {
  std::vector<SoundCopy> sound;
  for (const fs::path& file : Copies()) {
    const std::variant<SoundCopy, UnusableCopy> examined = Examine(file, GetDisk());
    if (const auto* copy = std::get_if<SoundCopy>(&examined)) sound.push_back(*copy);
  }
  const std::vector<fs::path> kept = CopiesToKeep(sound);
  for (const SoundCopy& copy : sound) {
    if (std::ranges::find(kept, copy.file) == kept.end()) RemoveWithCompanions(copy.file);
  }
}

fs::path SaveFile::CopyFile(int number) const {
  return _folder / fmt::format(kCopyName, number);
}

std::optional<fs::path> SaveFile::WriteAgain(sqlite3* open) const {
  const fs::path written = Save().string() + kUnfinished;
  try {
    WriteCopy(open, written, GetDisk(), Journal::Log);
  } catch (...) {
    std::error_code ignored;
    for (const char* companion : kCompanions) fs::remove(written.string() + companion, ignored);
    fs::remove(written, ignored);
    throw;
  }
  GetDisk().AtWriteBack(Disk::WriteBackMoment::Written, written);
  if (!ReadProblem(written, GetDisk())) return written;

  RemoveWithCompanions(written);
  return std::nullopt;
}

std::vector<MetInItsPlace> SaveFile::PutBack(const fs::path& written, const FileIdentity& wasOpen, SaveChange change,
                                             std::vector<fs::path>& logsKept) const {
  std::vector<MetInItsPlace> met;
  for (int move = 0; move < kMovesAside; ++move) {
    if (std::optional<MetInItsPlace> aside = MoveAsideWhatIsInPlace(wasOpen, change, met.empty())) {
      met.push_back(std::move(*aside));
    }
    if (MoveIntoPlace(written, logsKept)) return met;
  }
  throw std::runtime_error(
      WriteBackKeptOut{.why = WriteBackKeptOut::Why::PutInItsPlaceEachTime, .save = Save(), .times = kMovesAside}
          .Words());
}

std::optional<MetInItsPlace> SaveFile::KeepWhatIsInPlace(const FileIdentity& wasOpen, SaveChange change) const {
  return MoveAsideWhatIsInPlace(wasOpen, change, /*isFirst=*/true);
}

std::optional<MetInItsPlace> SaveFile::MoveAsideWhatIsInPlace(const FileIdentity& wasOpen, SaveChange change,
                                                              bool isFirst) const {
  // The name is chosen by what the look found; what the move met may be something else, and is then named for that.
  const bool wasCutShort = isFirst && change == SaveChange::CutShort;
  GetDisk().AtWriteBack(Disk::WriteBackMoment::Moving, Save());
  const std::optional<fs::path> aside = MoveToFreeName(Save(), wasCutShort);
  if (!aside) return std::nullopt;

  struct stat status {};
  const bool isThere = lstat(aside->c_str(), &status) == 0;
  MetInItsPlace met{.keptAs = *aside, .bytes = isThere ? static_cast<std::uintmax_t>(status.st_size) : 0};
  if (isThere && S_ISDIR(status.st_mode)) {
    met.what = MetInItsPlace::What::Folder;
    met.bytes = 0;
  } else if (isThere && status.st_dev == wasOpen.device && status.st_ino == wasOpen.inode) {
    // The very file that the backend had open, as the look found it: cut short, or written over in place.
    if (change == SaveChange::CutShort) met.what = MetInItsPlace::What::CutFile;
    if (change == SaveChange::WrittenInPlace) met.what = MetInItsPlace::What::WrittenOver;
    if (change == SaveChange::ChangedInside) met.what = MetInItsPlace::What::ChangedInside;
  } else if (isThere && S_ISREG(status.st_mode) && status.st_size == 0) {
    met.what = MetInItsPlace::What::EmptyFile;
  }

  const bool isCutFile = met.what == MetInItsPlace::What::CutFile;
  if (isCutFile != wasCutShort) met.keptAs = MoveToFreeName(*aside, isCutFile).value_or(*aside);
  // Only a plain file is read: opening a pipe would wait for a program to write into it.
  const bool isFile = met.what == MetInItsPlace::What::File || met.what == MetInItsPlace::What::WrittenOver;
  met.isNoSave = isFile && isThere && S_ISREG(status.st_mode) && !BeginsAsADatabase(met.keptAs);
  // A file cut to nothing is no database that its log could be read into, and a program that emptied it, as `cp` does
  // before it writes, may fill it later, with which the log would be read mixed: that log is set aside on its own, as
  // any log left without its save is. A log that holds nothing, as a save's holds just after it was opened or written
  // back, is not kept beside it.
  if (isCutFile && met.bytes > 0) met.logsKept = SetAsideLeftLog(Save(), met.keptAs);
  return met;
}

std::optional<fs::path> SaveFile::MoveToFreeName(const fs::path& file, bool asSetAside) const {
  for (;;) {
    const fs::path name = asSetAside ? SetAsideFile(NextNumber(_folder, kSetAsidePattern)) : NextReplaced();
    switch (MoveUnlessTaken(file, name)) {
      case Move::Made: return name;
      case Move::NothingThere: return std::nullopt;
      case Move::NameTaken: break;
    }
  }
}

SaveFile::KeptBoth SaveFile::KeepBoth(const fs::path& written) const {
  KeptBoth kept;
  GetDisk().AtWriteBack(Disk::WriteBackMoment::Moving, Save());
  kept.writtenThere = MoveToFreeName(Save(), false);
  SetAsideLeftLog(Save(), LeftLogSetAside());
  for (;;) {
    kept.held = _folder / fmt::format(kHeldName, NextNumber(_folder, kHeldPattern));
    if (MoveUnlessTaken(written, kept.held) == Move::Made) return kept;
    if (!fs::exists(written)) {
      throw std::runtime_error(
          WriteBackKeptOut{.why = WriteBackKeptOut::Why::WrittenFileRemoved, .save = Save(), .written = written}
              .Words());
    }
  }
}

fs::path SaveFile::NextReplaced() const {
  return _folder / fmt::format(kReplacedName, NextNumber(_folder, kReplacedPattern));
}

}  // namespace backend
