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

IconData::IconData(Node& root) : _refGO(Node::Create("noName", &root)) {}

// A bundle that failed to load is over all the same, so that it is let go, and asked for again, once nothing shows it.
void IconData::OnSpriteAtlasLoaded(const CallBackParms& loaded) {
  _mainAtlas = loaded.loadObject.As<SpriteAtlas>();
  _mainSprite = loaded.loadObject.As<Sprite>();
  _hasLoadOver = true;
  if (!_mainAtlas && !_mainSprite) return;

  _refGO->SetName(loaded.loadObject.As<Asset>()->Name());
  for (const ImageData& image : _refObjects) Show(image);
}

void IconData::AddImage(Image& img, bool isOrid, std::string spriteName) {
  _refObjects.push_back({&img, isOrid, std::move(spriteName)});
  if (_mainAtlas || _mainSprite) {
    Show(_refObjects.back());
  } else {
    img.SetEnabled(false);
  }
  Check2Unload();
}

void IconData::Show(const ImageData& image) const {
  if (!image.img) return;

  image.img->SetEnabled(true);
  image.img->SetSprite(_mainSprite ? _mainSprite : _mainAtlas->GetSprite(image.spName));
  if (image.isOrid) image.img->SetNativeSize();
}

void IconData::RemoveImage(const Image* img) {
  if (std::erase_if(_refObjects, [img](const ImageData& image) { return image.img == img; }) > 0) Check2Unload();
}

void IconData::Check2Unload() {
  if (_hasLoadOver) _startUnloadTime = _refObjects.empty() ? std::optional(Clock::RealTime()) : std::nullopt;
}

bool IconData::Update(float now) {
  RemoveImage(nullptr);  // Those that have been destroyed.
  if (!_startUnloadTime || now - *_startUnloadTime <= UNLOAD_DELAY_TIME) return false;

  _refGO->Destroy();
  return true;
}

}  // namespace Tessel
