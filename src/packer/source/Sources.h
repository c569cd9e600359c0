#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "packer/source/Words.h"
#include "packer/source/XmlSource.h"

namespace packer {

// The content folder. Files are named relative to it.
class Sources {
 public:
  explicit Sources(std::string folder);

  const std::string& Folder() const { return _folder; }
  bool Has(const std::string& file) const;

  // The files at any depth below a folder, sorted, without those whose name starts with "_".
  std::vector<std::string> List(std::string_view folder, std::string_view extension) const;
  // The same with those files too.
  std::vector<std::string> ListAll(std::string_view folder, std::string_view extension = {}) const;

  std::string Read(const std::string& file) const;
  XmlSource ReadXml(const std::string& file) const { return {file, Read(file)}; }
  std::vector<SourceLine> ReadLines(const std::string& file) const { return SplitLines(Read(file), file); }

  // Changes whenever a file is added, removed or written.
  std::string Stamp() const;

 private:
  std::string _folder;
  std::vector<std::string> _files;
};

// "art/UI/common/Coin.svg" gives "ui/common/coin": without the top folder and the extension, in lower case.
std::string ToAssetPath(std::string_view file);

// The size and the time of a file.
std::string StampOf(const std::string& path);

}  // namespace packer
