#include "packer/output/ProductCache.h"

#include "engine/base/Digest.h"
#include "engine/base/Files.h"

namespace packer {
namespace {

// A file starts with the digest of its product, so one that was cut short or damaged is simply made again.
constexpr size_t kDigestLength = 32;

}  // namespace

std::optional<std::string> ProductCache::Find(std::string_view recipe) const {
  const std::optional<std::string> file = engine::Files::Read(FileOf(recipe));
  if (!file || file->size() < kDigestLength) return std::nullopt;

  std::string product = file->substr(kDigestLength);
  if (!file->starts_with(engine::Md5Hex(product))) return std::nullopt;
  return product;
}

std::string ProductCache::FindOrMake(std::string_view recipe, const std::function<std::string()>& make) const {
  if (std::optional<std::string> found = Find(recipe)) return std::move(*found);

  // A cache that cannot be written only costs time.
  std::string product = make();
  engine::Files::Write(FileOf(recipe), engine::Md5Hex(product) + product, engine::Files::Sync::Skip);
  return product;
}

std::string ProductCache::FileOf(std::string_view recipe) const {
  return engine::Path::Join(_folder, engine::Sha256Hex(recipe));
}

}  // namespace packer
