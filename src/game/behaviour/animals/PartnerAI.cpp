/*
 * Connects a companion's sprite to its map item and to the PartnerDecision that steers it. It
 * walks at the main player's speed option, and its position changes and movement notices go on to
 * the item.
 */
#include "game/behaviour/animals/PartnerAI.h"

#include "game/behaviour/animals/PartnerDecision.h"
#include "game/events/partner/MapItemPartnerAnimal.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"

namespace Tessel {

PartnerAI::PartnerAI(MapItemPartnerAnimal& item, MMapInfo& map, Ref<ActionAbility> actions)
    : PetAI(item, map, getPartnerOption(), std::move(actions)) {
  bindDecision(MakeRef<PartnerDecision>());
}

MAIOption PartnerAI::getPartnerOption() {
  return StrollerOption(Options::GetFloatOption(OptionId::OP_MAINPLAYER_MOVE_SPEED));
}

void PartnerAI::checkVisible() {
  const Ref<MSpriteInfo> record = Record();
  // Both conditions must hold: a sprite flagged visible can still be hidden by its display order.
  if (record->Visible() && record->DisplayOrder() > MSpriteInfo::kDisplayHidden) return;

  record->SetVisible(true);
  // Without its layer the sprite only gets the visible flag, and its visible level is left as it
  // was.
  if (const Ref<MLayerInfo> layer = _map->getLayer(record->LayerIndex())) {
    layer->changeSpriteVisibleLevel(record.Get(), VisibleLevel::Visible);
  }
}

void PartnerAI::updatePos() {
  PetAI::updatePos();
  _item->OnAIMoving();
}

void PartnerAI::onMovingNotify(bool moved) {
  _item.As<MapItemPartnerAnimal>()->movingNotify(moved);
}

}  // namespace Tessel
