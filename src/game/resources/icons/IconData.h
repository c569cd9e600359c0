#pragma once

#include <optional>

#include "game/Prelude.h"

namespace engine {
class Image;
class Sprite;
class SpriteAtlas;
}  // namespace engine

namespace Tessel {

struct CallBackParms;

// One loaded icon bundle, an atlas or a single sprite, and the images that show something from it.
class IconData : public Object {
 public:
  explicit IconData(Node& root);

  // The object cache keeps the bundle for as long as this node exists.
  Node& Holder() const { return *refGO; }
  void OnSpriteAtlasLoaded(const CallBackParms& loaded);

  // The image stays hidden until its sprite is there.
  void AddImage(Image& img, bool isOrid, std::string spriteName);
  void RemoveImage(const Image* img);

  // `now` is real time in seconds. True when the bundle has been unused for so long that it was let go.
  bool Update(float now);

 private:
  struct ImageData {
    Handle<Image> img;
    bool isOrid;
    std::string spName;
  };

  void Show(const ImageData& image) const;
  void Check2Unload();

  Ref<SpriteAtlas> MainAtlas;
  Ref<Sprite> mainSprite;
  std::vector<ImageData> refObjects;
  Handle<Node> refGO;
  bool HasLoadOver = false;  // The bundle's load is over, whether or not it brought anything.
  std::optional<float> startUnloadTime;
};

}  // namespace Tessel
