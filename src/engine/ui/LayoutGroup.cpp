/*
 * Sizes and places a node's children in a row, a column or a grid, one axis at a time. A linear
 * group turns each child into a wish of least, preferred and flexible length and shares out its
 * room by the sum, while a grid only counts cells. Both then hand a start and a length to Place.
 * The setters drop the stored fingerprint because the settings themselves are not among the inputs
 * gathered here. Widths must be settled before heights, since a grid's automatic column count, and
 * with it its height, comes from its width.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/ui/TreeQueries.h"

namespace engine {
namespace {

const ComponentType<HorizontalLayoutGroup> kHorizontalType("HorizontalLayoutGroup");
const ComponentType<VerticalLayoutGroup> kVerticalType("VerticalLayoutGroup");
const ComponentType<GridLayoutGroup> kGridType("GridLayoutGroup");

constexpr Vec2 kTopLeft{0, 1};
constexpr float kFitTolerance = 0.001f;

// The check keeps an empty group from wrapping the unsigned count below zero. Three items with a
// spacing of 5 give 10.
float Gaps(size_t items, float spacing) {
  return items > 1 ? static_cast<float>(items - 1) * spacing : 0;
}

}  // namespace

void LayoutGroup::SetPadding(const Padding& padding) {
  _padding = padding;
  Invalidate();
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
  _alignment = alignment;
  Invalidate();
}

void LayoutGroup::Describe(Fields& fields) {
  fields.Add("padding", _padding);
  fields.Add("align", _alignment);
}

void LayoutGroup::AddInputs(Fingerprint& inputs) const {
  for (const RectTransform* item : Items()) {
    inputs.Add(item->GetNode().InstanceId());
    inputs.Add(item->Size());
    inputs.Add(item->Pivot());
  }
}

// Refills one buffer, so a loop over the result must not call anything that asks the same group
// again, such as TotalWish or CellsLength. A disabled layout element does not keep its child out.
const std::vector<RectTransform*>& LayoutGroup::Items() const {
  _items.clear();
  for (const Ref<Node>& child : GetNode().Children()) {
    if (!child->IsActiveInHierarchy() || !child->GetRectTransform()) continue;

    const auto* element = FindEnabled<LayoutElement>(*child);
    if (!element || !element->IgnoresLayout()) _items.push_back(child->GetRectTransform().Get());
  }
  return _items;
}

float LayoutGroup::Room(Axis axis) const {
  return Along(axis, GetRectTransform().Size() - _padding.Total());
}

// Leading padding 10, room 100, length 60 and a share of 0.5 start at 10 + 40 * 0.5 = 30.
// Something longer than the room leaves a negative rest and, with a share above 0, starts ahead of
// the padded area.
float LayoutGroup::StartOf(Axis axis, float length) const {
  return Along(axis, _padding.Leading()) + (Room(axis) - length) * Along(axis, LeadingShare(_alignment));
}

void LayoutGroup::Place(RectTransform& item, Axis axis, float start, float length) {
  Vec2 size = item.Size();
  Along(axis, size) = length;
  // With both anchors in one point the size delta is the size itself. The size was read first, as
  // stretched anchors make it depend on the parent.
  item.SetAnchors(kTopLeft, kTopLeft);
  item.SetSizeDelta(size);

  Vec2 position = item.AnchoredPosition();
  // Start counts down from the top while y points up, hence the minus. Start 10, length 50 and a
  // pivot of 0.5 give x = 10 + 25 = 35 and y = -10 - 25 = -35.
  Along(axis, position) = Along(axis, Vec2(start, -start) + (item.Pivot() - kTopLeft) * length);
  item.SetAnchoredPosition(position);
}

void LinearLayoutGroup::SetSpacing(float spacing) {
  _spacing = spacing;
  Invalidate();
}

float LinearLayoutGroup::PreferredSize(Axis axis) const {
  const float padding = Along(axis, GetPadding().Total());
  if (axis == _axis) return TotalWish().preferred + padding;

  float widest = 0;
  for (const RectTransform* item : Items()) widest = std::max(widest, WishOf(*item, axis).preferred);
  return widest + padding;
}

void LinearLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("spacing", _spacing);
  fields.Add("controlWidth", _controlWidth);
  fields.Add("controlHeight", _controlHeight);
  fields.Add("expandWidth", _expandWidth);
  fields.Add("expandHeight", _expandHeight);
}

void LinearLayoutGroup::Apply(Axis axis) {
  if (axis == _axis) {
    PlaceAlong();
  } else {
    PlaceAcross(axis);
  }
}

void LinearLayoutGroup::AddInputs(Fingerprint& inputs) const {
  LayoutGroup::AddInputs(inputs);
  for (const RectTransform* item : Items()) {
    for (const Axis axis : kBothAxes) inputs.Add(WishOf(*item, axis).preferred);
  }
}

// A child with a fitter counts with the size that it is about to get, so nested fitters settle in one rebuild.
LinearLayoutGroup::Wish LinearLayoutGroup::WishOf(const RectTransform& item, Axis axis) const {
  const Node& node = item.GetNode();
  const auto* fitter = FindEnabled<ContentSizeFitter>(node);
  const bool isFitted = fitter && fitter->Fits(axis);

  Wish wish;
  wish.preferred = isFitted || Controls(axis) ? Layout::PreferredSize(node, axis) : Along(axis, item.Size());
  wish.isResizable = Controls(axis) && !isFitted;
  // A child that may not be resized has equal least and preferred lengths, so tight room cannot
  // shrink it.
  wish.min = wish.isResizable ? 0 : wish.preferred;
  if (const auto* element = FindEnabled<LayoutElement>(node); element && wish.isResizable) {
    wish.min = Along(axis, element->MinSize());
    wish.flexible = Along(axis, element->Flexible());
  }
  // This holds for children of fixed size too: their slot grows, and PlaceAlong aligns them inside
  // it.
  if (Expands(axis)) wish.flexible = std::max(wish.flexible, 1.0f);
  return wish;
}

LinearLayoutGroup::Wish LinearLayoutGroup::TotalWish() const {
  const std::vector<RectTransform*>& items = Items();
  const float gaps = Gaps(items.size(), _spacing);

  // The gaps count in both sums, so spacing keeps its full width when the children shrink.
  Wish total{.min = gaps, .preferred = gaps};
  for (const RectTransform* item : items) {
    const Wish wish = WishOf(*item, _axis);
    total.min += wish.min;
    total.preferred += wish.preferred;
    total.flexible += wish.flexible;
  }
  return total;
}

// Too little room takes the children from their preferred sizes towards their least; spare room goes to flexible ones.
void LinearLayoutGroup::PlaceAlong() {
  const Wish total = TotalWish();
  const float room = Room(_axis);
  // Two resizable children, each with a least of 0 and a preferred 100, in a room of 150 without
  // spacing: 0.75 is granted and each gets 75.
  const float granted = InverseLerp(total.min, total.preferred, room);
  // With 60 to spare and weights of 1 and 2, a unit of weight is worth 20, so the slots grow by 20
  // and 40. Without any weight the children keep their lengths and StartOf aligns the whole run.
  const float sparePerWeight = total.flexible > 0 ? std::max(room - total.preferred, 0.0f) / total.flexible : 0;
  const float used = Lerp(total.min, total.preferred, granted) + sparePerWeight * total.flexible;

  float start = StartOf(_axis, used);
  for (RectTransform* item : Items()) {
    const Wish wish = WishOf(*item, _axis);
    const float slot = Lerp(wish.min, wish.preferred, granted) + sparePerWeight * wish.flexible;
    const float length = wish.isResizable ? slot : wish.preferred;
    Place(*item, _axis, start + (slot - length) * Along(_axis, LeadingShare(ChildAlignment())), length);
    start += slot + _spacing;
  }
}

void LinearLayoutGroup::PlaceAcross(Axis axis) {
  const float room = Room(axis);
  for (RectTransform* item : Items()) {
    const Wish wish = WishOf(*item, axis);
    const bool fills = wish.isResizable && wish.flexible > 0;
    // A resizable child with least 20 and preferred 80 gets 50 in a room of 50 and 80 in a room of
    // 200, or all 200 if it is flexible. One of fixed size keeps its length whatever the room.
    const float length = Clamp(room, wish.min, fills ? room : wish.preferred);
    Place(*item, axis, StartOf(axis, length), length);
  }
}

void GridLayoutGroup::SetCellSize(Vec2 size) {
  _cellSize = size;
  Invalidate();
}

void GridLayoutGroup::SetSpacing(Vec2 spacing) {
  _spacing = spacing;
  Invalidate();
}

void GridLayoutGroup::SetColumns(int columns) {
  _columns = columns;
  // CellsPerLine looks at the rows first, so a row count left in place would override the columns.
  _rows = 0;
  Invalidate();
}

float GridLayoutGroup::PreferredSize(Axis axis) const {
  return CellsLength(axis) + Along(axis, GetPadding().Total());
}

void GridLayoutGroup::Describe(Fields& fields) {
  LayoutGroup::Describe(fields);
  fields.Add("cellSize", _cellSize);
  fields.Add("spacing", _spacing);
  fields.Add("columns", _columns);
  fields.Add("rows", _rows);
}

void GridLayoutGroup::Apply(Axis axis) {
  const int perLine = CellsPerLine();
  // The block is aligned as a whole, so a short last line begins level with the others.
  const float first = StartOf(axis, CellsLength(axis));
  const float step = Along(axis, _cellSize + _spacing);

  int index = 0;
  for (RectTransform* item : Items()) {
    const int slot = axis == LineAxis() ? index % perLine : index / perLine;
    Place(*item, axis, first + static_cast<float>(slot) * step, Along(axis, _cellSize));
    ++index;
  }
}

int GridLayoutGroup::CellsPerLine() const {
  if (_rows > 0) return _rows;
  if (_columns > 0) return _columns;

  // Room 320, cells of 100 and spacing 10 give 330 / 110 = 3 columns; the tolerance saves the
  // third from rounding error. At least 1, because the result is used as a divisor.
  return std::max(FloorToInt((Room(Axis::Horizontal) + _spacing.x + kFitTolerance) / (_cellSize.x + _spacing.x)), 1);
}

float GridLayoutGroup::CellsLength(Axis axis) const {
  const size_t items = Items().size();
  const auto perLine = static_cast<size_t>(CellsPerLine());
  // Five items at three to a line are 3 cells along the line and (5 + 2) / 3 = 2 across it.
  const size_t cells = axis == LineAxis() ? std::min(items, perLine) : (items + perLine - 1) / perLine;
  return static_cast<float>(cells) * Along(axis, _cellSize) + Gaps(cells, Along(axis, _spacing));
}

}  // namespace engine
