/*
 * Sorts the units only after the sprites' views are built and updated.
 */
#include "game/map/view/layers/MMapLayer.h"

#include "game/map/model/layers/MLayerInfo.h"

namespace Tessel {

void MMapLayer::updateView() {
  ShowSprites();
  _data->UpdateAllUnitSortingOrder(/*staticSort=*/false);
}

}  // namespace Tessel
