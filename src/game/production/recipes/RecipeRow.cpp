/*
 * Drives a row of recipes through two components on the scroll view's node, a ScrollRect and a
 * ScrollPage. Init must run first, since the later calls work on the handles it stores. Reset then
 * sets the recipe count and returns to the first page, and the frame update settles whether the
 * ScrollRect is on. The page changes either through GoTo or, after a swipe, through the
 * ScrollPage's callback to OnDragEnd; both store the new index before they run the owner's
 * callback, so the owner reads the current page.
 */
#include "game/production/recipes/RecipeRow.h"

#include "engine/scene/Node.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/widgets/ScrollPage.h"

namespace Tessel {
namespace {

constexpr int kSettleTime = 300;

}  // namespace

void RecipeRow::Init(Node& scrollView, Node& content, Action onPageChange) {
  _scrollRect = scrollView.GetComponent<ScrollRect>();
  _scrollPage = scrollView.GetOrAddComponent<ScrollPage>();
  _scrollPage->EndDragHandler = {this, &RecipeRow::OnDragEnd};
  _group = content.GetComponent<LinearLayoutGroup>();
  _onPageChange = std::move(onPageChange);
}

void RecipeRow::Reset(int recipeCnt, float cellWidth) {
  _recipeCnt = recipeCnt;
  _page = 0;
  // Restarts the countdown: paging is switched at once below, but the ScrollRect keeps its state
  // until OnFrameUpdate has used up this time.
  _refreshScrollRectLeft = kSettleTime;

  _scrollPage->SetEnabled(HasPages());
  if (HasPages()) {
    _scrollPage->InitByLayoutGroupNotCenter(*_scrollRect, recipeCnt, *_group, cellWidth, kPageSize, 0,
                                            /*isShowAnim=*/false);
  } else {
    _scrollRect->SetHorizontalNormalizedPosition(0);
  }
  _onPageChange();
}

void RecipeRow::OnFrameUpdate(int delta) {
  _refreshScrollRectLeft = std::max(_refreshScrollRectLeft - delta, 0);
  // Set again on each update once the time is up, so a change made elsewhere does not last. At 16
  // ms a frame, 300 ms are used up on the 19th.
  if (_refreshScrollRectLeft == 0) _scrollRect->SetEnabled(HasPages());
}

void RecipeRow::GoTo(int page) {
  _page = page;
  _scrollPage->ChangePage(page, /*isShowAnim=*/true);
  _onPageChange();
}

void RecipeRow::PageLeft() {
  if (!IsAtStart()) GoTo(std::max(_page - kPageSize, 0));
}

void RecipeRow::PageRight() {
  // Clamping keeps the last view full. With 12 recipes LastPage is 7, so the row steps 0, 5, 7 to
  // the right and 7, 2, 0 back.
  if (!IsAtEnd()) GoTo(std::min(_page + kPageSize, LastPage()));
}

void RecipeRow::BeginDrag(const PointerEvent& event) const {
  if (_scrollRect->IsEnabled()) _scrollRect->OnBeginDrag(event);
  if (_scrollPage->IsEnabled()) _scrollPage->OnBeginDrag(event);
}

void RecipeRow::Drag(const PointerEvent& event) const {
  if (_scrollRect->IsEnabled()) _scrollRect->OnDrag(event);
}

void RecipeRow::EndDrag(const PointerEvent& event, bool fastScroll) const {
  if (_scrollRect->IsEnabled()) _scrollRect->OnEndDrag(event);
  if (!_scrollPage->IsEnabled()) return;

  // Set before OnEndDrag, so that the drag ends with this call's setting.
  _scrollPage->SetFastSpeedScroll(fastScroll);
  _scrollPage->OnEndDrag(event);
}

void RecipeRow::OnDragEnd(int page) {
  _page = page;
  _onPageChange();
}

}  // namespace Tessel
