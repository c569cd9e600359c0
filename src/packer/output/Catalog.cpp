/*
 * Takes in products, fills in what follows from their bytes, and keeps a key or an asset from
 * being claimed twice. Add digests a product and opens it if it is a bundle, Insert stores it, and
 * the asset index then points at the stored copy for FindAsset.
 */
#include "packer/output/Catalog.h"

#include <algorithm>
#include <cstring>

#include "engine/assets/AssetTypes.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace packer {
namespace {

constexpr size_t kVersionHexDigits = 7;

bool IsBundle(Listing listing) {
  return listing == Listing::MapBundle || listing == Listing::Texture || listing == Listing::Atlas ||
         listing == Listing::Bundle;
}

// Paths end up in file names, addresses and lists as they are.
void CheckPath(const std::string& path, const Location& where) {
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || std::strchr("/._-@", c); };
  if (!std::ranges::all_of(path, isPlain) || !engine::Path::StaysInside(path)) {
    where.Fail("\"{}\" is not a plain path of letters, digits and . _ -", path);
  }
}

}  // namespace

// Seven hex digits are 28 bits, so the result fits an int and runs from 1 to 268435456: a digest
// that starts with 000000a gives 11. The digest must be filled in first, as std::stoi throws on an
// empty text.
int Product::Version() const {
  return 1 + std::stoi(md5.substr(0, kVersionHexDigits), nullptr, 16);
}

void Catalog::Add(Product product) {
  CheckPath(product.key, product.where);
  product.md5 = engine::Md5Hex(product.bytes);
  if (IsBundle(product.listing)) {
    const auto bundle = engine::BundleReader::Open(product.bytes);
    if (!bundle) product.where.Fail("the bundle cannot be read back");
    product.dependencies = bundle->Dependencies();
    product.entries = bundle->Entries();
  }
  // Insert takes the same lock, which is not recursive, so it has to return before the lock below.
  // Its reference stays good while other threads add, because a std::map does not move its
  // elements.
  const Product& added = Insert(std::move(product));

  const std::lock_guard lock(_mutex);
  for (const engine::BundleEntry& entry : added.entries) {
    CheckPath(entry.path, added.where);
    const std::type_index type = engine::ClassOf(entry.kind);
    // Case does not count, so Icons/A and icons/a clash, but one path may stand for assets of two
    // classes.
    const auto [holder, isNew] = _bundleOfAsset.emplace(std::pair(engine::ToLower(entry.path), type), &added);
    if (!isNew) added.where.Fail("\"{}\" is also made by {}", entry.path, holder->second->where.Describe());
  }
}

void Catalog::AddVariant(const Product& original, std::string key) {
  Product variant = original;
  variant.key = std::move(key);
  // Without entries, the variant does not list the same sprites a second time.
  variant.entries.clear();
  Insert(std::move(variant));
}

const Product& Catalog::Insert(Product product) {
  const std::lock_guard lock(_mutex);
  if (const auto taken = _products.find(product.key); taken != _products.end()) {
    product.where.Fail("\"{}\" is also made by {}", product.key, taken->second.where.Describe());
  }
  const std::string key = product.key;
  return _products.emplace(key, std::move(product)).first->second;
}

const Product* Catalog::FindAsset(const std::type_info& type, std::string_view path) const {
  const auto found = _bundleOfAsset.find({engine::ToLower(path), type});
  return found == _bundleOfAsset.end() ? nullptr : found->second;
}

}  // namespace packer
