/*
 * Writes only the files whose bytes differ but remembers each path, so that DeleteUnwritten,
 * called after the last Write, can tell what is left over.
 */
#include "packer/output/OutputFolder.h"

#include <stdexcept>

#include "engine/base/Files.h"

namespace packer {

using engine::Files;
using engine::Path;

void OutputFolder::Write(const std::string& file, std::string_view bytes) {
  const std::string path = Path::Join(_folder, file);
  // Noted before the comparison, or an unchanged file would count as left over and be deleted.
  _written.insert(path);
  if (Files::Read(path) == bytes) return;

  if (!Files::Write(path, bytes, Files::Sync::Skip)) throw std::runtime_error("cannot write " + path);
  ++_changedFiles;
}

void OutputFolder::DeleteUnwritten(const std::string& subfolder) const {
  const std::string folder = Path::Join(_folder, subfolder);
  for (const std::string& file : Files::List(folder)) {
    const std::string path = Path::Join(folder, file);
    if (!_written.contains(path)) Files::Delete(path);
  }
}

}  // namespace packer
