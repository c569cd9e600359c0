#include "backend/WriteSeam.h"

#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <utility>

namespace backend {
namespace {

constexpr const char* kName = "fernhollow";

// The errno that this thread's writes fail with; 0 while they go through.
thread_local int failingWith = 0;
// The errno of the last read, write or sync of this thread that the disk refused.
thread_local int lastRefusal = 0;
// The file whose reads this thread notes, and where.
thread_local const sqlite3_file* notedFile = nullptr;
thread_local std::vector<std::int64_t>* notedOffsets = nullptr;
// The file whose reads this thread answers from bytes of its owner's, and those bytes.
thread_local const sqlite3_file* servedFile = nullptr;
thread_local const std::string* servedBytes = nullptr;
// The file whose writes this thread puts to its owner first, and what asks them.
thread_local const sqlite3_file* askedFile = nullptr;
thread_local const WriteSeam::WritesAsked::MayWrite* askedMayWrite = nullptr;
thread_local const WriteSeam::WritesAsked::Written* askedWritten = nullptr;
// How long every sync waits, for a test of a disk slow to make writes hold.
std::atomic<int> syncWaitMs = 0;
// The file whose writes this thread copies, every database's own file when none is named, and where to.
thread_local const sqlite3_file* copiedFile = nullptr;
thread_local std::string* copiedInto = nullptr;

// The layer below keeps the errno of a refusal for itself, and the database does not ask for it after every kind of
// failure, so it is noted here, at the call that failed.
int Noted(int result) {
  const int primary = result & 0xff;
  if ((primary == SQLITE_IOERR && result != SQLITE_IOERR_SHORT_READ) || primary == SQLITE_FULL) lastRefusal = errno;
  return result;
}

// A file of this layer. The one of the layer below lies right behind it, in the space that the layer's file size asks
// for.
struct LayerFile {
  sqlite3_file base;
  // For a database's own file, the size that its own writes left it at; -1 for its log and the log's index.
  sqlite3_int64 sizeLeft;
};

LayerFile& Layer(sqlite3_file* file) {
  return *reinterpret_cast<LayerFile*>(file);
}

sqlite3_file* Below(sqlite3_file* file) {
  return &(reinterpret_cast<LayerFile*>(file) + 1)->base;
}

const sqlite3_io_methods& MethodsBelow(sqlite3_file* file) {
  return *Below(file)->pMethods;
}

bool IsCopied(sqlite3_file* file) {
  return copiedInto && (file == copiedFile || (!copiedFile && Layer(file).sizeLeft >= 0));
}

int Close(sqlite3_file* file) {
  return MethodsBelow(file).xClose(Below(file));
}

// As the layer below reads past the end of a file: what is not there reads as zeros.
int ReadServed(void* bytes, int count, sqlite3_int64 offset) {
  const std::string& from = *servedBytes;
  const size_t at = std::min(static_cast<size_t>(offset), from.size());
  const size_t reaching = std::min(static_cast<size_t>(count), from.size() - at);
  std::memcpy(bytes, from.data() + at, reaching);
  if (reaching == static_cast<size_t>(count)) return SQLITE_OK;
  std::memset(static_cast<char*>(bytes) + reaching, 0, static_cast<size_t>(count) - reaching);
  return SQLITE_IOERR_SHORT_READ;
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
  if (file == notedFile) notedOffsets->push_back(offset);
  if (file == servedFile) return ReadServed(bytes, count, offset);
  return Noted(MethodsBelow(file).xRead(Below(file), bytes, count, offset));
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  if (failingWith != 0) {
    lastRefusal = failingWith;
    return failingWith == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  if (file == askedFile && !(*askedMayWrite)(offset, count)) return SQLITE_IOERR_WRITE;
  const int result = Noted(MethodsBelow(file).xWrite(Below(file), bytes, count, offset));
  if (result == SQLITE_OK && IsCopied(file)) {
    const auto end = static_cast<size_t>(offset + count);
    if (copiedInto->size() < end) copiedInto->resize(end, '\0');
    copiedInto->replace(static_cast<size_t>(offset), static_cast<size_t>(count), static_cast<const char*>(bytes),
                        static_cast<size_t>(count));
  }
  LayerFile& layer = Layer(file);
  if (result == SQLITE_OK && layer.sizeLeft >= 0) layer.sizeLeft = std::max(layer.sizeLeft, offset + count);
  if (result == SQLITE_OK && file == askedFile && askedWritten) (*askedWritten)();
  return result;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  const int result = Noted(MethodsBelow(file).xTruncate(Below(file), size));
  if (result == SQLITE_OK && IsCopied(file)) copiedInto->resize(static_cast<size_t>(size), '\0');
  LayerFile& layer = Layer(file);
  if (result == SQLITE_OK && layer.sizeLeft >= 0) layer.sizeLeft = size;
  return result;
}

int Sync(sqlite3_file* file, int flags) {
  if (const int wait = syncWaitMs.load(); wait > 0) std::this_thread::sleep_for(std::chrono::milliseconds(wait));
  return Noted(MethodsBelow(file).xSync(Below(file), flags));
}

// A database whose log is empty takes its size from its file at the start of every read. Another program that cuts the
// file short would then cut what the database holds in memory too, and nothing of the pages that went could be read
// or written back: every page past the cut would be no page, and every read fail as a damaged file. So a database's
// own file is told to it as no shorter than its own writes left it, as its log tells it when it holds something; the
// pages that the cut took are the ones that it holds, and the owner of the file finds the cut by looking at it.
int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  const int result = MethodsBelow(file).xFileSize(Below(file), size);
  if (result == SQLITE_OK) *size = std::max(*size, Layer(file).sizeLeft);
  return result;
}

int Lock(sqlite3_file* file, int level) {
  return MethodsBelow(file).xLock(Below(file), level);
}

int Unlock(sqlite3_file* file, int level) {
  return MethodsBelow(file).xUnlock(Below(file), level);
}

int CheckReservedLock(sqlite3_file* file, int* isReserved) {
  return MethodsBelow(file).xCheckReservedLock(Below(file), isReserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument) {
  return MethodsBelow(file).xFileControl(Below(file), operation, argument);
}

int SectorSize(sqlite3_file* file) {
  return MethodsBelow(file).xSectorSize(Below(file));
}

int DeviceCharacteristics(sqlite3_file* file) {
  return MethodsBelow(file).xDeviceCharacteristics(Below(file));
}

int ShmMap(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
  return MethodsBelow(file).xShmMap(Below(file), region, size, extend, memory);
}

int ShmLock(sqlite3_file* file, int offset, int count, int flags) {
  return MethodsBelow(file).xShmLock(Below(file), offset, count, flags);
}

void ShmBarrier(sqlite3_file* file) {
  MethodsBelow(file).xShmBarrier(Below(file));
}

int ShmUnmap(sqlite3_file* file, int deletes) {
  return MethodsBelow(file).xShmUnmap(Below(file), deletes);
}

int Fetch(sqlite3_file* file, sqlite3_int64 offset, int count, void** memory) {
  return MethodsBelow(file).xFetch(Below(file), offset, count, memory);
}

int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* memory) {
  return MethodsBelow(file).xUnfetch(Below(file), offset, memory);
}

// The layer below gives every file of a database in write-ahead mode the third version of these.
constexpr sqlite3_io_methods kMethods = {
    .iVersion = 3,
    .xClose = Close,
    .xRead = Read,
    .xWrite = Write,
    .xTruncate = Truncate,
    .xSync = Sync,
    .xFileSize = FileSize,
    .xLock = Lock,
    .xUnlock = Unlock,
    .xCheckReservedLock = CheckReservedLock,
    .xFileControl = FileControl,
    .xSectorSize = SectorSize,
    .xDeviceCharacteristics = DeviceCharacteristics,
    .xShmMap = ShmMap,
    .xShmLock = ShmLock,
    .xShmBarrier = ShmBarrier,
    .xShmUnmap = ShmUnmap,
    .xFetch = Fetch,
    .xUnfetch = Unfetch,
};

int Open(sqlite3_vfs* layer, sqlite3_filename name, sqlite3_file* file, int flags, int* flagsOut) {
  auto* below = static_cast<sqlite3_vfs*>(layer->pAppData);
  const int result = below->xOpen(below, name, Below(file), flags, flagsOut);
  // The database closes a file whose methods are set, even when opening it failed.
  file->pMethods = Below(file)->pMethods ? &kMethods : nullptr;
  Layer(file).sizeLeft = -1;
  if (result == SQLITE_OK && (flags & SQLITE_OPEN_MAIN_DB) != 0 &&
      MethodsBelow(file).xFileSize(Below(file), &Layer(file).sizeLeft) != SQLITE_OK) {
    Layer(file).sizeLeft = 0;
  }
  return result;
}

sqlite3_vfs* Register() {
  static sqlite3_vfs layer = [] {
    sqlite3_initialize();
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    sqlite3_vfs own = *below;
    own.szOsFile = static_cast<int>(sizeof(LayerFile)) + below->szOsFile;
    own.pNext = nullptr;
    own.zName = kName;
    own.pAppData = below;
    own.xOpen = Open;
    return own;
  }();
  static const int registered = sqlite3_vfs_register(&layer, /*makeDflt=*/0);
  (void)registered;
  return &layer;
}

}  // namespace

const char* WriteSeam::Name() {
  return Register()->zName;
}

std::int64_t WriteSeam::SizeOnDisk(sqlite3_file* file) {
  sqlite3_int64 size = 0;
  return MethodsBelow(file).xFileSize(Below(file), &size) == SQLITE_OK ? size : -1;
}

int WriteSeam::TakeRefusal() {
  return std::exchange(lastRefusal, 0);
}

WriteSeam::FailingWrites::FailingWrites(int error) : _outer(failingWith) {
  failingWith = error;
}

WriteSeam::FailingWrites::~FailingWrites() {
  failingWith = _outer;
}

WriteSeam::ReadsNoted::ReadsNoted(const sqlite3_file* file) : _outerFile(notedFile), _outerOffsets(notedOffsets) {
  notedFile = file;
  notedOffsets = &_offsets;
}

WriteSeam::SlowSyncs::SlowSyncs(std::chrono::milliseconds wait) {
  syncWaitMs = static_cast<int>(wait.count());
}

WriteSeam::SlowSyncs::~SlowSyncs() {
  syncWaitMs = 0;
}

WriteSeam::ReadsFrom::ReadsFrom(const sqlite3_file* file, const std::string& bytes)
    : _outerFile(servedFile), _outerBytes(servedBytes) {
  servedFile = file;
  servedBytes = &bytes;
}

WriteSeam::ReadsFrom::~ReadsFrom() {
  servedFile = _outerFile;
  servedBytes = _outerBytes;
}

WriteSeam::WritesAsked::WritesAsked(const sqlite3_file* file, const MayWrite& mayWrite, const Written* written)
    : _outerFile(askedFile), _outerMayWrite(askedMayWrite), _outerWritten(askedWritten) {
  askedFile = file;
  askedMayWrite = &mayWrite;
  askedWritten = written;
}

WriteSeam::WritesAsked::~WritesAsked() {
  askedFile = _outerFile;
  askedMayWrite = _outerMayWrite;
  askedWritten = _outerWritten;
}

WriteSeam::WritesCopied::WritesCopied(const sqlite3_file* file, std::string& bytes)
    : _outerFile(copiedFile), _outerBytes(copiedInto) {
  copiedFile = file;
  copiedInto = &bytes;
}

WriteSeam::WritesCopied::~WritesCopied() {
  copiedFile = _outerFile;
  copiedInto = _outerBytes;
}

WriteSeam::ReadsNoted::~ReadsNoted() {
  notedFile = _outerFile;
  notedOffsets = _outerOffsets;
}

}  // namespace backend
