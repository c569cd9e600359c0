#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/base/Asset.h"

namespace engine {

class BundleReader;

// An open bundle file. Its assets are made when they are first asked for, and those of other bundles can refer to them
// for as long as it is open. It closes with its last `Ref`; assets that are held elsewhere outlive it.
class Bundle : public Object {
 public:
  // Opening a file that is open gives the same bundle. Empty when the file is missing or no bundle.
  static Ref<Bundle> Open(const std::string& file);
  static Ref<Bundle> AlreadyOpen(const std::string& file);
  static Ref<Bundle> FromBytes(std::string bytes, std::string file);

  Bundle(std::unique_ptr<BundleReader> reader, std::string file);
  ~Bundle() override;

  size_t EntryCount() const { return _slots.size(); }

  // The asset is named after the last part of its path. A damaged one gives a logged error and nothing.
  Ref<Asset> Extract(size_t entry);

  // Empty when the bundle has no asset of that class there. The case of the path does not matter.
  Ref<Asset> Find(const std::type_info& type, std::string_view path);

  bool HasExtracted(const Asset& asset) const;

  // Lets go of the assets of every open bundle that nothing but their bundle holds, also of those that only such
  // assets held. One that is asked for again is made anew.
  static void UnloadUnusedAssets();

 private:
  struct Slot {
    std::string lowerPath;
    Ref<Asset> asset;
    bool tried = false;
  };

  Ref<Asset> Make(size_t entry, std::string source);
  Ref<Asset> MakeSprite(std::string_view source);
  Ref<Asset> MakeAtlas(const std::string& tag);
  Ref<Asset> MakeShader(std::string_view source);
  Ref<Asset> MakeMaterial(std::string_view source);

  // True when it let go of any.
  bool UnloadUnused();

  // Looks among this bundle's own assets, then in its dependencies.
  Ref<Asset> Resolve(const std::type_info& type, std::string_view path);

  std::unique_ptr<BundleReader> _reader;
  std::string _file;
  std::vector<Slot> _slots;
};

}  // namespace engine
