/*
 * Derives the test folders from the location of the running program, not from the working
 * directory, and makes temporary folders with unique names.
 */
#include "tests/support/common/TestFolders.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Files.h"

namespace support {

std::string BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string SourceFolder() {
  // From /src/build/release, the two steps up give /src/build and then /src.
  return engine::Path::Folder(engine::Path::Folder(BuildFolder()));
}

std::string ScreenshotPath(const std::string& name) {
  const std::string folder = SourceFolder() + "/build/screenshots";
  engine::Files::MakeFolders(folder);
  return folder + "/" + name + ".png";
}

TemporaryFolder::TemporaryFolder() : _path(std::filesystem::temp_directory_path() / "fernhollow-XXXXXX") {
  // mkdtemp overwrites the six X in place, so _path then holds the real name.
  if (!mkdtemp(_path.data())) throw std::runtime_error("cannot make " + _path);
}

TemporaryFolder::~TemporaryFolder() {
  engine::Files::Delete(_path);
}

}  // namespace support
