/*
 * Writes the texts by which the game finds its files, all from products of the catalog. The two
 * bundle lists become products themselves, so AddBundleLists has to run after the last bundle is
 * added and before MakeServerList, which records them next to the maps. The catalog is walked in
 * key order, so the same products give the same lists.
 */
#include "packer/output/Lists.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/base/Text.h"

namespace packer {
namespace {

using engine::AssetKind;
using engine::Path;
using Json = nlohmann::json;

constexpr std::string_view kPlatform = "Android";

// The "t" of an entry in the server list, and in a bundle list.
constexpr int kConfigurationType = 1;
constexpr int kMapType = 2;
constexpr int kPlainBundleType = 1;
constexpr int kTextureType = 3;
constexpr int kAtlasType = 7;
constexpr int kTextType = 15;

bool IsInServerList(const Product& product) {
  return product.listing == Listing::Configuration || product.listing == Listing::Map;
}

int BundleType(Listing listing) {
  switch (listing) {
    case Listing::Texture: return kTextureType;
    case Listing::Atlas: return kAtlasType;
    case Listing::Text: return kTextType;
    default: return kPlainBundleType;
  }
}

// The two long lists are written straight as text: the catalog lets no key or path through that would need escaping.
std::string BundleEntry(const Product& product) {
  // Brings its own leading comma, so a bundle without dependencies has no "d" at all. Two
  // dependencies, a and b, give ,"d":["a","b"].
  const std::string dependencies =
      product.dependencies.empty() ? "" : fmt::format(R"(,"d":["{}"])", engine::Join(product.dependencies, "\",\""));
  return fmt::format(R"({{"p":"{}","t":{},"v":{},"md":"{}","fs":{}{}}})", product.key, BundleType(product.listing),
                     product.Version(), product.md5, product.bytes.size(), dependencies);
}

void AddSpriteEntries(const Product& product, std::vector<std::string>& sprites) {
  for (const engine::BundleEntry& entry : product.entries) {
    if (entry.kind != AssetKind::Sprite) continue;
    // The flag "a" is printed as a number: 0 for a sprite in a Texture bundle, 1 for one under
    // another listing.
    sprites.push_back(fmt::format(R"({{"k":"{}","fp":"{}","s":"{}","a":{:d}}})", entry.path, product.key,
                                  Path::FileName(entry.path), product.listing != Listing::Texture));
  }
}

}  // namespace

// The listing decides which list gets a bundle's entry, but the sprites of both sorts go to
// config/gameres.t. `mapObjects` is pasted in unparsed, so it must already be valid JSON.
void AddBundleLists(Catalog& catalog, const std::string& mapObjects) {
  std::vector<std::string> mapBundles;
  std::vector<std::string> resources;
  std::vector<std::string> sprites;
  for (const auto& [key, product] : catalog.Products()) {
    if (IsInServerList(product) || product.listing == Listing::PackageOnly) continue;

    (product.listing == Listing::MapBundle ? mapBundles : resources).push_back(BundleEntry(product));
    AddSpriteEntries(product, sprites);
  }
  catalog.Add({{},
               "config/abconfig.t",
               Listing::Configuration,
               fmt::format(R"({{"g":[{}],"t":{}}})", engine::Join(mapBundles, ","), mapObjects)});
  catalog.Add({{},
               "config/gameres.t",
               Listing::Configuration,
               fmt::format(R"({{"g":[{}],"t":[{}]}})", engine::Join(resources, ","), engine::Join(sprites, ","))});
}

std::string MakeServerList(const Catalog& catalog) {
  Json list = Json::array();
  for (const auto& [key, product] : catalog.Products()) {
    if (!IsInServerList(product)) continue;

    const bool isMap = product.listing == Listing::Map;
    list.push_back({{"t", isMap ? kMapType : kConfigurationType},
                    {"p", key},
                    {"v", product.Version()},
                    {"md5", product.md5},
                    {"fs", product.bytes.size()},
                    {"tag", ""},
                    {"akey", isMap ? Path::Stem(key) : ""}});
  }
  return list.dump(1);
}

std::string MakePackagedList(const std::vector<const Product*>& packaged) {
  // Starts as an object, so that a package without listed files gives {} and not null.
  Json list = Json::object();
  for (const Product* product : packaged) {
    if (product->listing != Listing::PackageOnly) list[product->key] = product->md5;
  }
  return list.dump();
}

std::string MakeBuiltinIndex(const std::vector<const Product*>& packaged) {
  std::string index;
  for (const Product* product : packaged) {
    std::string previous;
    for (const engine::BundleEntry& entry : product->entries) {
      // A bundle may hold one path as several kinds of asset, and neighbours with the same path
      // share a line: icons/a, icons/a, icons/b give two lines. The line break comes first, so the
      // index opens with an empty line.
      if (entry.path != previous) index += fmt::format("\n{}\t{}", engine::ToLower(entry.path), product->key);
      previous = entry.path;
    }
  }
  return index + '\n';
}

std::string DownloadPath(const Product& product, const std::string& cdnRoot) {
  // The version comes from the bytes, so new content is asked for under a new name: ui/a.ab at
  // version 11 becomes ui/a.ab.11. Only files outside the server list go below the CDN root and
  // platform.
  const std::string file = fmt::format("{}.{}", product.key, product.Version());
  return IsInServerList(product) ? file : fmt::format("{}/{}/{}", cdnRoot, kPlatform, file);
}

}  // namespace packer
