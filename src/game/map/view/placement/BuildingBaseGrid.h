#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/map/view/placement/BuildingBaseInfo.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Tessel {

class FootprintMesh;
class MBCell;

// The cells of a footprint, each free or blocked, with an arrowhead at each side.
class BuildingBaseGrid : public Component {
 public:
  static constexpr int MAX_GRID_SIZE = 16;

  void bindData(const BuildingBaseInfo& data) { _data = data; }
  void SetGridMaterial(Ref<Material> material);
  void UpdateMesh();
  // An active cell is a blocked one. It shows from the next mesh update on.
  void setCellActive(int rowidx, int colidx, bool isactive);
  // Draws the grid over or under an object of that order.
  void setGridTopOrGround(bool top, int sourceOrder);
  Handle<MeshRenderer> GetMeshRenderer() const { return _meshRenderer; }

 private:
  bool IsInside(int row, int col) const;
  void FitCellsToSize();
  void AddArrowheads(FootprintMesh& mesh) const;

  Handle<MeshRenderer> _meshRenderer;
  Ref<Material> _material;
  BuildingBaseInfo _data;
  Ref<MBCell> _cells[MAX_GRID_SIZE][MAX_GRID_SIZE];
};

}  // namespace Tessel
