#pragma once

#include <any>

#include "game/Prelude.h"

namespace Tessel {

// What the object cache hands to a caller when its load is over.
struct CallBackParms {
  std::string sourcePath;
  std::any parm;
  Ref<Object> loadObject;
  std::vector<Ref<Object>> loadObjects;
  bool isInstance = false;  // `loadObject` is a pooled node, not the loaded asset.
};

using OnLoadOver = Callback<void(const CallBackParms&)>;

}  // namespace Tessel
