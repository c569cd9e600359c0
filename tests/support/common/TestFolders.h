// Where a test finds its inputs and may leave its outputs.
#pragma once

#include <string>

namespace support {

// The folder of the running test program, such as build/release.
std::string BuildFolder();
std::string SourceFolder();
// build/screenshots/<name>.png
std::string ScreenshotPath(const std::string& name);

// An empty folder that is deleted with this object.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace support
