#pragma once

#include <vector>

#include "engine/ui/ScrollRect.h"

namespace engine {

class RecyclingList;

// What a component on a recycling list's cell implements.
class ScrollCell {
 public:
  virtual void ScrollCellContent(const Ref<Object>& element, RecyclingList& list) {}
  // Just before the cell goes back to the list's pool.
  virtual void ScrollCellReturn() {}

 protected:
  ~ScrollCell() = default;
};

// A scroll view over any number of elements that keeps cells only for those in view. The cells are copies of one hidden
// node, placed in the content from its top left corner.
class RecyclingList : public ScrollRect {
 public:
  // Returns every cell and fills those in view afresh.
  void SetElements(std::vector<Ref<Object>> elements);

  void Describe(Fields& fields) override;

 protected:
  void OnLateUpdate() override;

 private:
  struct Cell {
    Handle<Node> node;
    int index = 0;
  };

  Axis MainAxis() const { return Scrolls(Axis::Vertical) ? Axis::Vertical : Axis::Horizontal; }
  Vec2 Step() const;
  void ShowCellsInView();
  void KeepOnly(int begin, int end);
  void Fill(int index);

  Handle<RectTransform> _cell;
  Vec2 _spacing;
  int _cellsPerLine = 1;

  std::vector<Ref<Object>> _elements;
  std::vector<Cell> _shown;
  std::vector<Handle<Node>> _pool;
};

}  // namespace engine
