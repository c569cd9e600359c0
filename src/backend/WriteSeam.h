// The layer between the database and its files. It passes everything through, noting the errno with which the disk
// refused a call, which the database does not keep, except that a database's own file is told to it as no shorter than
// its own writes left it, and that a test can make the writes
// of one thread fail as a disk that is full, failing or read-only fails them, to see what the services make of the real
// fault where the test cannot make it. Its owner can also follow what the database writes into a file.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct sqlite3_file;

namespace backend {

class WriteSeam {
 public:
  // The name to open a database with.
  static const char* Name();

  // The size of `file`, a file of a database opened with this layer, as it is on the disk now, which another program
  // may have cut shorter than the database is told; -1 when the disk cannot tell it.
  static std::int64_t SizeOnDisk(sqlite3_file* file);

  // The errno with which the disk last refused a read, write or sync of this thread, 0 for none; asking clears it.
  static int TakeRefusal();

  // While one lives, every write that this thread makes to a file of a database fails with `error`, an errno such as
  // ENOSPC, EIO or EROFS, as the layer below tells the database of it: SQLITE_FULL for ENOSPC, otherwise
  // SQLITE_IOERR_WRITE.
  class FailingWrites {
   public:
    explicit FailingWrites(int error);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;

   private:
    int _outer;
  };

  // While one lives, every sync of a file of a database, by any thread, takes `wait` longer, as on a disk that is slow
  // to make what was written hold.
  class SlowSyncs {
   public:
    explicit SlowSyncs(std::chrono::milliseconds wait);
    ~SlowSyncs();
    SlowSyncs(const SlowSyncs&) = delete;
    SlowSyncs& operator=(const SlowSyncs&) = delete;
  };

  // While one lives, the offset of every read that this thread makes from `file`, a file of a database opened with
  // this layer, is noted: the database reads a page that it does not hold whole, from where the page begins.
  class ReadsNoted {
   public:
    explicit ReadsNoted(const sqlite3_file* file);
    ~ReadsNoted();
    ReadsNoted(const ReadsNoted&) = delete;
    ReadsNoted& operator=(const ReadsNoted&) = delete;

    const std::vector<std::int64_t>& Offsets() const { return _offsets; }

   private:
    const sqlite3_file* _outerFile;
    std::vector<std::int64_t>* _outerOffsets;
    std::vector<std::int64_t> _offsets;
  };

  // While one lives, every read that this thread makes from `file`, a file of a database opened with this layer, is
  // answered from `bytes`, what its owner knows the file to hold, and not from the disk, where another program may be
  // writing just then. Past their end it reads as the disk does past the end of a file.
  class ReadsFrom {
   public:
    ReadsFrom(const sqlite3_file* file, const std::string& bytes);
    ~ReadsFrom();
    ReadsFrom(const ReadsFrom&) = delete;
    ReadsFrom& operator=(const ReadsFrom&) = delete;

   private:
    const sqlite3_file* _outerFile;
    const std::string* _outerBytes;
  };

  // While one lives, every write that this thread makes into `file`, a file of a database opened with this layer, is
  // first put to `mayWrite`, with its offset and its length in bytes: one that it refuses writes nothing, and fails as
  // a write that the disk refused. Each write made is then told to `written`, when there is one, once what WritesCopied
  // follows holds it too.
  class WritesAsked {
   public:
    using MayWrite = std::function<bool(std::int64_t offset, std::int64_t count)>;
    using Written = std::function<void()>;
    WritesAsked(const sqlite3_file* file, const MayWrite& mayWrite, const Written* written = nullptr);
    ~WritesAsked();
    WritesAsked(const WritesAsked&) = delete;
    WritesAsked& operator=(const WritesAsked&) = delete;

   private:
    const sqlite3_file* _outerFile;
    const MayWrite* _outerMayWrite;
    const Written* _outerWritten;
  };

  // While one lives, what this thread writes into `file`, a file of a database opened with this layer, is put into
  // `bytes` too, as the file's own writes and cuts change it, so that `bytes` goes on being what the file holds when
  // it held them before.
  class WritesCopied {
   public:
    WritesCopied(const sqlite3_file* file, std::string& bytes);
    // The same for the own file of every database that this thread writes into, as one does while it is opened.
    explicit WritesCopied(std::string& bytes) : WritesCopied(nullptr, bytes) {}
    ~WritesCopied();
    WritesCopied(const WritesCopied&) = delete;
    WritesCopied& operator=(const WritesCopied&) = delete;

   private:
    const sqlite3_file* _outerFile;
    std::string* _outerBytes;
  };
};

}  // namespace backend
