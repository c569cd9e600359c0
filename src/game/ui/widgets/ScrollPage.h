#pragma once

#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace engine {
class LinearLayoutGroup;
class ScrollRect;
}  // namespace engine

namespace Tessel {

// Beside a scroll view whose content is a row or column of equal children: makes it snap to pages after each drag.
class ScrollPage : public Component, public DragHandler {
 public:
  // Call one of these whenever the content changes. `childWidth` is measured along the group's axis.
  // Pages of `onePageChildCnt` children, each centred in the view.
  void InitByLayoutGroup(ScrollRect& scrollRect, int childCnt, const LinearLayoutGroup& group, float childWidth,
                         int onePageChildCnt, int targetPage, bool isShowAnim);
  // A page for each child that can be the first in view.
  void InitByLayoutGroupNotCenter(ScrollRect& scrollRect, int childCnt, const LinearLayoutGroup& group,
                                  float childWidth, int onePageChildCnt, int targetPage, bool isShowAnim);

  // Clamped to the pages there are.
  void ChangePage(int pageNum, bool isShowAnim);
  int GetPageNum() const { return _nowPage; }
  bool HasInit() const { return static_cast<bool>(_scrollRect); }
  float CurNormalizedPosition() const;
  void SetCurNormalizedPosition(float position);

  // Whether a quick swipe chooses the page by its speed, instead of going to the nearest.
  bool FastSpeedScroll() const { return _fastSpeedScroll; }
  void SetFastSpeedScroll(bool fast) { _fastSpeedScroll = fast; }

  // A cell that takes drags itself may pass them on.
  void OnBeginDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

  // Hears the current page after every drag.
  Callback<void(int page)> EndDragHandler;

 private:
  struct Geometry {
    float viewLength;
    float startPadding;
    // How far the content can move; 0 when that rounds to nothing.
    float travel;
  };

  void OnUpdate() override;

  Geometry Measure(ScrollRect& scrollRect, int childCnt, const LinearLayoutGroup& group, float childWidth);
  int PageAfterSwipe(float duration) const;
  int CheckPage(float position) const;

  Handle<ScrollRect> _scrollRect;
  Axis _axis = Axis::Horizontal;
  // The normalized position of each page.
  std::vector<float> _valuesArr;
  int _nowPage = 0;
  bool _fastSpeedScroll = true;
  // Engine milliseconds, which keep their precision over long runs.
  int64_t _pressTime = 0;

  bool _scrollNeedMove = false;
  float _scrollTargetValue = 0;
  float _scrollMoveSpeed = 0;
};

class ScaleScrollPage : public ScrollPage {};

}  // namespace Tessel
