#pragma once

#include "game/Prelude.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/view/DisplayComponent.h"
#include "game/map/view/SceneLightMask.h"

namespace Tessel {

class MDecoEffect;
class MGridBlock;
class MGridCell;
class MMapPoints;
class MPointOutInfo;
class MSpriteInfo;

// The root view of the loaded map. The world keeps one for all its maps; it builds every other view, runs their frame
// work, and owns the night tint and the light mask. Times are milliseconds of the game clock.
class MMapView : public DisplayComponent {
 public:
  MMapView();

  virtual void loadMapData(MMapInfo& data);
  // Disposes the document, and with it every view of it.
  void DisposeData();
  void onFrame(int64_t time, int delta);

  void updateView() override {}
  void updatePos() override;
  void disposeView() override {}

  Ref<MMapInfo> Data() const { return _data; }
  Handle<MMapPoints> MapPoints() const { return _mapPoints; }
  Handle<MDecoEffect> DecoEffect() const { return _decoEffect; }

  // The layer that editing and the cursor use.
  Ref<MLayerInfo> CurrentLayer() const { return _currentLayer; }
  int CurrentLayerIndex() const;
  void setCurrentLayer(int idx);
  virtual Ref<IMLayerGrid> CurrentGrid() const;
  GridIndex getGridIndex(float px, float py) const { return _data->getGridIndex(px, py); }

  Ref<MLayerCloud> CloudLayer() const { return _cloudLayer; }
  void SetCloudLayer(Ref<MLayerCloud> layer) { _cloudLayer = std::move(layer); }
  // Builds or removes the fog, as `MapCommon::CloudActive` says.
  void SetCloudONOff();
  void RegNotifyUnlock(MLayerCloud::MFuncPointUnLockNotify notify) { _notify = std::move(notify); }
  void OnUnlockNotify(MFuncPoint& point) { _notify(point); }

  void SetMapHalf(bool isHalf);
  void UpdatePointLightView(int rowidx, int colidx, float value);

  // The marker, so that its owner can tell when it has ended; empty without the marker component.
  Ref<MPointOutInfo> addPointOut(PointType type, MSpriteInfo* info, int lastTime, int delay, bool ignoreTime);
  void addPointOut(PointType type, MFuncPoint* point, int lastTime, int delay, bool ignoreTime);
  // In world units.
  void addPointOut(PointType type, Vec2 position, int lastTime, int delay, bool ignoreTime);
  void HideOnePoint(PointType type);
  void HideOnePoint(PointType type, const Object* data);
  void HideAllPoint();

  bool ScreenNightActive() const { return _screenNightActive; }
  void SetScreenNightActive(bool isNight);
  Color DarkColor() const { return _envColor; }
  void SetDarkColor(Color color);
  Color PointLightColor() const { return _eventLightColor; }
  void SetPointLightColor(Color color);

  bool ScreenLightActive() const { return _lightMask.IsActive(); }
  void SetScreenLightActive(bool isActive) { _lightMask.SetActive(isActive); }
  void SetLightParms(float lightRadius, float lightGradient);
  float LightRadius() const { return _lightMask.radius; }
  void SetLightRadius(float radius) { _lightMask.radius = radius; }
  float Darkness() const { return _lightMask.darkness; }
  void SetDarkness(float darkness) { _lightMask.darkness = Clamp01(darkness); }
  Color MaskColor() const { return _lightMask.color; }
  void SetMaskColor(Color color) { _lightMask.color = color; }
  void setLightPos(float mapx, float mapy) { _lightMask.SetCenter({mapx, mapy}); }
  void SetFollowTarget(Node* target) { _lightMask.Follow(target); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void BindCloudLayer();
  void BuildPins();
  void BuildLayers();
  void BuildDecorations();
  Ref<MLayerInfo> MainLayer() const;
  void _updateEnvInfo() const;
  void _onGridBlockChanged(MGridBlock& block);
  void _onGridBeBlockChanged(int rowidx, int colidx, MGridCell& cell);

  Ref<MMapInfo> _data;
  Handle<MMapPoints> _mapPoints;
  Handle<MDecoEffect> _decoEffect;
  Ref<MLayerInfo> _currentLayer;
  Ref<MLayerCloud> _cloudLayer;
  MLayerCloud::MFuncPointUnLockNotify _notify;
  SceneLightMask _lightMask;
  bool _screenNightActive = false;
  Color _envColor = Color::Black();
  Color _eventLightColor{0.8f, 0.8f, 0.9f, 1};
};

}  // namespace Tessel
