#include "backend/WriteSeam.h"

#include <sqlite3.h>

#include <cerrno>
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

// The layer below keeps the errno of a refusal for itself, and the database does not ask for it after every kind of
// failure, so it is noted here, at the call that failed.
int Noted(int result) {
  const int primary = result & 0xff;
  if ((primary == SQLITE_IOERR && result != SQLITE_IOERR_SHORT_READ) || primary == SQLITE_FULL) lastRefusal = errno;
  return result;
}

// The file of the layer below lies right behind ours, in the space that the layer's file size asks for.
sqlite3_file* Below(sqlite3_file* file) {
  return file + 1;
}

const sqlite3_io_methods& MethodsBelow(sqlite3_file* file) {
  return *Below(file)->pMethods;
}

int Close(sqlite3_file* file) {
  return MethodsBelow(file).xClose(Below(file));
}

int Read(sqlite3_file* file, void* bytes, int count, sqlite3_int64 offset) {
  if (file == notedFile) notedOffsets->push_back(offset);
  return Noted(MethodsBelow(file).xRead(Below(file), bytes, count, offset));
}

int Write(sqlite3_file* file, const void* bytes, int count, sqlite3_int64 offset) {
  if (failingWith != 0) {
    lastRefusal = failingWith;
    return failingWith == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE;
  }
  return Noted(MethodsBelow(file).xWrite(Below(file), bytes, count, offset));
}

int Truncate(sqlite3_file* file, sqlite3_int64 size) {
  return Noted(MethodsBelow(file).xTruncate(Below(file), size));
}

int Sync(sqlite3_file* file, int flags) {
  return Noted(MethodsBelow(file).xSync(Below(file), flags));
}

int FileSize(sqlite3_file* file, sqlite3_int64* size) {
  return MethodsBelow(file).xFileSize(Below(file), size);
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
  return result;
}

sqlite3_vfs* Register() {
  static sqlite3_vfs layer = [] {
    sqlite3_initialize();
    sqlite3_vfs* below = sqlite3_vfs_find(nullptr);
    sqlite3_vfs own = *below;
    own.szOsFile = static_cast<int>(sizeof(sqlite3_file)) + below->szOsFile;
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

WriteSeam::ReadsNoted::~ReadsNoted() {
  notedFile = _outerFile;
  notedOffsets = _outerOffsets;
}

}  // namespace backend
