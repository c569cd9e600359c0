// The backend's SQLite file. Values reach a statement only as bound parameters.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "backend/SaveFile.h"
#include "backend/SaveFolder.h"
#include "backend/SaveWatch.h"

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// The result of a query, read one row at a time.
class Rows {
 public:
  bool Next();
  bool IsNull(int column) const;
  std::int64_t Integer(int column) const;
  std::string Text(int column) const;

 private:
  friend class Database;

  Rows(sqlite3* connection, const char* sql);
  void Bind(std::int64_t value);
  void Bind(std::string_view value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
  int _boundCount = 0;
};

// A write that the disk or the save's files refused: a full disk, one that fails or can only be read, a file that may
// not be written. Nothing of the work that it was part of is kept, and the same work may succeed once the fault is
// gone. Its words name the save, what is wrong and what to do.
class SaveNotWritten : public std::runtime_error {
 public:
  SaveNotWritten(const std::filesystem::path& file, int error);
  explicit SaveNotWritten(const std::string& words) : std::runtime_error(words) {}
};

// Failures throw std::runtime_error, or SaveNotWritten. Statements are run only inside Atomically, which is also the
// lock.
class Database {
 public:
  explicit Database(const std::filesystem::path& file);

  // From now on each turn first checks that the path still names the file that the database has open. When another
  // program removed, replaced or cut short that file, the database writes itself back whole as `save` and goes on in
  // that file; until it can, every transaction that would change something throws SaveNotWritten, and one that only
  // reads is answered from what the database holds. A folder made again after it went with the save is taken through
  // `folder` before the save is written into it, so that it is held as the first was.
  void KeepUnderItsName(SaveFile save, SaveFolder& folder);
  // A turn that only checks, for a watcher that does not wait for requests. What it cannot put right, the next change
  // throws.
  void Watch();
  // What the player is to be told, once, of a save that was written back; empty when there is nothing new.
  std::string TakeNotice();

  // Runs `work` alone, callers taking turns in the order they came. When it returns its changes are on disk; when it
  // throws there are none.
  template <typename Work>
  auto Atomically(Work&& work) {
    Transaction transaction(*this);
    if constexpr (std::is_void_v<decltype(work())>) {
      work();
      transaction.Commit();
    } else {
      auto result = work();
      transaction.Commit();
      return result;
    }
  }

  template <typename... Values>
  Rows Query(const char* sql, const Values&... values) {
    Rows rows(_connection.get(), sql);
    (rows.Bind(values), ...);
    return rows;
  }

  template <typename... Values>
  void Run(const char* sql, const Values&... values) {
    Query(sql, values...).Next();
  }

  // For a statement that always gives one number.
  template <typename... Values>
  std::int64_t QueryInteger(const char* sql, const Values&... values) {
    Rows rows = Query(sql, values...);
    rows.Next();
    return rows.Integer(0);
  }

 private:
  class Turn {
   public:
    explicit Turn(Database& database);
    ~Turn();

   private:
    Database& _database;
  };

  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    void Commit();

   private:
    Turn _turn;
    Database& _database;
    std::int64_t _changesBefore = 0;
  };

  void RunScript(const char* sql);
  void Connect();
  void HoldEveryPage();
  // Inside a turn. What cannot be put right is kept for a commit that would change something to throw.
  void CheckFile();
  void WriteBack(SaveChange change, const std::optional<FileIdentity>& now);

  std::filesystem::path _file;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
  std::optional<SaveFile> _save;
  SaveFolder* _folder = nullptr;
  // The file that is open, as it was at the last check.
  FileIdentity _held;
  // What the cache holds, made to hold every page of the file.
  std::uintmax_t _cacheBytes = 0;
  // Why a save cut short can never be written back whole; each later change throws it.
  std::string _neverWrittenBack;
  // Why the save could not be written back at the last check; empty when the path names the open file.
  std::string _notWrittenBack;
  std::mutex _noticeMutex;
  std::string _notice;
  std::mutex _queueMutex;
  std::condition_variable _turnEnded;
  std::uint64_t _nextTicket = 0;
  std::uint64_t _nowServing = 0;
};

}  // namespace backend
