#pragma once

#include <set>
#include <string>
#include <string_view>

namespace packer {

// Brings a folder up to date file by file, each in one step. Throws when something cannot be written.
class OutputFolder {
 public:
  explicit OutputFolder(std::string folder) : _folder(std::move(folder)) {}

  // Leaves a file alone that already has these bytes.
  void Write(const std::string& file, std::string_view bytes);

  // Deletes what earlier runs left in a subfolder.
  void DeleteUnwritten(const std::string& subfolder) const;

  int ChangedFiles() const { return _changedFiles; }

 private:
  std::string _folder;
  std::set<std::string> _written;
  int _changedFiles = 0;
};

}  // namespace packer
