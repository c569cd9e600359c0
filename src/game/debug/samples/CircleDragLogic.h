#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace Tessel {

// A dial: vertical drags turn a target about its centre, and it settles on one of a row of evenly spaced stops.
class CircleDragLogic : public Component, public DragHandler {
 public:
  void Init(Node& dragTarget, float radius, int itemCnt, int gapAngle, int curIndex, bool showAnim);
  // The index is clamped.
  void ChangeAngle(int index, bool showAnim);
  // Degrees, from 0 to 360.
  float CurAngle() const;
  void SetCurAngle(float angle);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // Is told the stop at which a drag will end.
  Callback<void(int)> EndDragHandler;

 private:
  void OnUpdate() override { ScrollControl(); }
  void ScrollControl();
  float GetLoacalY(const PointerEvent& event) const;
  int CheckAngle(float angle) const;
  int StopAfterFlick(float seconds) const;

  Handle<Node> _dragTarget;
  float _radius = 500;
  int _itemCnt = 5;
  int _gapAngle = 30;
  std::vector<float> _angleArr;
  int _curAngleIndex = 0;

  float _scrollMoveSpeed = 0;
  bool _scrollNeedMove = false;
  float _scrollTargetValue = 0;

  float _pressTime = 0;
  float _pressY = 0;
  float _pressAngle = 0;
};

}  // namespace Tessel
