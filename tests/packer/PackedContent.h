#pragma once

#include <map>
#include <string>

#include "engine/base/Files.h"
#include "packer/Packer.h"
#include "tests/support/common/TestFolders.h"

// A small content folder with one of everything, and the output that it is packed into.
class PackedContent {
 public:
  PackedContent();

  void Write(const std::string& file, const std::string& text) const;

  // Replaces a piece of a source file.
  void Edit(const std::string& file, const std::string& from, const std::string& to) const;

  packer::PackResult Pack() const { return packer::Pack(settings); }

  std::string OutputPath(const std::string& file) const { return engine::Path::Join(settings.outputFolder, file); }
  std::string Output(const std::string& file) const { return engine::Files::Read(OutputPath(file)).value(); }

  // The digest of every published file.
  std::map<std::string, std::string> Snapshot() const;

  const support::TemporaryFolder folder;
  packer::PackSettings settings{folder.Path() + "/content", folder.Path() + "/out", folder.Path() + "/cache"};
};
