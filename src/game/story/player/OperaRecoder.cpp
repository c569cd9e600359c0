/*
 * Undoes the map changes held in recData. A removed sprite is made anew from its record, an added
 * one is taken off, and the other kinds write back a position, a resource or the story visibility.
 */
#include "game/story/player/OperaRecoder.h"

#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteExt.h"

namespace Tessel {
namespace {

void MakeAgain(const RecoderData& record) {
  const Ref<MSpriteInfo> sprite = MSpriteExt::applySprite(record.spType, record.spriteId);
  sprite->SetResAndIndex(record.resId, record.index);
  sprite->setGridPos(record.row, record.col);

  const Ref<MLayerInfo> layer = MapHelper::CurMapData()->getMainLayer();
  layer->addSprite(sprite.Get());
  MapHelper::createSpriteView(sprite.Get(), layer.Get());
  sprite->SetTag(record.tag);
}

void Undo(const RecoderData& record) {
  // Handled before the lookup, since a removed sprite is not there to be found.
  if (record.ty == OperaAction::Remove) return MakeAgain(record);

  const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoById(record.spriteId);
  if (!sprite) return;

  switch (record.ty) {
    case OperaAction::POS: return MapHelper::SwapSprite(sprite.Get(), record.row, record.col);
    case OperaAction::RESID: return sprite->SetResAndIndex(record.resId, record.index);
    case OperaAction::STORYVIS: return sprite->SetVisibleInStroy(record.vis);
    case OperaAction::Add: return OperaRecoder::TakeOffTheMap(*sprite);
    default: return;
  }
}

}  // namespace

void OperaRecoder::RecoderBack() {
  // Going backwards ends at the oldest state: a sprite moved from column 1 to 2 to 3 returns to 2,
  // then to 1. Undo reads the record by reference, so it is popped afterwards.
  for (; !recData.empty(); recData.pop_back()) Undo(recData.back());
}

void OperaRecoder::TakeOffTheMap(MSpriteInfo& sprite) {
  if (const Handle<MLayerInfo> layer = sprite.GetSpriteLayer()) {
    layer->removeSprite(&sprite);
  } else {
    sprite.dispose();
  }
}

}  // namespace Tessel
