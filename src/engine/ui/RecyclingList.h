#pragma once

#include <algorithm>
#include <any>
#include <vector>

#include "engine/ui/ScrollCell.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

// A scroll view over any number of elements that keeps cells only for those in view. The cells are copies of one hidden
// node, placed in the content from its top left corner.
class RecyclingList : public ScrollRect {
 public:
  // Returns every cell and fills those in view afresh.
  void SetElements(std::vector<std::any> elements);
  // Makes the cells in place of copying; the hidden node still gives their size.
  void SetCellFactory(Callback<Handle<Node>()> factory) { _makeCell = std::move(factory); }

  void Describe(Fields& fields) override;

 protected:
  void OnLateUpdate() override;

 private:
  struct Cell {
    Handle<Node> node;
    int index = 0;
  };

  Axis MainAxis() const { return Scrolls(Axis::Vertical) ? Axis::Vertical : Axis::Horizontal; }
  int CellsPerLine() const { return std::max(_cellsPerLine, 1); }
  Vec2 Step() const;
  void ShowCellsInView();
  void KeepOnly(int begin, int end);
  Handle<Node> TakeCell();
  void Fill(int index);

  Handle<RectTransform> _cell;
  Callback<Handle<Node>()> _makeCell;
  Vec2 _spacing;
  int _cellsPerLine = 1;

  std::vector<std::any> _elements;
  std::vector<Cell> _shown;
  std::vector<Handle<Node>> _pool;
};

}  // namespace engine
