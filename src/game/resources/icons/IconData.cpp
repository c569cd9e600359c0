/*
 * Ties one icon bundle to the images that show it. Images register through AddImage and stay
 * disabled until OnSpriteAtlasLoaded brings the asset and shows them all. Once the load is over,
 * removing the last image starts a countdown, at whose end Update destroys the holder node.
 */
#include "game/resources/icons/IconData.h"

#include "engine/base/Clock.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/resources/cache/CallBackParms.h"

namespace Tessel {
namespace {

constexpr float UNLOAD_DELAY_TIME = 10;

}  // namespace

IconData::IconData(Node& root) : refGO(Node::Create("noName", &root)) {}

// A bundle that failed to load is over all the same, so that it is let go, and asked for again, once nothing shows it.
void IconData::OnSpriteAtlasLoaded(const CallBackParms& loaded) {
  MainAtlas = loaded.loadObject.As<SpriteAtlas>();
  mainSprite = loaded.loadObject.As<Sprite>();
  HasLoadOver = true;
  if (!MainAtlas && !mainSprite) return;

  refGO->SetName(loaded.loadObject.As<Asset>()->Name());
  for (const ImageData& image : refObjects) Show(image);
}

void IconData::AddImage(Image& img, bool isOrid, std::string spriteName) {
  refObjects.push_back({&img, isOrid, std::move(spriteName)});
  if (MainAtlas || mainSprite) {
    Show(refObjects.back());
  } else {
    img.SetEnabled(false);
  }
  Check2Unload();
}

void IconData::Show(const ImageData& image) const {
  if (!image.img) return;

  image.img->SetEnabled(true);
  // A single sprite serves every image alike; spName matters only when the bundle is an atlas.
  image.img->SetSprite(mainSprite ? mainSprite : MainAtlas->GetSprite(image.spName));
  if (image.isOrid) image.img->SetNativeSize();
}

void IconData::RemoveImage(const Image* img) {
  if (std::erase_if(refObjects, [img](const ImageData& image) { return image.img == img; }) > 0) Check2Unload();
}

void IconData::Check2Unload() {
  // No countdown runs during the load, so the entry outlives it. An image added later clears a
  // countdown already begun.
  if (HasLoadOver) startUnloadTime = refObjects.empty() ? std::optional(Clock::RealTime()) : std::nullopt;
}

bool IconData::Update(float now) {
  RemoveImage(nullptr);  // Those that have been destroyed.
  // If the last image left at 20 s, a pass at 30 s still keeps the bundle and a later one lets it
  // go.
  if (!startUnloadTime || now - *startUnloadTime <= UNLOAD_DELAY_TIME) return false;

  refGO->Destroy();
  return true;
}

}  // namespace Tessel
