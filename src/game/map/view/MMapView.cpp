/*
 * Ties a loaded map to its views and to the global night lighting. `OnCreate` fetches the
 * decoration and marker components, which `loadMapData` needs; that call then binds the data, the
 * fog, the pins, the layers and the decorations, in this order. After that `onFrame` passes each
 * tick on to these parts, and grid changes come back through the two block callbacks. Night state
 * is kept here and pushed to the shader globals by `_updateEnvInfo`.
 */
#include "game/map/view/MMapView.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "game/effects/lighting/SceneLightData.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/points/MPointOutInfo.h"
#include "game/map/model/sprites/MDecoEffectInfo.h"
#include "game/map/view/decoration/MDecoEffect.h"
#include "game/map/view/markers/MMapPoints.h"

namespace Tessel {

// The view becomes the current map on construction, before `OnCreate` runs. `OnDestroy` of an
// older view counts on this to notice that it has been replaced.
MMapView::MMapView() {
  MapHelper::setCurrentMap(this);
}

void MMapView::OnCreate() {
  _decoEffect = GetNode().GetOrAddComponent<MDecoEffect>();
  _mapPoints = GetNode().GetOrAddComponent<MMapPoints>();
  if (const auto shader = MapHelper::GetShadersByKey("Ember/EffectAssemble"))
    _lightMask.material = Material::Create(shader);
  SceneLightData::clear();
  _updateEnvInfo();
}

void MMapView::OnDestroy() {
  _lightMask.SetActive(false);
  _lightMask.material = nullptr;
  _screenNightActive = false;

  // The next world's view may have taken over before the end of this frame.
  const Handle<MMapView> current = MapHelper::CurMap();
  // The night flag, the current map and the light data are shared by all map views. Once another
  // view is current they belong to it, so only this view's own state is released.
  if (current && current != this) return;

  MapCommon::ScreenNightActive = false;
  MapHelper::setCurrentMap(nullptr);
  SceneLightData::clear();
}

void MMapView::loadMapData(MMapInfo& data) {
  // The previous map's grid must stop calling this view before `_data` moves on, or its changes
  // would be applied to the new map's layers and fog.
  if (_data && _data->LogicGrid()) _data->LogicGrid()->bindBlockChangedNotify(nullptr, nullptr);
  SetScreenNightActive(data.NightEffect());
  SetDarkColor(data.MapDarkColor());

  _data = &data;
  // Bound before `refreshLogicGrid`, so block changes made during the import can already arrive.
  // On a first load the fog layer does not exist yet, which is why `_onGridBlockChanged` checks
  // for it.
  data.LogicGrid()->bindBlockChangedNotify({this, &MMapView::_onGridBlockChanged},
                                           {this, &MMapView::_onGridBeBlockChanged});
  data.beginImportingData();
  data.refreshLogicGrid();
  data.refreshView();

  BindCloudLayer();
  data.bindDisplay(this);
  SetCloudONOff();
  BuildPins();
  BuildLayers();
  _decoEffect->bindData(data);
  _mapPoints->bindData(data);
  BuildDecorations();

  // Closes the bracket opened by `beginImportingData`, once all views exist. An early return added
  // in between would leave the import open.
  data.endImportingData();
  MapCommon::InitCameraOffset(data);
}

// The fog layer is created once and reused for later maps, so its unlock callback is registered
// only once. A reused layer is disposed first to drop the previous map's state, and both paths end
// by binding the new data.
void MMapView::BindCloudLayer() {
  if (_cloudLayer) {
    _cloudLayer->dispose();
  } else {
    _cloudLayer = MakeRef<MLayerCloud>(_data.Get());
    _cloudLayer->RegUnlockPointFunc({this, &MMapView::OnUnlockNotify});
  }
  _cloudLayer->BindData(_data.Get());
}

void MMapView::BuildPins() {
  for (int i = 0; i < _data->FuncPointCount(); ++i) {
    MFuncPoint& point = *_data->getFuncPointAt(i);
    // An id of 0 means that the pin has none yet. It gets a serial number before its view is
    // created.
    if (point.PointId() == 0) point.SetPointId(MapCommon::NewSerialID());
    MapHelper::createFuncPointView(point, *_data);
  }
}

void MMapView::BuildLayers() {
  for (int i = 0; i < _data->LayerCount(); ++i) {
    MLayerInfo& layer = *_data->getLayer(i);
    MapHelper::createLayerView(layer, *_data);
    // Sorting comes after the layer's view is created, so that there is something to apply the new
    // orders to.
    layer.UpdateAllUnitSortingOrder(/*staticSort=*/true);
  }
}

void MMapView::BuildDecorations() {
  for (int i = 0; i < _data->DecoEffectCount(); ++i) {
    const Ref<MDecoEffectInfo> point = _data->getDecoEffectAt(i);
    _decoEffect->addDecoEffectInfo(point.Get());
    MapHelper::createDecoEffectView(point.Get(), this);
  }
}

// The components and the fog layer object outlive the data and are only emptied, so that the next
// `loadMapData` can use them again. The checks allow a call before `OnCreate` or without a map.
void MMapView::DisposeData() {
  if (_data) _data->dispose();
  _data = nullptr;
  if (_decoEffect) _decoEffect->reset();
  if (_mapPoints) _mapPoints->reset();
  if (_cloudLayer) _cloudLayer->dispose();
  SceneLightData::clear();
}

void MMapView::onFrame(int64_t time, int delta) {
  if (_data) _data->onFrame(time, delta);
  if (_decoEffect) _decoEffect->onFrame(time, delta);
  if (_mapPoints) _mapPoints->onFrame(time, delta);
  if (_cloudLayer) _cloudLayer->onFrame(time, delta);
  // Light data is posted last, after the map and its parts have moved on for this frame, and only
  // at night with a main camera present.
  if (_screenNightActive && Camera::Main()) SceneLightData::postData(Camera::Main().Get());
}

void MMapView::updatePos() {
  if (_data) PlaceAt(_data->LocalX(), _data->LocalY());
}

int MMapView::CurrentLayerIndex() const {
  return _currentLayer ? _currentLayer->LayerIndex : 0;
}

void MMapView::setCurrentLayer(int idx) {
  // An index without a layer keeps the current choice instead of clearing it.
  if (_data && _data->getLayer(idx)) _currentLayer = _data->getLayer(idx);
}

Ref<IMLayerGrid> MMapView::CurrentGrid() const {
  return _currentLayer;
}

Ref<MLayerInfo> MMapView::MainLayer() const {
  return _data ? _data->getMainLayer() : nullptr;
}

// Called on each load and again whenever the fog is switched. With fog on, `MapFogLoading` is
// raised around the whole build and must be lowered again at its end. With fog off, the objects
// are updated before the layer is disposed. Either way the main layer is sorted anew afterwards.
void MMapView::SetCloudONOff() {
  if (!_data || !_cloudLayer) return;

  if (MapCommon::CloudActive) {
    MapCommon::MapFogLoading = true;
    _cloudLayer->initCloudInfo();
    _cloudLayer->UpdateAllObjectsUnderCloud();
    MapHelper::CreateLayerCloud(*_cloudLayer, *_data);
    MapCommon::MapFogLoading = false;
  } else {
    _cloudLayer->UpdateAllObjectsUnderCloud();
    _cloudLayer->dispose();
  }
  if (const auto layer = MainLayer()) layer->UpdateAllUnitSortingOrder(/*staticSort=*/true);
}

void MMapView::SetMapHalf(bool isHalf) {
  if (_data) _data->ChangeModel(isHalf);
}

void MMapView::UpdatePointLightView(int rowidx, int colidx, float value) {
  if (const auto layer = MainLayer()) layer->updateBeLightView(rowidx, colidx, value);
}

void MMapView::_onGridBlockChanged(MGridBlock& block) {
  if (_cloudLayer) _cloudLayer->updateCloudView(block.RowIndex(), block.ColIndex());
  MapHelper::OnSpriteRemoveFormLayer(block);
}

void MMapView::_onGridBeBlockChanged(int rowidx, int colidx, MGridCell& cell) {
  if (const auto layer = MainLayer()) layer->updateBeBlockView(rowidx, colidx, cell);
}

// Gives null until `OnCreate` has supplied the marker component. The marker is made first and then
// given its view; this overload also returns it, so the caller can keep hold of it.
Ref<MPointOutInfo> MMapView::addPointOut(PointType type, MSpriteInfo* info, int lastTime, int delay, bool ignoreTime) {
  if (!_mapPoints) return nullptr;
  Ref<MPointOutInfo> marker = _mapPoints->addPointOut(type, info, lastTime, delay, ignoreTime);
  MapHelper::createPointView(marker.Get(), this);
  return marker;
}

void MMapView::addPointOut(PointType type, MFuncPoint* point, int lastTime, int delay, bool ignoreTime) {
  if (!_mapPoints) return;
  MapHelper::createPointView(_mapPoints->addPointOut(type, point, lastTime, delay, ignoreTime).Get(), this);
}

void MMapView::addPointOut(PointType type, Vec2 position, int lastTime, int delay, bool ignoreTime) {
  if (!_mapPoints) return;
  MapHelper::createPointView(_mapPoints->addPointOut(type, position, lastTime, delay, ignoreTime).Get(), this);
}

void MMapView::HideOnePoint(PointType type) {
  if (_mapPoints) _mapPoints->HidePointByType(type);
}

void MMapView::HideOnePoint(PointType type, const Object* data) {
  if (_mapPoints) _mapPoints->HideOnePoint(type, data);
}

void MMapView::HideAllPoint() {
  if (_mapPoints) _mapPoints->HideAllPoint();
}

void MMapView::SetScreenNightActive(bool isNight) {
  // Setting the same value again returns early, which spares the shader update. The colour setters
  // have no such check and push every time.
  if (std::exchange(_screenNightActive, isNight) == isNight) return;

  MapCommon::ScreenNightActive = isNight;
  _updateEnvInfo();
}

void MMapView::SetDarkColor(Color color) {
  _envColor = color;
  _updateEnvInfo();
}

void MMapView::SetPointLightColor(Color color) {
  _eventLightColor = color;
  _updateEnvInfo();
}

// By day both colours are sent as white, while the chosen ones stay stored. A dark colour set at
// noon therefore shows only once `SetScreenNightActive(true)` runs this again.
void MMapView::_updateEnvInfo() const {
  Shader::SetKeyword("NIGHT", _screenNightActive);
  Shader::Globals().SetColor("_EnvColor", _screenNightActive ? _envColor : Color::White());
  Shader::Globals().SetColor("_envLightColor", _screenNightActive ? _eventLightColor : Color::White());
}

void MMapView::SetLightParms(float lightRadius, float lightGradient) {
  _lightMask.radius = lightRadius;
  _lightMask.gradient = lightGradient;
}

}  // namespace Tessel
