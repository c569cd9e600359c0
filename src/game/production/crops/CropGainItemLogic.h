#pragma once

#include "game/production/recipes/DragIcon.h"
#include "game/production/tips/ProductionTipItem.h"

namespace Tessel {

class IShareableData;
class MapItemPlant;

// The pointer handler of the sickle. Once it has moved a little, the world scans for the fields under the finger.
class SickleDragLogic : public DragIcon {
 public:
  void Reset() const { GetNode().SetLocalPosition(InitPos); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& /*event*/) override { Reset(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  Vec3 InitPos;
  Action RealStartDragCallback;

 private:
  bool _isDraing = false;
  Vec2 _startDragPos;
};

// The tip of a ripe field: a sickle that harvests this field, and then every ripe one that it is dragged over.
class CropGainItemLogic : public ProductionTipItem {
 public:
  void RefreshUI(ISceneTipBinder& binder) override;
  void OnShow() override;
  void OnHide() override;

 private:
  void OnInit() override;
  void OnRealStartDrag();
  void ScanMapObj(int dataId, int64_t tag, IShareableData* data);
  void SickleDragEnd(int dataId, int64_t tag, IShareableData* data);
  void ShowBubble(bool shown) const;

  Ref<MapItemPlant> _mp;
  Handle<Image> _sickleImg;
  Handle<SickleDragLogic> _sickleDragLogic;
  // Slides away in place of the bubble, which has to stay for the sickle's sake.
  Handle<RectTransform> _animUseImg;
  bool _isStroking = false;
};

}  // namespace Tessel
