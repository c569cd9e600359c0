// Whole files and "/"-separated paths. Bytes travel as `std::string`. Nothing here throws; safe from any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
 public:
  static bool Exists(const std::string& path);
  static bool FolderExists(const std::string& path);
  static std::optional<std::string> Read(const std::string& path);
  // Whether a write waits until the disk holds it. Only what can be made again, such as packed content, may skip that.
  enum class Sync { Disk, Skip };

  // Makes the folder, and replaces the file in one step: a crash leaves the old content or the new. With `Sync::Disk`
  // so does a power cut, and after a true result it leaves the new. After a false one, errno says why.
  static bool Write(const std::string& path, std::string_view bytes, Sync sync = Sync::Disk);
  // Whole or not at all: what a full disk takes only in part is cut off again, so the file ends where it did.
  static bool Append(const std::string& path, std::string_view bytes);
  // The same, for a file that is held open with O_APPEND.
  static bool AppendWhole(int file, std::string_view bytes);
  static bool MakeFolders(const std::string& path);
  // The folder that the program keeps its own files in. Once it is gone, as when it was moved away while the program
  // runs, no write makes it again, nor anything in it, so that nothing appears at its old name; MakeFolders is false.
  static void KeepOwnFolder(const std::string& folder);
  static bool Rename(const std::string& from, const std::string& to);
  // Where a file that was found damaged is set aside as it was: the first free name "<stem>.damaged-<n><extension>"
  // beside it, n counting from 1, so that a file damaged again does not take the place of the first.
  static std::string SetAsideName(const std::string& path);
  // Deletes a file, or a folder with all that is in it.
  static bool Delete(const std::string& path);
  // The bytes that this user may still write on the disk that holds the path, or the nearest folder above it that
  // exists; none when even that cannot be told.
  static std::optional<uint64_t> FreeSpace(const std::string& path);
  // Every file at any depth, relative to the folder, sorted.
  static std::vector<std::string> List(const std::string& folder);
};

// For "a/b/c.txt": folder "a/b", file name "c.txt", stem "c", extension ".txt".
class Path {
 public:
  static std::string Folder(std::string_view path);
  static std::string FileName(std::string_view path);
  static std::string Stem(std::string_view path);
  static std::string Extension(std::string_view path);
  static std::string WithoutExtension(std::string_view path);
  static std::string Join(std::string_view folder, std::string_view name);
  // Whether a name from outside stays below the folder that it is joined to.
  static bool StaysInside(std::string_view name);
};

}  // namespace engine
