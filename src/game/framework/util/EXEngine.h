#pragma once

#include "game/Prelude.h"

namespace engine {
class Texture;
}

namespace Tessel {

class EXEngine {
 public:
  // -1 when absent. An empty pointer matches nothing.
  template <class T>
  static int IndexOf(const std::vector<T>& elements, const T& value) {
    if constexpr (std::is_base_of_v<RefBase, T> || std::is_base_of_v<HandleBase, T>) {
      if (!value) return -1;
    }
    return engine::IndexOf(elements, value);
  }

  // Typed reading and writing through the general JSON library. `Json` is its document class, named by the caller so
  // that the library's header stays out of this one.
  template <class T, class Json>
  static T DeserializeObject(std::string_view text) {
    return Json::parse(text).template get<T>();
  }
  template <class Json, class T>
  static std::string SerializeObject(const T& object) {
    return Json(object).dump();
  }

  // Every texture of the engine is two-dimensional, so the result shares the source itself.
  static Ref<Texture> ToTexture2D(Ref<Texture> source) { return source; }
};

}  // namespace Tessel
