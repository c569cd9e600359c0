/*
 * Hands out pooled sprite records and takes them back, keeping the registration in `MapHelper` in
 * step. The recycled flag ties both halves together: `applySprite` clears it and `reclaimSprite`
 * sets it, so a second reclaim of the same record is logged and ignored.
 */
#include "game/map/model/sprites/MSpriteExt.h"

#include "game/framework/containers/ObjectPool.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {
namespace {

ObjectPool<MSpriteInfo> pool;

}  // namespace

Ref<MSpriteInfo> MSpriteExt::applySprite(MSpriteType type, int spriteId) {
  if (type == MSpriteType::None || spriteId < 1) return nullptr;

  auto sprite = pool.Get();
  sprite->init(type, spriteId);
  sprite->SetIsRecyled(false);
  sprite->SetDisplayOrder(MSpriteInfo::kDisplayFull);
  MapHelper::AddSprite(sprite.Get());
  return sprite;
}

void MSpriteExt::reclaimSprite(MSpriteInfo* sprext) {
  if (!sprext) return;
  if (sprext->IsRecyled()) {
    Debug::LogError("this has been recyled .. can not do this again");
    return;
  }

  pool.Recyle(sprext);
  MapHelper::RemoteSprite(sprext);
  MapHelper::RemoveSpriteWithTag(sprext);
  // Both removals come before the reset, while the record still carries the type, id and tag it
  // was registered with.
  sprext->reset();
  sprext->SetIsRecyled(true);
}

}  // namespace Tessel
