#pragma once

#include "game/Prelude.h"
#include "game/effects/controllers/BaseCtrl.h"

namespace engine {
class Material;
class Mesh;
class MeshRenderer;
}  // namespace engine

namespace Tessel {

// A flat, framed footprint that can be tapped: the simplified model of a building. Its bottom corner is its origin.
class IsometricSprite : public BaseCtrl {
 public:
  // `offY` and `cellsize` are map pixels, and `pointpixel` of them make a world unit.
  void init(int rowcount, int colcount, Ref<Material> mat, int offY);
  void _init(int rowcount, int colcount, Ref<Material> mat, float edgescale, int pointpixel, float cellsize, int offY);
  void rebuildMesh();

  Handle<MeshRenderer> GetMeshRenderer() const { return _meshRenderer; }
  int RowCount() const { return _rowCount; }
  int ColCount() const { return _colCount; }

  void OnColorChange() override;

 private:
  void UpdateMesh();
  // Left, top, right, bottom.
  std::array<Vec2, 4> Corners() const;
  Ref<Mesh> BuildMesh() const;

  Handle<MeshRenderer> _meshRenderer;
  Ref<Mesh> _isoSpMesh;
  Ref<Material> _material;
  int _pointPixel = 100;
  float _cellSize = 64;
  int _rowCount = 4;
  int _colCount = 4;
  int _offY = 0;
  float _edgeScale = 0.5f;
};

}  // namespace Tessel
