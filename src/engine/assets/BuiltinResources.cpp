/*
 * Finds packaged assets through a text index from path to bundle key, then asks the bundle named
 * there for the asset. Opened bundles stay in a map, which keeps them open until Unload drops them
 * or the packaged folder changes.
 */
#include "engine/assets/BuiltinResources.h"

#include <map>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/Bundle.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"

namespace engine {
namespace {

struct Package {
  std::string folder;
  std::string index;
  std::map<std::string, Ref<Bundle>> openBundles;
};

Package& CurrentPackage() {
  static Package package;
  const std::string& folder = Application::PackagedFolder();
  if (package.folder != folder) {
    package = {folder, Files::Read(Path::Join(folder, BuiltinResources::kIndexFile)).value_or("")};
  }
  return package;
}

Ref<Asset> LoadExactly(const std::type_info& type, const std::string& path) {
  const std::string& index = CurrentPackage().index;
  // The line break and the tab make only whole paths match: "ui/coin" finds neither "ui/coins" nor
  // "old/ui/coin".
  const std::string line = '\n' + path + '\t';
  // One path may be listed several times, so the search goes on until a bundle has it in the
  // wanted type.
  for (size_t start = index.find(line); start != index.npos; start = index.find(line, start)) {
    start += line.size();
    const Ref<Bundle> bundle = BuiltinResources::OpenBundle(index.substr(start, index.find('\n', start) - start));
    if (Ref<Asset> asset = bundle ? bundle->Find(type, path) : nullptr) return asset;
  }
  return nullptr;
}

}  // namespace

Ref<Asset> BuiltinResources::Load(const std::type_info& type, std::string_view path) {
  if (type != typeid(Asset)) return LoadExactly(type, ToLower(Path::WithoutExtension(path)));

  // The order of the enumeration decides which asset wins a shared path. ClassOf gives Asset for
  // none of these kinds, so the inner call does not come back here.
  for (int kind = 0; kind <= static_cast<int>(AssetKind::Mesh); ++kind) {
    if (Ref<Asset> asset = Load(ClassOf(static_cast<AssetKind>(kind)), path)) return asset;
  }
  return nullptr;
}

void BuiltinResources::Unload(const Asset& asset) {
  std::erase_if(CurrentPackage().openBundles, [&](const auto& open) { return open.second->HasExtracted(asset); });
}

Ref<Bundle> BuiltinResources::OpenBundle(const std::string& key) {
  Package& package = CurrentPackage();
  if (const auto open = package.openBundles.find(key); open != package.openBundles.end()) return open->second;

  const std::string file = Path::Join(package.folder, key);
  if (!Path::StaysInside(key) || !Files::Exists(file)) return nullptr;

  Ref<Bundle> bundle = Bundle::Open(file);
  if (bundle) {
    package.openBundles[key] = bundle;
  } else {
    // A failed bundle is not remembered, so the next request reads it again.
    Log::Error("Damaged bundle " + file);
  }
  return bundle;
}

}  // namespace engine
