// The layer between the database and its files. It passes everything through, except that a test can make the writes
// of one thread fail as they do on a disk that is full, to see what the services make of a real full disk.
#pragma once

namespace backend {

class WriteSeam {
 public:
  // The name to open a database with.
  static const char* Name();

  // While one lives, every write that this thread makes to a file of a database fails with SQLITE_FULL, as the kernel's
  // ENOSPC comes to the database.
  class FullDisk {
   public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
  };
};

}  // namespace backend
