/*
 * Switches all polygon colliders of a model together. Both conditions must hold: a display order
 * below `kDisplayFull` keeps them off even if the sprite enables its collider. Disposal turns them
 * on again for the model's next user.
 */
#include "game/map/view/components/ColliderComp.h"

#include "engine/render/PolygonCollider.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/map/view/sprites/MapResRender.h"

namespace Tessel {

void ColliderComp::InitComp(MapResRender& render, Node*, MBaseSpriteInfo* info) {
  _render = &render;
  _spriteInfo = info;
  UpdateDisplay();
}

void ColliderComp::UpdateDisplay() {
  if (_spriteInfo)
    EnableAll(_spriteInfo->DisplayOrder() >= MBaseSpriteInfo::kDisplayFull && _spriteInfo->ColliderEnable());
}

void ColliderComp::EnableAll(bool enable) const {
  for (const Handle<PolygonCollider>& collider : _render->GetAllColliders()) {
    if (collider) collider->SetEnabled(enable);
  }
}

}  // namespace Tessel
