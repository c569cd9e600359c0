/*
 * Binds a layer's view to its model and keeps its position and sprites up to date; `bindData` has
 * to come first.
 */
#include "game/map/view/layers/LayerDisplay.h"

#include "game/map/model/MapHelper.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {

void LayerDisplay::bindData(MLayerInfo& layer) {
  _data = &layer;
}

void LayerDisplay::updatePos() {
  PlaceAt(_data->LocalX(), _data->LocalY());
}

void LayerDisplay::ShowSprites() {
  _data->beginBrowseSprite();
  for (Ref<MSpriteInfo> sprite; _data->browseSprite(sprite);) {
    // Only the models are passed, so the next line relies on this call to set the sprite's
    // display.
    if (!sprite->Display()) MapHelper::createSpriteView(sprite.Get(), _data.Get());
    sprite->Display().UpdateView();
  }
}

}  // namespace Tessel
