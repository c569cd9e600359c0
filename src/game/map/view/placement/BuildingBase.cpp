/*
 * Builds the base of an object being placed and animates it. `ReSize` stores the measures and
 * makes or refreshes the shadow, the grid and the object's root. `setGridState` sets a target
 * height, which `OnUpdate` approaches frame by frame; on arrival the slide starts the bounce, and
 * the end of the bounce runs the callback. Grid and root share one position, so they move together
 * while the shadow stays on the ground.
 */
#include "game/map/view/placement/BuildingBase.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/map/model/MMapConst.h"
#include "game/map/view/placement/BuildingBaseGrid.h"
#include "game/map/view/placement/FootprintMesh.h"
#include "game/mapitems/display/MBCell.h"

namespace Tessel {
namespace {

constexpr float kLiftPixels = 16;
constexpr float kSlidePerFrame = 0.03f;  // World units.
constexpr int kShadowOrder = -32768;

}  // namespace

void BuildingBase::ReSize(int rowcount, int colcount, int offY, int pointpixel, int cellsize) {
  // The grid keeps its cells in a table of fixed size, so a larger footprint would index past its
  // end.
  _data.RowCount = Clamp(rowcount, 1, BuildingBaseGrid::MAX_GRID_SIZE);
  _data.ColCount = Clamp(colcount, 1, BuildingBaseGrid::MAX_GRID_SIZE);
  _data.OffsetY = offY;
  // World measures are divided by this, so it must not be zero.
  _data.PointPixel = static_cast<float>(std::max(pointpixel, 1));
  _data.CellSize = std::max(cellsize, 1);
  UpdateMesh();
}

void BuildingBase::UpdateMesh() {
  _checkComponents();
  rebuildMesh();
  updateGridMesh();
  // Handing the stored callback back in keeps a pending one alive through the rebuild.
  setGridState(false, _moveCallBack);
}

void BuildingBase::_checkComponents() {
  _meshRenderer = GetNode().GetOrAddComponent<MeshRenderer>();
  _meshRenderer->SetSharedMaterial(_material);
  _meshRenderer->SetSortingLayer(MMapConst::SORT_LAYER_EDITOR);
  _meshRenderer->SetSortingOrder(kShadowOrder);

  const auto addChild = [&](const char* name) {
    Handle<Node> child = Node::Create(name, &GetNode());
    child->SetLocalPosition(_gridPos);
    return child;
  };
  if (!_grid) _grid = addChild("_BuildingGrid")->AddComponent<BuildingBaseGrid>();
  if (!_buildingRoot) _buildingRoot = addChild("_BuildingRoot");
}

void BuildingBase::rebuildMesh() {
  // `std::exchange` yields the previous measures, so an unchanged footprint keeps its mesh. On the
  // first call the optional is empty and equals nothing, so the shadow is built.
  if (std::exchange(_shadowBuiltFor, _data) == _data) return;

  const Vec2 size = _data.HalfCell() * Vec2(_data.RowCount, _data.ColCount);
  MBCell shadow;
  shadow.init(0, 0, 0, size.x, size.y, 0, _data.OffY());
  shadow.FullFill = true;
  shadow.ColorId = MBCell::kShadowColor;

  FootprintMesh mesh(_data);
  mesh.AddCell(shadow);
  _meshRenderer->SetMesh(mesh.Build("BuildingBase"));
}

void BuildingBase::updateGridMesh() {
  if (!_grid) return;

  _grid->bindData(_data);
  _grid->SetGridMaterial(_material);
  _grid->UpdateMesh();
}

void BuildingBase::setCellActive(int rowidx, int colidx, bool isactive) {
  if (_grid) _grid->setCellActive(rowidx, colidx, isactive);
}

void BuildingBase::setGridTopOrGround(bool top, int sourceOrder) {
  if (_grid) _grid->setGridTopOrGround(top, sourceOrder);
}

void BuildingBase::ShowHideMesh(bool show) {
  if (!_grid) return;

  _meshRenderer->SetEnabled(show);
  _grid->GetMeshRenderer()->SetEnabled(show);
}

void BuildingBase::setGridState(bool opend, Action callback) {
  _moveCallBack = std::move(callback);
  // Asking for the present state replaces the callback but starts no new motion.
  if (std::exchange(_gridOpend, opend) == opend) return;

  // Opening starts on the ground, closing at the last target height. With 100 pixels to a unit the
  // lift is 0.16, which takes six frames at 0.03 a frame.
  _gridOffsety = opend ? 0 : _gridTargetOffsety;
  _gridTargetOffsety = opend ? kLiftPixels / _data.PointPixel : 0;
  _isSliding = true;
}

void BuildingBase::OnUpdate() {
  if (!_buildingRoot) return;

  // A slide that arrives here starts the bounce, which then takes its first step in the same
  // frame.
  if (_isSliding) Slide();
  if (_bounce.IsRunning()) Bounce();
}

void BuildingBase::Slide() {
  _gridOffsety = MoveTowards(_gridOffsety, _gridTargetOffsety, kSlidePerFrame);
  SetHeight(_gridOffsety);
  // The comparison is exact, so it counts on `MoveTowards` returning the target itself at the last
  // step.
  if (_gridOffsety != _gridTargetOffsety) return;

  _isSliding = false;
  if (_gridOpend) {
    _bounce.PopUp();
  } else {
    _bounce.DropDown();
  }
}

void BuildingBase::Bounce() {
  const float center = JellyBounce::CenterHeight(_data.RowCount, _data.ColCount, _data.CellSize, _data.PointPixel);
  _bounce.Advance(_buildingRoot.Get(), _gridPos, center);
  // The member is emptied before the call, so a callback that sets a new one doesn't lose it.
  if (!_bounce.IsRunning()) std::exchange(_moveCallBack, nullptr)();
}

void BuildingBase::SetHeight(float height) {
  _gridPos.y = height;
  if (_grid) _grid->GetNode().SetLocalPosition(_gridPos);
  if (_buildingRoot) _buildingRoot->SetLocalPosition(_gridPos);
}

void BuildingBase::OnDisable() {
  // A closing begins at the last target, so this is cleared too, or the next one would start in
  // the air.
  _gridTargetOffsety = 0;
  _isSliding = false;
  SetHeight(0);
}

void BuildingBase::TearDown() {
  if (_grid) _grid->GetNode().DestroyNow();
  if (_buildingRoot) _buildingRoot->DestroyNow();
  _gridOffsety = 0;
  _gridTargetOffsety = 0;
  _isSliding = false;
  _bounce = {};
}

}  // namespace Tessel
