/*
 * Snaps a scroll view to pages by working out a normalized position for each page and moving the
 * content there. The two Init methods measure the layout, fill _valuesArr and go to the target
 * page through ChangePage. After that, a drag stops the movement, its end picks a page by speed or
 * by nearness, and OnUpdate eases towards it frame by frame.
 */
#include "game/ui/widgets/ScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace Tessel {
namespace {

constexpr float SCROLL_SMOOTH_TIME = 0.1f;
constexpr float kArrivalDistance = 0.01f;
// The longest drag, in seconds, that counts as a swipe.
constexpr float kMaxMoveTime = 0.5f;

const ComponentType<ScrollPage> kType("ScrollPage");
const ComponentType<ScaleScrollPage> kScaleType("ScaleScrollPage");

}  // namespace

ScrollPage::Geometry ScrollPage::Measure(ScrollRect& scrollRect, int childCnt, const LinearLayoutGroup& group,
                                         float childWidth) {
  const bool isRow = dynamic_cast<const HorizontalLayoutGroup*>(&group) != nullptr;
  // The scroll view and axis are stored here, so Measure has to run before ChangePage, which may
  // set the position at once.
  _scrollRect = &scrollRect;
  _axis = isRow ? Axis::Horizontal : Axis::Vertical;

  const Padding& padding = group.GetPadding();
  const float start = isRow ? padding.left : padding.top;
  const float end = isRow ? padding.right : padding.bottom;
  const float view = isRow ? scrollRect.GetRectTransform().Width() : scrollRect.GetRectTransform().Height();
  // Three children of 100 with a spacing of 10 and no padding make 320; in a view of 200 that
  // leaves a travel of 120.
  const float content = group.Spacing() * (childCnt - 1) + childCnt * childWidth + (start + end);
  return {.viewLength = view, .startPadding = start, .travel = RoundToInt(content - view) == 0 ? 0 : content - view};
}

void ScrollPage::InitByLayoutGroup(ScrollRect& scrollRect, int childCnt, const LinearLayoutGroup& group,
                                   float childWidth, int onePageChildCnt, int targetPage, bool isShowAnim) {
  const Geometry geometry = Measure(scrollRect, childCnt, group, childWidth);
  const int perPage = std::max(onePageChildCnt, 1);
  const float step = group.Spacing() + childWidth;

  // Rounds up, so a last page may be partly filled: 7 children at 3 a page give 3 pages. Page 0
  // keeps position 0, and so do all the others when there is no travel to divide by.
  _valuesArr.assign(std::max((childCnt + perPage - 1) / perPage, 0), 0);
  for (int page = 1; page < Count(_valuesArr) && geometry.travel != 0; ++page) {
    // With 3 a page, page 1 has middle child 4 of children 3 to 5. With 4 a page it gives 6, and
    // the centre is then the gap between children 5 and 6.
    const int middle = perPage / 2 + page * perPage;
    const float centre = perPage % 2 == 1
                             ? geometry.startPadding + step * middle + childWidth / 2
                             : geometry.startPadding + step * (middle - 1) + childWidth + group.Spacing() / 2;
    _valuesArr[page] = (centre - geometry.viewLength / 2) / geometry.travel;
  }
  ChangePage(targetPage, isShowAnim);
}

void ScrollPage::InitByLayoutGroupNotCenter(ScrollRect& scrollRect, int childCnt, const LinearLayoutGroup& group,
                                            float childWidth, int onePageChildCnt, int targetPage, bool isShowAnim) {
  const Geometry geometry = Measure(scrollRect, childCnt, group, childWidth);

  // 5 children with 3 in view give 3 pages, starting at children 0, 1 and 2; fewer children than
  // fit in view give none.
  _valuesArr.assign(std::max(childCnt - onePageChildCnt + 1, 0), 0);
  for (int page = 1; page < Count(_valuesArr) && geometry.travel != 0; ++page) {
    _valuesArr[page] = (group.Spacing() + childWidth) * page / geometry.travel;
  }
  ChangePage(targetPage, isShowAnim);
}

void ScrollPage::ChangePage(int pageNum, bool isShowAnim) {
  // The outer max makes the page 0 when there are no pages and the upper bound is -1.
  _nowPage = std::max(std::min(pageNum, Count(_valuesArr) - 1), 0);
  if (_valuesArr.empty()) return;

  _scrollNeedMove = isShowAnim;
  _scrollTargetValue = _valuesArr[_nowPage];
  _scrollMoveSpeed = 0;
  if (!isShowAnim) SetCurNormalizedPosition(_scrollTargetValue);
}

// Needs an earlier Init call, which sets _scrollRect. OnUpdate and OnEndDrag get this far only
// once there are pages, which only Init creates.
float ScrollPage::CurNormalizedPosition() const {
  return _scrollRect->NormalizedPosition(_axis);
}

void ScrollPage::SetCurNormalizedPosition(float position) {
  _scrollRect->SetNormalizedPosition(_axis, position);
}

void ScrollPage::OnUpdate() {
  if (!_scrollNeedMove) return;

  const float position = CurNormalizedPosition();
  _scrollNeedMove = std::abs(position - _scrollTargetValue) >= kArrivalDistance;
  // Easing only creeps closer to its target, so the last stretch is a jump that lands exactly on
  // the page.
  if (!_scrollNeedMove) return SetCurNormalizedPosition(_scrollTargetValue);

  SetCurNormalizedPosition(
      SmoothDamp(position, _scrollTargetValue, _scrollMoveSpeed, SCROLL_SMOOTH_TIME, Clock::DeltaTime()));
}

void ScrollPage::OnBeginDrag(const PointerEvent&) {
  // Otherwise OnUpdate would go on pulling the content away from the finger.
  _scrollNeedMove = false;
  _pressTime = Clock::Milliseconds();
}

void ScrollPage::OnEndDrag(const PointerEvent&) {
  if (_valuesArr.empty()) return;

  // A drag within one frame has no speed to go by.
  const float duration = static_cast<float>(Clock::Milliseconds() - _pressTime) / 1000;
  const bool isSwipe = _fastSpeedScroll && duration > 0 && duration <= kMaxMoveTime;
  ChangePage(isSwipe ? PageAfterSwipe(duration) : CheckPage(CurNormalizedPosition()), /*isShowAnim=*/true);
  EndDragHandler(_nowPage);
}

int ScrollPage::PageAfterSwipe(float duration) const {
  // Measured from the current page's position, not from where the drag began: 0.25 away after 0.25
  // s is a speed of 1, which goes two pages on.
  const float speed = (CurNormalizedPosition() - _valuesArr[_nowPage]) / duration;
  // A very short drag can give a huge speed; the limit keeps the sum small, and ChangePage then
  // clamps it to a real page.
  return _nowPage + Clamp(ToInt(2 * speed), -Count(_valuesArr), Count(_valuesArr));
}

// The nearest page; of two equally near, the later.
int ScrollPage::CheckPage(float position) const {
  for (int page = 0; page < Count(_valuesArr); ++page) {
    // Relies on positions that rise with the page, so the first one beyond the current position
    // and the one before it are the only candidates.
    if (_valuesArr[page] <= position) continue;
    return page > 0 && position - _valuesArr[page - 1] < _valuesArr[page] - position ? page - 1 : page;
  }
  return Count(_valuesArr) - 1;
}

}  // namespace Tessel
