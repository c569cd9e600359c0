/*
 * Lists the content folder once, on construction, and answers later questions about names from
 * that list. Has and ListAll use binary search, so the list must be sorted. Read and Stamp go back
 * to the disk for contents, sizes and times, so a later edit shows in the stamp but a file added
 * later does not.
 */
#include "packer/source/Sources.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace packer {

using engine::Files;
using engine::Path;

Sources::Sources(std::string folder) : _folder(std::move(folder)), _files(Files::List(_folder)) {}

bool Sources::Has(const std::string& file) const {
  return std::ranges::binary_search(_files, file);
}

std::vector<std::string> Sources::List(std::string_view folder, std::string_view extension) const {
  std::vector<std::string> files = ListAll(folder, extension);
  std::erase_if(files, [](const std::string& file) { return Path::FileName(file).starts_with('_'); });
  return files;
}

std::vector<std::string> Sources::ListAll(std::string_view folder, std::string_view extension) const {
  const std::string prefix = std::string(folder) + '/';
  std::vector<std::string> files;
  // In sorted order the files below a folder stand together, so the first other name ends the
  // search. The slash in the prefix keeps "art2/a.svg" out of "art".
  for (auto file = std::ranges::lower_bound(_files, prefix); file != _files.end(); ++file) {
    if (!file->starts_with(prefix)) break;
    if (file->ends_with(extension)) files.push_back(*file);
  }
  return files;
}

std::string Sources::Read(const std::string& file) const {
  std::optional<std::string> text = Files::Read(Path::Join(_folder, file));
  if (!text) Location{file}.Fail("the file cannot be read");
  return std::move(*text);
}

std::string Sources::Stamp() const {
  std::string stamp;
  for (const std::string& file : _files) stamp += fmt::format("{} {}\n", file, StampOf(Path::Join(_folder, file)));
  return stamp;
}

std::string ToAssetPath(std::string_view file) {
  // Without a slash, find gives npos, and npos + 1 is 0, so the whole name is kept.
  return engine::ToLower(Path::WithoutExtension(file.substr(file.find('/') + 1)));
}

std::string StampOf(const std::string& path) {
  // With an error code, a missing file gives fixed values instead of an exception.
  std::error_code missing;
  return fmt::format("{} {}", std::filesystem::file_size(path, missing),
                     std::filesystem::last_write_time(path, missing).time_since_epoch().count());
}

}  // namespace packer
