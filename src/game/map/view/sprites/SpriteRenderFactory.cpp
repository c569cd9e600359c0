/*
 * Chooses the render class from the sprite's type and binds the sprite to it, so a caller never
 * receives an unbound render. A type without a case is logged and yields an empty reference.
 */
#include "game/map/view/sprites/SpriteRenderFactory.h"

#include "game/framework/log/Debug.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/map/view/sprites/MapBuildingRender.h"
#include "game/map/view/sprites/MapDecoEffectRender.h"
#include "game/map/view/sprites/MapDecorateRender.h"

namespace Tessel {
namespace {

// Used only for the error text. It is indexed by the numeric value of MSpriteType, so the names
// must follow the order of that enum.
constexpr std::array kTypeNames = {"None", "Terrain", "MapRes", "Building", "Chest", "MapDec", "Cloud", "DecoEffect"};

Ref<BaseSpriteRender> MakeRender(MSpriteType type) {
  switch (type) {
    case MSpriteType::MapRes: return MakeRef<MapResRender>();
    case MSpriteType::Building: return MakeRef<MapBuildingRender>();
    case MSpriteType::MapDec: return MakeRef<MapDecorateRender>();
    case MSpriteType::DecoEffect: return MakeRef<MapDecoEffectRender>();
    default: Debug::LogError(ElementOr(kTypeNames, static_cast<int>(type), "Unknown")); return nullptr;
  }
}

}  // namespace

Ref<BaseSpriteRender> SpriteRenderFactory::createRender(MBaseSpriteInfo& sprite) {
  Ref<BaseSpriteRender> render = MakeRender(sprite.SpriteType());
  if (render) render->bindMapSprite(sprite);
  return render;
}

}  // namespace Tessel
