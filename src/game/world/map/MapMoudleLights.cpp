/*
 * While night lighting is active, spreads the brightness of registered lights over the map view's
 * cells and subtracts it again when they unregister or move. lightCache maps the owner's sprite id
 * to its light, so that OnMoveingLight can tell a light's carrier from a sprite that is merely
 * lit. Adding and subtracting must use the same cell and radius, or a remainder stays on the view.
 */
#include "game/effects/lighting/GNightPointLight.h"
#include "game/effects/lighting/SceneLightData.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/world/map/MapMoudle.h"

namespace Tessel {
namespace {

Ref<MSpriteInfo> OwnerOf(const GNightPointLight* light) {
  return light ? light->ArgsData().As<MSpriteInfo>() : nullptr;
}

// 1 on the light's own cell, falling to 0 at its radius.
float Brightness(int rowOffset, int colOffset, int radius) {
  const float distance = glm::length(Vec2(rowOffset, colOffset));
  // With radius 4, an offset of 3 cells gives 0.25. Radius 0 fails the comparison, so nothing is
  // divided by zero.
  return distance < static_cast<float>(radius) ? 1 - distance / static_cast<float>(radius) : 0;
}

}  // namespace

void MapMoudle::InitMapLights() {
  SceneLightData::RegCallBack({this, &MapMoudle::OnLightReg}, {this, &MapMoudle::OnLightUnReg});
}

void MapMoudle::OnLightReg(GNightPointLight* light) {
  const Ref<MSpriteInfo> owner = OwnerOf(light);
  if (!owner) return;

  lightCache[owner->SpriteId()] = light;
  UpdateLightProperty(owner->RowIndex(), owner->ColIndex(), light->m_gridRadius, /*add=*/true);
}

void MapMoudle::OnLightUnReg(GNightPointLight* light) {
  const Ref<MSpriteInfo> owner = OwnerOf(light);
  if (!owner) return;

  lightCache.erase(owner->SpriteId());
  UpdateLightProperty(owner->RowIndex(), owner->ColIndex(), light->m_gridRadius, /*add=*/false);
}

void MapMoudle::UpdateLightProperty(int row, int col, int radius, bool add) {
  const Handle<MMapView> view = MapHelper::CurMap();
  if (!MapCommon::ScreenNightActive || !view) return;

  for (int litRow = std::max(row - radius, 0); litRow <= row + radius; ++litRow) {
    for (int litCol = std::max(col - radius, 0); litCol <= col + radius; ++litCol) {
      const float brightness = Brightness(litRow - row, litCol - col, radius);
      // The loops cover a square; its corners lie beyond the radius and come out as 0.
      if (brightness > 0) view->UpdatePointLightView(litRow, litCol, add ? brightness : -brightness);
    }
  }
}

void MapMoudle::OnMoveingLight(MBaseSpriteInfo& sprite, int oldRow, int oldCol) {
  if (const Handle<GNightPointLight> own = ValueOr(lightCache, sprite.SpriteId())) {
    // The old cell has to come from the caller, since the sprite already reports the new one.
    UpdateLightProperty(oldRow, oldCol, own->m_gridRadius, /*add=*/false);
    UpdateLightProperty(sprite.RowIndex(), sprite.ColIndex(), own->m_gridRadius, /*add=*/true);
    return;
  }

  float brightness = 0;
  // Contributions add up without a cap here: 0.25 and 0.5 give 0.75.
  for (const auto& [spriteId, light] : lightCache) {
    const Ref<MSpriteInfo> owner = OwnerOf(light.Get());
    // An entry whose light is null or has no owning sprite adds nothing.
    if (!owner) continue;
    brightness +=
        Brightness(sprite.RowIndex() - owner->RowIndex(), sprite.ColIndex() - owner->ColIndex(), light->m_gridRadius);
  }
  sprite.SetColorFactor(brightness);
}

}  // namespace Tessel
