/*
 * Reorders a layer's sprite list in place. The two sorts by position first gather what they
 * compare into Placements, whose references keep the sprites alive while the list is overwritten,
 * and then write the sprites back. SortByPosition builds the order from footprint centres alone,
 * whereas SettleWalkers applies a pairwise test to a list that is already ordered.
 */
#include "game/map/model/layers/DrawOrder.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "game/framework/containers/SimpleList.h"
#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {
namespace {

// On one diagonal, sprites this many cells apart do not overlap.
constexpr int kFarApart = 10;

// What the comparisons read of a sprite, gathered once per sort.
struct Placement {
  explicit Placement(Ref<MSpriteInfo> of)
      : sprite(std::move(of)),
        row(sprite->RowIndex() + sprite->LogicHalfRowSize()),
        col(sprite->ColIndex() + sprite->LogicHalfColSize()),
        rowSize(sprite->LogicRowSize()),
        colSize(sprite->LogicColSize()),
        isGround(sprite->WalkableInfo().isGround),
        isStatic(sprite->StaticDisplay()) {}

  // Has to stay the first member: members are initialised in the order of declaration, and the
  // others read from it.
  Ref<MSpriteInfo> sprite;
  int row;
  int col;
  int rowSize;
  int colSize;
  bool isGround;
  bool isStatic;
};

// The greater key is drawn first: centre (4, 4) comes before (3, 4), and on the same diagonal (5,
// 3) comes before (4, 4).
bool IsDrawnEarlier(const Placement& a, const Placement& b) {
  return std::tuple(a.isGround, a.row + a.col, a.row) > std::tuple(b.isGround, b.row + b.col, b.row);
}

// Whether `a`, listed just before `b`, has to be drawn after it. This is not a consistent ordering.
bool Covers(const Placement& a, const Placement& b) {
  if ((a.isStatic && b.isStatic) || a.isGround) return false;
  if (b.isGround) return true;

  const int dr = b.row - a.row;
  const int dc = b.col - a.col;
  // A positive sum puts b further back, as in IsDrawnEarlier: a at (3, 3) is drawn after b at (4,
  // 3).
  if (dr + dc > 0) return true;
  if (dr + dc == 0 && (dr > kFarApart || dc > kFarApart)) return true;

  // Here the centres no longer settle it, so the footprints do. A static a at (5, 5), 2 rows deep,
  // is drawn after b at (7, 3), 3 columns wide, since 2 >= 2 and -2 + 3 > 0.
  if (a.isStatic) return dr > 0 && dr >= a.rowSize && dc + b.colSize > 0;
  if (dr < 0) return dc >= 1 && dr + b.rowSize > 0;
  return dr > 0 || dc == 0;
}

}  // namespace

void DrawOrder::SortByPosition(Sprites& sprites) {
  std::vector<Placement> placements(sprites.begin(), sprites.end());
  std::ranges::stable_sort(placements, IsDrawnEarlier);
  std::ranges::transform(placements, sprites.begin(), &Placement::sprite);
}

void DrawOrder::SettleWalkers(Sprites& sprites) {
  const std::vector<Placement> placements(sprites.begin(), sprites.end());
  SimpleList<const Placement*> list;
  // The pointers stay valid because placements is const and outlives the list.
  for (const Placement& placement : placements) list.add(&placement);

  list.fastSort([](const Placement* a, const Placement* b) { return Covers(*a, *b) ? 1 : 0; });
  std::ranges::transform(list.exportArray(), sprites.begin(), &Placement::sprite);
}

void DrawOrder::SortByName(Sprites& sprites) {
  std::ranges::stable_sort(sprites, [](const auto& a, const auto& b) { return a->Name() < b->Name(); });
}

}  // namespace Tessel
