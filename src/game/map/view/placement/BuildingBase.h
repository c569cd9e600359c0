#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/map/view/placement/BuildingBaseInfo.h"
#include "game/map/view/placement/JellyBounce.h"

namespace engine {
class Material;
class MeshRenderer;
}  // namespace engine

namespace Tessel {

class BuildingBaseGrid;

// What an object stands on while it is being placed: a shadow on the ground and a grid of cells. Opening lifts the grid
// and the object and closing sets them down, each with a bounce. Its parts exist from the first `ReSize` on.
class BuildingBase : public Component {
 public:
  void InitMat(Ref<Material> mat) { _material = std::move(mat); }
  // Also closes the grid. `offY` and `cellsize` are map pixels, and `pointpixel` of them make a world unit.
  void ReSize(int rowcount, int colcount, int offY, int pointpixel, int cellsize);
  void UpdateMesh();

  // The callback runs when the bounce is over.
  void setGridState(bool opend, Action callback);
  void setCellActive(int rowidx, int colidx, bool isactive);
  void updateGridMesh();
  void setGridTopOrGround(bool top, int sourceOrder);
  void ShowHideMesh(bool show);

  // Where the object is hung.
  Handle<Node> BuildingRootTransform() const { return _buildingRoot; }
  Handle<MeshRenderer> GetMeshRenderer() const { return _meshRenderer; }

 protected:
  void OnDisable() override;
  void OnDestroy() override { TearDown(); }
  void OnQuit() override { TearDown(); }

 private:
  void OnUpdate() override;
  void _checkComponents();
  void rebuildMesh();
  void Slide();
  void Bounce();
  void SetHeight(float height);
  void TearDown();

  Ref<Material> _material;
  BuildingBaseInfo _data{.RowCount = 4,
                         .ColCount = 4,
                         .BaseColor = {0.35f, 1, 0, 1},
                         .SecondColor = Color::Red(),
                         .ShadowColor = {0.3f, 0.3f, 0.3f, 0.4f}};
  std::optional<BuildingBaseInfo> _shadowBuiltFor;
  Handle<MeshRenderer> _meshRenderer;
  Handle<BuildingBaseGrid> _grid;
  Handle<Node> _buildingRoot;

  bool _gridOpend = false;
  bool _isSliding = false;
  float _gridOffsety = 0;
  float _gridTargetOffsety = 0;
  Vec3 _gridPos{0, 0, 1};
  JellyBounce _bounce;
  Action _moveCallBack;
};

}  // namespace Tessel
