// The backend's SQLite database, on one connection. Values reach a statement only as bound parameters. It knows
// nothing of the save that its file is: whoever keeps that file is told at every turn, through a Keeper, and gives the
// words for a write that the disk refused.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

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

  // The player's words for a file of the database that the disk refused with `error`, an errno, as the disk that the
  // backend is given answers for it.
  using RefusalWords = std::function<std::string(const std::filesystem::path& file, int error)>;
  Rows(sqlite3* connection, const char* sql, RefusalWords refusalWords);
  void Bind(std::int64_t value);
  void Bind(std::string_view value);

  std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement;
  RefusalWords _refusalWords;
  int _boundCount = 0;
};

// A write that the disk or the database's files refused: a full disk, one that fails or can only be read, a file that
// may not be written; or a change that the keeper holds back. Nothing of the work that it was part of is kept, and the
// same work may succeed once the fault is gone, unless it is one that lasts until the program starts again. Its words
// are the database's refusal words, or the keeper's.
class SaveNotWritten : public std::runtime_error {
 public:
  explicit SaveNotWritten(const std::string& words, bool isUntilRestart = false, int error = 0)
      : std::runtime_error(words), _isUntilRestart(isUntilRestart), _error(error) {}

  // Nothing more can be saved until the program starts again, whatever is done meanwhile: the words say what to do.
  bool IsUntilRestart() const { return _isUntilRestart; }
  // The errno with which the disk or a file of the database refused the write; 0 for a change that the keeper held
  // back.
  int Error() const { return _error; }

 private:
  bool _isUntilRestart = false;
  int _error = 0;
};

// Failures throw std::runtime_error, or SaveNotWritten. Statements are run only inside Atomically, which is also the
// lock, or by a Keeper in its turn.
class Database {
 public:
  // The words for a write to `file` that the disk refused with `error`, an errno.
  using RefusalWords = Rows::RefusalWords;

  // Whoever keeps the database's file, told inside each turn: before a transaction begins, after it commits, and in
  // a turn of its own that it asks for with Alone.
  class Keeper {
   public:
    // What it cannot put right, it keeps for WhyNoChange.
    virtual void Check() = 0;
    // Why a transaction that changed something may not commit now: every such transaction throws SaveNotWritten with
    // these words, and one that only reads is answered from what the database holds. Empty when it may.
    virtual std::string WhyNoChange() const = 0;
    // Whether that lasts until the program starts again.
    virtual bool IsNoChangeUntilRestart() const { return false; }
    // A transaction that changed something has committed.
    virtual void Committed() {}
    // A page has just been written into the file, where `isFileAsLeft` had let it go just before.
    virtual void PageWritten() {}

   protected:
    ~Keeper() = default;
  };

  // Opens the file, made when missing, and makes the backend's tables in it. A write that the disk refuses is told in
  // `refusalWords`, or in the system's own words without them.
  explicit Database(const std::filesystem::path& file, RefusalWords refusalWords = nullptr);

  // From now on `keeper`, which outlives the database, is told at every turn, and the log is written into the file
  // only when the keeper asks for it.
  void KeepWith(Keeper& keeper);
  // From now on a write that the disk refuses is told in `refusalWords`, such as once a start that opened the file
  // with its own words plays.
  void TellRefusalsWith(RefusalWords refusalWords);

  // Runs `work` alone, as Atomically does, but in no transaction: for a keeper that checks while no request comes.
  template <typename Work>
  void Alone(Work&& work) {
    const Turn turn(*this);
    work();
  }

