#pragma once

#include "game/Prelude.h"

namespace Tessel {

class BuildingBaseInfo;

// One parallelogram of the grid or the shadow under a building. Cells are pooled, since a dragged building rebuilds
// its mesh often.
class MBCell : public Object {
 public:
  static constexpr int kBaseColor = 0;
  static constexpr int kSecondColor = 1;
  static constexpr int kShadowColor = 2;

  static Ref<MBCell> applyCell();
  static void reclaimCell(const Ref<MBCell>& cell);

  // From the bottom corner (px, py), the row side runs (-cw, cw / 2) and the column side (2 ch, ch).
  void init(int idx, float px, float py, float cw, float ch, float offsetx, float offsety);
  void reset() { *this = {}; }
  void dispose() { reset(); }

  // The corners are left, top, right and bottom.
  void exportVertices(std::vector<Vec3>& vertices) const;
  void exportUVs(std::vector<Vec2>& uvs) const;
  void exportColors(std::vector<Color>& colors, const BuildingBaseInfo* option) const;
  // Writes the cell's own six places of the list.
  void exportIndices(std::vector<uint32_t>& indices) const;

  int ColorId = kBaseColor;
  // One flat colour, without the texture's frame.
  bool FullFill = false;

 private:
  int _index = 0;
  float _px = 0;
  float _py = 0;
  float _cw = 0;
  float _ch = 0;
  float _offsetx = 0;
  float _offsety = 0;
};

}  // namespace Tessel
