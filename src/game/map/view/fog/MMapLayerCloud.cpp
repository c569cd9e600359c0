/*
 * Fills the fog layer with a view for each cloud that the bound layer lists, and places the node;
 * both need `bindData` first.
 */
#include "game/map/view/fog/MMapLayerCloud.h"

#include "game/map/model/MapHelper.h"
#include "game/map/model/fog/MCloudInfo.h"
#include "game/map/model/fog/MLayerCloud.h"

namespace Tessel {

void MMapLayerCloud::bindData(MLayerCloud& layer) {
  _data = &layer;
}

void MMapLayerCloud::updateView() {
  _data->beginBrowseCloud();
  for (Ref<MCloudInfo> cloud; _data->browseCloud(cloud);) MapHelper::CreateSpriteCloud(cloud.Get(), _data.Get());
}

void MMapLayerCloud::updatePos() {
  PlaceAt(_data->LocalX(), _data->LocalY());
}

}  // namespace Tessel
