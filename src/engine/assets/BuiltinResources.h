#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/base/Asset.h"

namespace engine {

class Bundle;

// The assets of the package, loaded at once and by path, without any list from a server.
class BuiltinResources {
 public:
  // In the packaged folder: for each asset a line break, its lower-case path, a tab and the key of its bundle.
  static constexpr std::string_view kIndexFile = "builtin.t";

  // The path may have any case and any extension. Empty when the package has no such asset.
  template <class T>
  static Ref<T> Load(std::string_view path) {
    return Load(typeid(T), path).template As<T>();
  }

  // For `Asset` itself: the template of that path, or else its sprite, or else whatever has it.
  static Ref<Asset> Load(const std::type_info& type, std::string_view path);

  // Lets go of an asset and of those that came with it. Whoever still holds one can go on using it.
  static void Unload(const Asset& asset);

  // Empty when the package has no such bundle.
  static Ref<Bundle> OpenBundle(const std::string& key);
};

}  // namespace engine
