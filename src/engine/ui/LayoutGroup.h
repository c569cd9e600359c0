// The groups that place their node's children, in sibling order: in a row, a column or a grid.
#pragma once

#include <vector>

#include "engine/ui/Layout.h"

namespace engine {

class LayoutGroup : public LayoutController {
 public:
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(const Padding& padding);
  Alignment ChildAlignment() const { return _alignment; }
  void SetChildAlignment(Alignment alignment);

  // The room that its children and its padding need.
  virtual float PreferredSize(Axis axis) const = 0;

  void Describe(Fields& fields) override;

 protected:
  void AddInputs(Fingerprint& inputs) const override;

  // The children that take part. The list is good until the next call.
  const std::vector<RectTransform*>& Items() const;
  // The own size less the padding.
  float Room(Axis axis) const;
  // From the left or top edge to where something of that length starts.
  float StartOf(Axis axis, float length) const;
  static void Place(RectTransform& item, Axis axis, float start, float length);

 private:
  Padding _padding;
  Alignment _alignment = Alignment::TopLeft;
  mutable std::vector<RectTransform*> _items;
};

// A row or a column.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing);

  float PreferredSize(Axis axis) const override;
  void Describe(Fields& fields) override;

 protected:
  explicit LinearLayoutGroup(Axis axis) : _axis(axis) {}

  void Apply(Axis axis) override;
  void AddInputs(Fingerprint& inputs) const override;

 private:
  struct Wish {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
    bool isResizable = false;
  };

  bool Controls(Axis axis) const { return axis == Axis::Horizontal ? _controlWidth : _controlHeight; }
  bool Expands(Axis axis) const { return axis == Axis::Horizontal ? _expandWidth : _expandHeight; }
  Wish WishOf(const RectTransform& item, Axis axis) const;
  Wish TotalWish() const;
  void PlaceAlong();
  void PlaceAcross(Axis axis);

  Axis _axis;
  float _spacing = 0;
  bool _controlWidth = false;
  bool _controlHeight = false;
  bool _expandWidth = false;
  bool _expandHeight = false;
};

class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(Axis::Horizontal) {}
};

class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(Axis::Vertical) {}
};

// Equal cells, row by row; column by column when the number of rows is fixed.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 CellSize() const { return _cellSize; }
  void SetCellSize(Vec2 size);
  Vec2 Spacing() const { return _spacing; }
  void SetSpacing(Vec2 spacing);
  // 0: as many as fit.
  int Columns() const { return _columns; }
  void SetColumns(int columns);

  float PreferredSize(Axis axis) const override;
  void Describe(Fields& fields) override;

 protected:
  void Apply(Axis axis) override;

 private:
  int CellsPerLine() const;
  float CellsLength(Axis axis) const;
  Axis LineAxis() const { return _rows > 0 ? Axis::Vertical : Axis::Horizontal; }

  Vec2 _cellSize{100};
  Vec2 _spacing;
  int _columns = 0;
  int _rows = 0;
};

}  // namespace engine
