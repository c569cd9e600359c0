#pragma once

#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace engine {
class LinearLayoutGroup;
class ScrollRect;
}  // namespace engine

namespace Tessel {

class ScrollPage;

// The scrolling of a panel's row of recipes: five show at a time, and with more the row pages by swipe or by arrow.
// A page is the index of the first recipe in view.
class RecipeRow : public Object {
 public:
  static constexpr int kPageSize = 5;

  // `onPageChange` runs whenever the arrows may have to change.
  void Init(Node& scrollView, Node& content, Action onPageChange);
  // Starts again at the first page.
  void Reset(int recipeCnt, float cellWidth);
  void OnFrameUpdate(int delta);

  bool HasPages() const { return _recipeCnt > kPageSize; }
  int Page() const { return _page; }
  bool IsAtStart() const { return _page <= 0; }
  bool IsAtEnd() const { return _page >= LastPage(); }
  void GoTo(int page);
  void PageLeft();
  void PageRight();

  // For a cell that takes drags itself. Each does nothing while the row does not scroll.
  void BeginDrag(const PointerEvent& event) const;
  void Drag(const PointerEvent& event) const;
  void EndDrag(const PointerEvent& event, bool fastScroll = true) const;

 private:
  int LastPage() const { return std::max(_recipeCnt - kPageSize, 1); }
  void OnDragEnd(int page);

  Handle<ScrollRect> _scrollRect;
  Handle<ScrollPage> _scrollPage;
  Handle<LinearLayoutGroup> _group;
  Action _onPageChange;
  int _recipeCnt = 0;
  int _page = 0;
  // Milliseconds in which the view may still settle before it is switched on or off.
  int _refreshScrollRectLeft = 0;
};

}  // namespace Tessel
