#pragma once

#include "game/Prelude.h"
#include "game/resources/cache/CallBackParms.h"

namespace Tessel {

// How the map's views ask the object cache for a template. Paths have no extension.
class MapTemplates {
 public:
  // The model of a map object, which may have to be downloaded.
  static void LoadModel(const std::string& path, OnLoadOver onLoadOver, std::any parm = {});
  // An effect, which is built in when all resources are local.
  static void LoadEffect(const std::string& path, OnLoadOver onLoadOver, std::any parm, Node* user);
  // Loads an effect ahead, and keeps it loaded while `user` lives, so that a later `LoadEffect` calls back at once.
  static void KeepEffectLoaded(const std::string& path, Node& user);
  // Another instance of whatever the cache delivered, at its parent's origin. Empty when that is no template.
  static Handle<Node> Copy(const Ref<Object>& delivered, Node& parent);
  static void ResetPlacement(Node& instance);
};

}  // namespace Tessel
