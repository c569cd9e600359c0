/*
 * Turns cell coordinates into lines and filled diamonds for the overlays. Both kinds of grid share
 * one line routine and differ in the function that finds a cell's corner. The measures are read
 * afresh on each call, so they must be set before an overlay draws.
 */
#include "game/map/view/overlays/BaseGridAsst.h"

#include "engine/render/Painter.h"

namespace Tessel {
namespace {

constexpr Color kFourthLineColor{0, 0, 0, 0.8f};

}  // namespace

void BaseGridAsst::drawAreaIsometricGrid(Painter& painter, const Area& area, Color linecolor) const {
  DrawLines(painter, area, linecolor, &BaseGridAsst::IsometricCorner);
}

void BaseGridAsst::drawAreaRectGrid(Painter& painter, const Area& area, Color linecolor) const {
  DrawLines(painter, area, linecolor, &BaseGridAsst::RectCorner);
}

void BaseGridAsst::FillDiamond(Painter& painter, int row, int col, Color color) const {
  painter.DrawQuad(IsometricCorner(row + 1, col), IsometricCorner(row, col), IsometricCorner(row, col + 1),
                   IsometricCorner(row + 1, col + 1), color);
}

// With cells of 64 by 32 and no offset, row 0, column 1 lands at (32, 16) and row 1, column 0 at
// (-32, 16): columns climb to the right, rows to the left.
Vec3 BaseGridAsst::IsometricCorner(int row, int col) const {
  return {CellWidth / 2 * (col - row) + Xoffset, CellHeight / 2 * (col + row) + Yoffset, 0};
}

Vec3 BaseGridAsst::RectCorner(int row, int col) const {
  return {col * CellWidth - CellWidth / 2 + Xoffset, row * CellHeight + Yoffset, 0};
}

void BaseGridAsst::DrawLines(Painter& painter, const Area& area, Color linecolor, CornerFinder corner) const {
  // The colour hangs on the line's own index, so the dark lines stay on the same cells whatever
  // area is drawn.
  const auto colorOf = [&](int line) { return line % 4 == 0 ? kFourthLineColor : linecolor; };
  // Both ends count, since n cells have n + 1 lines.
  for (int col = area.leftcol; col <= area.rightcol; ++col) {
    painter.DrawLine((this->*corner)(area.toprow, col), (this->*corner)(area.bottomrow, col), colorOf(col));
  }
  for (int row = area.bottomrow; row <= area.toprow; ++row) {
    painter.DrawLine((this->*corner)(row, area.leftcol), (this->*corner)(row, area.rightcol), colorOf(row));
  }
}

}  // namespace Tessel
