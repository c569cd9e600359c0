#pragma once

#include <map>

#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace Tessel {

class IconData;

// Shows icons on images by their paths. Each bundle is loaded once and let go some time after its last image.
class IconManager {
 public:
  static IconManager& GetIns();

  // The image is hidden until the icon has loaded. With `isOrid` it takes the sprite's own size. An unknown path gives
  // the default icon and a logged error.
  void SetIcon(const std::string& path, Image* img, bool isOrid);
  // The image no longer keeps its bundle loaded, nor receives an icon that is still loading.
  void UnloadImage(const Image* image);

  void CheckUpdate();

 private:
  Node& Root();

  std::map<std::string, Ref<IconData>> AtlasMaps;
  Handle<Node> _root;
  float _lastTime = 0;
};

}  // namespace Tessel
