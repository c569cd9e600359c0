/*
 * Shows a long list with few nodes by moving cells between the shown set and a pool. Each late
 * update, after the scrolling, works out which indices are in view, returns the cells outside that
 * range and fills the indices that have none. Cells are matched by index alone, so new elements
 * need every cell returned first.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

const ComponentType<RecyclingList> kRecyclingListType("RecyclingList");

constexpr Vec2 kTopLeft{0, 1};

}  // namespace

void RecyclingList::SetElements(std::vector<std::any> elements) {
  KeepOnly(0, 0);
  _elements = std::move(elements);

  const Axis axis = MainAxis();
  // Rounds up: seven elements at three to a line take (7 + 2) / 3 = 3 lines.
  const int lines = (static_cast<int>(_elements.size()) + CellsPerLine() - 1) / CellsPerLine();
  Vec2 size = Content()->Size();
  Along(axis, size) = std::max(Along(axis, Step() * static_cast<float>(lines) - _spacing), 0.0f);
  Content()->SetSize(size);
  ShowCellsInView();
}

void RecyclingList::Describe(Fields& fields) {
  ScrollRect::Describe(fields);
  fields.Add("cell", _cell);
  fields.Add("spacing", _spacing);
  fields.Add("cellsPerLine", _cellsPerLine);
}

void RecyclingList::OnLateUpdate() {
  ScrollRect::OnLateUpdate();
  if (!_elements.empty()) ShowCellsInView();
}

Vec2 RecyclingList::Step() const {
  // At least 1 on each axis, as ShowCellsInView divides by it.
  return glm::max(_cell->Size() + _spacing, Vec2(1));
}

void RecyclingList::ShowCellsInView() {
  const Axis axis = MainAxis();
  const Rect& view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  const float scrolled = axis == Axis::Vertical ? bounds.Max().y - view.Max().y : view.x - bounds.x;
  const float step = Along(axis, Step());

  const int count = static_cast<int>(_elements.size());
  // Clamping the line covers content pulled past either end, where the raw line is negative or too
  // high.
  const auto firstOfLine = [&](int line) { return std::min(Clamp(line, 0, count) * CellsPerLine(), count); };
  const int begin = firstOfLine(FloorToInt(scrolled / step));
  const int end = firstOfLine(CeilToInt((scrolled + Along(axis, view.Size())) / step));

  KeepOnly(begin, end);
  // Fill hands this list to the cell's handler, which may set shorter elements, so the size is
  // checked again on each turn.
  for (int index = begin; index < end && index < std::ssize(_elements); ++index) {
    if (std::ranges::find(_shown, index, &Cell::index) == _shown.end()) Fill(index);
  }
}

void RecyclingList::KeepOnly(int begin, int end) {
  for (size_t i = 0; i < _shown.size();) {
    const Cell cell = _shown[i];
    if (cell.index >= begin && cell.index < end) {
      ++i;
      continue;
    }

    // Erased before the handler runs, so a nested call does not return the same cell twice.
    _shown.erase(_shown.begin() + static_cast<ptrdiff_t>(i));
    if (!cell.node) continue;
    if (auto* content = cell.node->FindComponent<ScrollCell>()) content->ScrollCellReturn();
    cell.node->SetActive(false);
    _pool.push_back(cell.node);
  }
}

Handle<Node> RecyclingList::TakeCell() {
  std::erase_if(_pool, [](const Handle<Node>& node) { return !node; });
  if (_pool.empty()) {
    Handle<Node> made = _makeCell ? _makeCell() : _cell->GetNode().Clone();
    made->SetParent(&Content()->GetNode());
    return made;
  }

  Handle<Node> node = _pool.back();
  _pool.pop_back();
  return node;
}

void RecyclingList::Fill(int index) {
  const Handle<Node> node = TakeCell();
  // Recorded before the handler runs, so a nested ShowCellsInView finds the index taken.
  _shown.push_back({node, index});

  Vec2 slot(index % CellsPerLine(), index / CellsPerLine());
  if (MainAxis() == Axis::Horizontal) std::swap(slot.x, slot.y);

  RectTransform& rect = *node->GetRectTransform();
  rect.SetAnchors(kTopLeft, kTopLeft);
  rect.SetSize(_cell->Size());
  rect.SetAnchoredPosition(slot * Step() * Vec2(1, -1) + (rect.Pivot() - kTopLeft) * rect.Size());
  node->SetActive(true);
  if (auto* content = node->FindComponent<ScrollCell>()) content->ScrollCellContent(_elements[index], *this);
}

}  // namespace engine
