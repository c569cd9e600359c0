// Keeps a folder to one program at a time: a second that asks for it while the first holds it is told no. The lock
// goes with the object, or with the program however it ends.
#pragma once

#include <optional>
#include <string>

namespace engine {

class FolderLock {
 public:
  // Nothing when another program holds the folder. Throws std::runtime_error when the folder cannot be opened.
  static std::optional<FolderLock> Take(const std::string& folder);

  // The program that holds the folder, such as "fernhollow-backend (process 4711)", when the system says which.
  static std::optional<std::string> Holder(const std::string& folder);

  // Whether `folder` still names the folder that this lock holds: one removed and made again is another folder, which
  // no lock holds until it is taken anew.
  bool Holds(const std::string& folder) const;

  // Where the folder that this lock holds is now: another path once it has been moved or renamed, nothing once it has
  // been removed.
  std::optional<std::string> Where() const;

  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(int descriptor) : _descriptor(descriptor) {}

  int _descriptor = -1;
};

}  // namespace engine
