#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace packer {

// Keeps what is slow to make under a digest of its recipe: a text that holds everything the product depends on,
// starting with the revision of the code that makes it. Any number of threads and packers may share one folder.
class ProductCache {
 public:
  explicit ProductCache(std::string folder) : _folder(std::move(folder)) {}

  std::optional<std::string> Find(std::string_view recipe) const;
  std::string FindOrMake(std::string_view recipe, const std::function<std::string()>& make) const;

 private:
  std::string FileOf(std::string_view recipe) const;

  std::string _folder;
};

}  // namespace packer
