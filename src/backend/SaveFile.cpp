#include "backend/SaveFile.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <memory>
#include <regex>

#include "backend/Database.h"
#include "engine/base/DateTime.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

// Beside a database: the log that holds its latest changes in write-ahead mode and the log's index, or the journal
// that undoes an unfinished change in the other mode. Each belongs to its file alone.
constexpr std::array<const char*, 3> kCompanions = {"-wal", "-shm", "-journal"};
// A save that is set aside is named "backend.damaged-<n>.sqlite", n counting up from 1.
constexpr const char* kSetAsideName = "backend.damaged-{}.sqlite";
const std::regex kSetAsidePattern(R"(backend\.damaged-([0-9]{1,9})\.sqlite)");
// A file that is being written until it is finished, when it is renamed.
constexpr const char* kUnfinished = ".part";

// The tables that every save has had, whatever was added to it later.
constexpr const char* kSaveTableCount =
    "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('players', 'blocks')";
constexpr std::int64_t kSaveTables = 2;

using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

Connection Connect(const fs::path& file, int flags) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &connection, flags, nullptr);
  Connection owned(connection, sqlite3_close);
  if (result != SQLITE_OK) {
    throw std::runtime_error(fmt::format("Cannot open {}: {}", file.string(), sqlite3_errstr(result)));
  }
  return owned;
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
  explicit Reading(fs::path file) : _file(std::move(file)) {
    for (size_t i = 0; i < kCompanions.size(); ++i) _wasThere[i] = fs::exists(Companion(i));
    _connection = Connect(_file, SQLITE_OPEN_READONLY);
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

[[noreturn]] void FailToRead(sqlite3* connection, const fs::path& file) {
  throw std::runtime_error(fmt::format("Cannot read {}: {}", file.string(), sqlite3_errmsg(connection)));
}

// What is wrong with the save, completing "The save ...", or nothing when it is sound. Reads the log beside it too,
// and writes neither.
std::optional<std::string> FindProblem(sqlite3* connection, const fs::path& file) {
  const Answer check = AskOnce(connection, "PRAGMA integrity_check");
  switch (check.result & 0xff) {
    case SQLITE_ROW: break;
    case SQLITE_NOTADB: return "is damaged, or is some other file";
    case SQLITE_CORRUPT: return "is damaged";
    default: FailToRead(connection, file);
  }
  if (check.text != "ok") return "is damaged";

  const Answer saveTables = AskOnce(connection, kSaveTableCount);
  if (saveTables.result != SQLITE_ROW) FailToRead(connection, file);
  if (std::stoll(saveTables.text) == kSaveTables) return std::nullopt;

  const Answer anyTables = AskOnce(connection, "SELECT count(*) FROM sqlite_master");
  if (anyTables.result != SQLITE_ROW) FailToRead(connection, file);
  return anyTables.text == "0" ? "is empty" : "holds no save of this game";
}

void RemoveWithCompanions(const fs::path& file) {
  for (const char* companion : kCompanions) fs::remove(file.string() + companion);
  fs::remove(file);
}

// Writes a whole copy of `source` to a new file.
void WriteCopy(sqlite3* source, const fs::path& file) {
  RemoveWithCompanions(file);

  const Connection target = Connect(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
  sqlite3_backup* backup = sqlite3_backup_init(target.get(), "main", source, "main");
  if (!backup) FailToRead(target.get(), file);
  const int result = sqlite3_backup_step(backup, -1);
  sqlite3_backup_finish(backup);
  if (result != SQLITE_DONE) throw std::runtime_error(fmt::format("Cannot copy the save: {}", sqlite3_errstr(result)));

  // A copy is one file on its own, with no log beside it.
  if (AskOnce(target.get(), "PRAGMA journal_mode = DELETE").text != "delete") FailToRead(target.get(), file);
}

std::int64_t ModificationTime(const fs::path& file) {
  struct stat status {};
  return stat(file.c_str(), &status) == 0 ? status.st_mtime : 0;
}

std::string Describe(const std::string& problem, const fs::path& keptAs, const std::optional<SoundCopy>& copy) {
  const std::string whatBecameOfIt =
      fmt::format("The save {}. It has been set aside, unchanged, as {}.", problem, keptAs.string());
  if (!copy) return whatBecameOfIt + " There is no sound copy of it.";

  const std::string madeAt = engine::DateTime::Local(copy->madeAt).ToString("yyyy-MM-dd HH:mm");
  return fmt::format("{} A sound copy of it from {} lies in {}.", whatBecameOfIt, madeAt, copy->file.string());
}

}  // namespace

DamagedSave::DamagedSave(std::string problem, std::filesystem::path keptAs, std::optional<SoundCopy> copy)
    : std::runtime_error(Describe(problem, keptAs, copy)),
      _problem(std::move(problem)),
      _keptAs(std::move(keptAs)),
      _copy(std::move(copy)) {}

fs::path SaveFile::Open() const {
  fs::create_directories(_folder);

  if (!fs::exists(Save())) {
    if (const int latest = LatestSetAsideNumber()) {
      const fs::path kept = SetAsideFile(latest);
      const Reading reading(kept);
      throw DamagedSave(FindProblem(reading.Get(), kept).value_or("was found damaged"), kept, LatestSoundCopy());
    }
    StartAfresh();
    return Save();
  }

  std::optional<std::string> problem;
  {
    const Reading reading(Save());
    problem = FindProblem(reading.Get(), Save());
    if (!problem) {
      const fs::path unfinished = Copy().string() + kUnfinished;
      WriteCopy(reading.Get(), unfinished);
      fs::rename(unfinished, Copy());
    }
  }
  if (problem) throw DamagedSave(*problem, SetAside(), LatestSoundCopy());
  return Save();
}

void SaveFile::UseCopy() const {
  const std::optional<SoundCopy> copy = LatestSoundCopy();
  if (!copy) throw std::runtime_error("There is no sound copy of the save.");

  const fs::path restored = Save().string() + kUnfinished;
  {
    const Reading reading(copy->file);
    WriteCopy(reading.Get(), restored);
  }
  Install(restored);
}

void SaveFile::StartAfresh() const {
  const fs::path fresh = Save().string() + kUnfinished;
  RemoveWithCompanions(fresh);
  {
    // Closing it writes all of it into the one file.
    const Database database(fresh);
  }
  Install(fresh);
}

void SaveFile::Install(const fs::path& file) const {
  if (fs::exists(Save())) throw std::logic_error("A save is already in place: " + Save().string());

  // A log left without its save belongs to no file that could be opened now.
  for (const char* companion : kCompanions) fs::remove(Save().string() + companion);
  fs::rename(file, Save());
}

fs::path SaveFile::SetAside() const {
  const fs::path kept = SetAsideFile(LatestSetAsideNumber() + 1);
  for (const char* companion : kCompanions) {
    const fs::path beside = Save().string() + companion;
    if (fs::exists(beside)) fs::rename(beside, kept.string() + companion);
  }
  fs::rename(Save(), kept);
  return kept;
}

fs::path SaveFile::SetAsideFile(int number) const {
  return _folder / fmt::format(kSetAsideName, number);
}

int SaveFile::LatestSetAsideNumber() const {
  int latest = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(_folder)) {
    const std::string name = entry.path().filename().string();
    std::smatch match;
    if (std::regex_match(name, match, kSetAsidePattern)) latest = std::max(latest, std::stoi(match[1]));
  }
  return latest;
}

std::optional<SoundCopy> SaveFile::LatestSoundCopy() const {
  if (!fs::exists(Copy())) return std::nullopt;

  const Reading reading(Copy());
  if (FindProblem(reading.Get(), Copy())) return std::nullopt;
  return SoundCopy{.file = Copy(), .madeAt = ModificationTime(Copy())};
}

}  // namespace backend
