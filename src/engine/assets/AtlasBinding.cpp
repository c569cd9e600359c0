/*
 * Hands out a clear placeholder sprite and asks the installed provider for its atlas. On delivery
 * the placeholder is overwritten in place, so its holders need not fetch it again.
 */
#include "engine/assets/AtlasBinding.h"

#include "engine/base/Files.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

AtlasBinding::Provider& CurrentProvider() {
  static AtlasBinding::Provider provider;
  return provider;
}

}  // namespace

void AtlasBinding::SetProvider(Provider provider) {
  CurrentProvider() = std::move(provider);
}

Ref<Sprite> AtlasBinding::LateSprite(const std::string& path) {
  const Provider provider = CurrentProvider();
  if (!provider) return nullptr;

  Ref<Sprite> sprite = Sprite::Create(&Texture::Solid({0, 0, 0, 0}));
  sprite->SetName(Path::FileName(path));
  // The callback holds only a Handle, so a pending delivery does not keep the sprite alive.
  provider(Path::Folder(path), [waiting = Handle<Sprite>(sprite)](const Ref<SpriteAtlas>& atlas) {
    const Ref<Sprite> delivered = waiting && atlas ? atlas->GetSprite(waiting->Name()) : nullptr;
    if (delivered) *waiting = *delivered;
  });
  return sprite;
}

}  // namespace engine
