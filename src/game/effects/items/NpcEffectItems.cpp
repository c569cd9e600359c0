/*
 * Shows a short flash over a map resource and hides it when its time is up. RefreshUI() switches
 * the item on, places it, and sets the closing time and the scale; OnUpdate() then waits for that
 * time to pass. The scale is taken once per RefreshUI(), while ReSetPos() can be called again to
 * follow the resource.
 */
#include "game/effects/items/NpcEffectItems.h"

#include "engine/base/Clock.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapUtils.h"
#include "game/map/view/meshes/BatchUtils.h"

namespace Tessel {
namespace {

const ItemRegistration<NpcKanEffectItemLogic> kKanRegistration(UIItem::NpcKanEffectItem);
const ItemRegistration<NpcZaEffectItemLogic> kZaRegistration(UIItem::NpcZaEffectItem);

constexpr float kZoomedOutScale = 1.5f;

// Twice as large when fully zoomed in.
float ScaleForZoom() {
  // At the farthest size the fraction is 0 and the scale 1.5; at the nearest it is 1 and the scale
  // 3.
  const float farthest = MMapConst::MaxOrthographicSize;
  const float size = MapCommon::GetSceneCamera()->OrthographicSize();
  return ((farthest - size) / (farthest - MMapConst::MinOrthographicSize) + 1) * kZoomedOutScale;
}

}  // namespace

void NpcEffectItemLogic::RefreshUI(MapItemNormalResource& mr) {
  SetActive(true);
  _mr = &mr;
  ReSetPos();

  _isAnim = true;
  // A call during a flash starts its time afresh.
  _closeTime = Clock::RealTime() + _seconds;
  GetNode().SetLocalScale(Vec3(ScaleForZoom()));
}

void NpcEffectItemLogic::ReSetPos() {
  if (_mr) GetNode().SetLocalPosition(MapUtils::MapWorldPos2UIPos(_mr->MidPos(), GetNode().Parent().Get()));
}

void NpcEffectItemLogic::OnUpdate() {
  if (!_isAnim || Clock::RealTime() <= _closeTime) return;

  SetActive(false);
  _isAnim = false;
}

void NpcKanEffectItemLogic::RefreshUI(MapItemNormalResource& mr) {
  NpcEffectItemLogic::RefreshUI(mr);
  if (Renderer* renderer = GetNode().FindComponent<Renderer>()) BatchUtils::StartShaderAnimation(*renderer);
}

}  // namespace Tessel
