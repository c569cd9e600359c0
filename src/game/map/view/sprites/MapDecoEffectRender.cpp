/*
 * Finds the model directly by the sprite's resource id and lifts its renderers to the pin layer
 * once loaded. With no half model given, the full one also serves in half mode.
 */
#include "game/map/view/sprites/MapDecoEffectRender.h"

#include "engine/render/Renderer.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/staticdata/MapObjectEx.h"

namespace Tessel {

MapResRender::Looks MapDecoEffectRender::FindLooks() const {
  const Ref<MapObjectProperty> full = MapObjectEx::GetMapObjById(_spriteInfo->ResId());
  if (!full) Debug::LogError(Format("DecoEffect ResID={0}]资源不存在", _spriteInfo->ResId()));
  return {.full = full};
}

void MapDecoEffectRender::OnMapResLoadOK(Node& go, ModelKind kind) {
  // The base call adopts the renderers and may give them the sprite's own layer, so the pin layer
  // is set after it.
  MapResRender::OnMapResLoadOK(go, kind);
  for (const Handle<Renderer>& renderer : GetCurrShowRenderDispose())
    renderer->SetSortingLayer(MMapConst::SORT_LAYER_PIN);
}

}  // namespace Tessel
