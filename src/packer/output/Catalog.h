#pragma once

#include <map>
#include <mutex>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/BundleFile.h"
#include "packer/source/Problems.h"

namespace packer {

// How the game learns of a file.
enum class Listing {
  Configuration,  // server list: read during the boot
  Map,            // server list: a map or its object list
  MapBundle,      // object list: fetched with the maps that need it
  Texture,        // resource list, as are the next three
  Atlas,
  Bundle,
  Text,
  PackageOnly,  // in no list
};

// One file of the output.
struct Product {
  Location where;
  std::string key;
  Listing listing = Listing::Bundle;
  std::string bytes;

  // Filled in by the catalog.
  std::string md5;
  std::vector<std::string> dependencies;
  std::vector<engine::BundleEntry> entries;

  // Follows from the bytes, since the game trusts a cached file by its name.
  int Version() const;
};

// Everything that a run has made so far. Any thread may add to it; it is read between the steps that do.
class Catalog {
 public:
  // Fails when the key, or the path of one of a bundle's assets, is taken.
  void Add(Product product);

  // Publishes a bundle under a second key. Its assets are still found in the original.
  void AddVariant(const Product& original, std::string key);

  const std::map<std::string, Product>& Products() const { return _products; }
  bool Has(const std::string& key) const { return _products.contains(key); }

  // The bundle that holds the asset of that class, or null.
  const Product* FindAsset(const std::type_info& type, std::string_view path) const;

 private:
  const Product& Insert(Product product);

  std::mutex _mutex;
  std::map<std::string, Product> _products;
  std::map<std::pair<std::string, std::type_index>, const Product*> _bundleOfAsset;
};

}  // namespace packer