  // For a keeper, inside a turn. The connection, for a copy of the whole database to be written from it.
  sqlite3* Connection() { return _connection.get(); }
  // Statements without values, such as pragmas, every row of them.
  void RunScript(const char* sql);
  // Opens the file that is open again, under `file`, the name that it has now: its own, or the one that a move of its
  // folder gave it. What the log holds must be in the file first, as WriteWholeLogIn leaves it, and the log is kept
  // beside it as it is. The file open now is let go only once the one under `file` is open and has the same bytes:
  // false, with nothing let go, when no file can be opened there or the one there is another; SaveNotWritten, with
  // nothing let go, while that file may not be written.
  bool OpenAgain(const std::filesystem::path& file);
  // Lets the file go, keeping its log as it is beside it, and opens the file written in its place, whose bytes were
  // `written`, then runs `hold`, which reads it, as into memory. False, keeping the file open as it was, when the file
  // there no longer has those bytes by then, as when another program cut it short or wrote into it just after it was
  // put there: what was read from it would be that program's. Throws, keeping the file open as it was, when no file
  // can be opened there or it cannot be read for another reason.
  bool OpenWrittenBack(const std::string& written, const std::function<void()>& hold);
  // On the way out, the log is kept beside the file as it is, not written into it.
  void KeepLogOnClose();
  // For a keeper, inside a turn. The pages that the log holds since it was last written into the file.
  int LogPages() const { return _logPages; }
  // For a keeper, inside a turn. Writes what it can of the log into the file, waiting for nobody; what it cannot stays
  // in the log. Before each page, `isFileAsLeft` is asked as CopyLogIn asks it, and once it is not, nothing more is
  // written.
  using FileAsLeft = std::function<bool(std::int64_t offset, std::int64_t count)>;
  void WriteLogIn(const FileAsLeft& isFileAsLeft);
  // For a keeper, inside a turn. Copies every page that the log took since the last copy into the file, where it
  // stands beside the log's own: the log still holds them, reads still come from it, and it is written in as before,
  // but a log that no name reaches any more takes nothing with it at a kill. What the disk refuses is copied at the
  // next call. Nothing waits for the disk: a power cut leaves the log, which holds them. Before each page, the keeper
  // is asked, through `isFileAsLeft`, whether the file still holds what the database's own writes left in it there,
  // `count` bytes from `offset`: once it does not, as when another program wrote into it meanwhile, nothing more is
  // copied over what that program wrote, and the rest stays in the log.
  void CopyLogIn(const FileAsLeft& isFileAsLeft);
  // For a keeper, inside a turn. The size of the file that the database has open, as it is on the disk now; nothing
  // when the disk cannot tell it.
  std::optional<std::int64_t> FileSize();
  // Whether every page that the log holds is copied into the file, or written in.
  bool IsLogInFile() const { return _pagesCopied == _logPages; }
  // Writes all of the log into the file and empties it, or throws as a statement does. Before each page,
  // `isFileAsLeft` is asked as CopyLogIn asks it: false, with nothing more written and the log as it is, once the file
  // no longer holds what the database left there.
  bool WriteWholeLogIn(const FileAsLeft& isFileAsLeft);
  // The file that is open has the name `file` from now on, the one that a move of its folder gave it, though it is not
  // opened again there: for a file that another program wrote into, whose bytes are no longer the database's.
  void FollowName(const std::filesystem::path& file) { _file = file; }
  // The same for a log that no name reaches any more, which a kill would take with everything that it holds: its pages
  // are written into the file before anything waits for the disk, and the file is made to hold them after. While
  // another program reads the save, its pages are copied into the file, and SaveNotWritten tells that read, in the
  // refusal words for EBUSY. Before each page, `isFileAsLeft` is asked as CopyLogIn asks it: false, with nothing more
  // written and the log as it is, once the file no longer holds what the database left there.
  bool WriteDeletedLogIn(const FileAsLeft& isFileAsLeft);
  // For a keeper, inside a turn. Runs `work`, and gives the number of each page that it had the connection read from
  // the database's own file, not from its log, not having held it.
  std::set<std::int64_t> PagesReadFromFile(const std::function<void()>& work);
  // For a keeper, inside a turn. Runs `work`, having the connection read what it reads from the database's own file
  // from `bytes`, the file as the keeper knows it, instead.
  void ReadFileFrom(const std::string& bytes, const std::function<void()>& work);
  // For a keeper, inside a turn. Runs `work`, putting what it has the connection write into the database's own file
  // into `bytes` too, the file's bytes as they were before: they are then as the database's writes left the file, also
  // when `work` throws halfway.
  void CopyWritesInto(std::string& bytes, const std::function<void()>& work);
  // For a keeper, inside a turn. Up to `count` bytes from `offset` of the file that the database has open, as far as
  // it reaches, read through the database's own handle of it; nothing when it cannot be read. Another handle of that
  // file, opened and closed beside it, would end the locks by which other programs see that the backend holds it: a
  // tool that then finds the file free writes the log into it and removes the log.
  std::optional<std::string> FileBytes(std::int64_t offset, std::int64_t count);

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
    Rows rows(_connection.get(), sql, _refusalWords);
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

  using OwnedConnection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

  // A connection to `file` that has read nothing of it yet, and so opened neither its log nor the log's index; a
  // connection that failed to open is closed, never kept. Throws when it cannot be opened.
  static OwnedConnection Open(const std::filesystem::path& file, int flags);
  // Sets the connection up for play, which reads the file and opens its log and their index.
  void Settle();
  void CountLogPages();
  void NoteLogPages(int count);
  // False when it stopped at a page where the file no longer holds what the database left there.
  bool CopyLogPages(bool isWhileReadToo, const FileAsLeft& isFileAsLeft);
  [[noreturn]] void FailToWriteLogIn(int result);
  // Writes the log into the file whole, each write only once `isFileAsLeft` lets it. The database's result, and
  // whether a write was refused so.
  std::pair<int, bool> CheckpointAsked(const FileAsLeft& isFileAsLeft);
  void PageWritten();
  void Check();

  std::filesystem::path _file;
  RefusalWords _refusalWords;
  OwnedConnection _connection;
  Keeper* _keeper = nullptr;
  int _logPages = 0;
  // How many of those, from the first, CopyLogIn copied into the file, and the salts of the log that they came from.
  int _pagesCopied = 0;
  std::string _copiedLogSalts;
  std::mutex _queueMutex;
  std::condition_variable _turnEnded;
  std::uint64_t _nextTicket = 0;
  std::uint64_t _nowServing = 0;
};

}  // namespace backend
