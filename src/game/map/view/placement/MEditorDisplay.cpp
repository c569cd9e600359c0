/*
 * Drives what is seen of an object while it is being placed. `bindData` creates the base and must
 * come first; `updateView` fits the base to the object and hangs the object on it; `updatePos`
 * moves the base and checks the ground when the object enters another cell. The result colours the
 * cells, puts the grid over or under the object and goes back to the editor object. Hiding with a
 * callback first plays puffs along the front edges.
 */
#include "game/map/view/placement/MEditorDisplay.h"

#include <queue>

#include "engine/render/Renderer.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MapTemplates.h"
#include "game/map/view/meshes/BatchUtils.h"
#include "game/map/view/placement/BuildingBase.h"
#include "game/map/view/sprites/MMapSprite.h"

namespace Tessel {
namespace {

constexpr int kCellPixels = 64;
constexpr int kFirstFoggedAccessTag = 2;
constexpr int kLastFreeNavTag = 255;
constexpr float kDropEffectSeconds = 0.9f;
constexpr int kCellsBetweenPuffs = 2;

// Shared by all displays; a puff dies with the display that showed it last.
std::queue<Handle<Node>> puffPool;

bool FacesSideways(const MSpriteInfo& sprite) {
  const std::string& state = sprite.BuildingStateString();
  return sprite.IsAnimal() && !MapHelper::EditingCheckDir(state, /*isR=*/false) &&
         MapHelper::EditingCheckDir(state, /*isR=*/true);
}

}  // namespace

void MEditorDisplay::bindData(MEditorObject& selecting, MMapInfo*) {
  _data = &selecting;
  _bBase = GetNode().AddComponent<BuildingBase>();
  _bBase->InitMat(MapHelper::GetMatsByKey("material/gridframe"));
  _effRoot = Node::Create("effect", &GetNode());
  // The effect is delivered through a callback, so a move may end before it is there; `AddEffect`
  // then shows nothing.
  MapTemplates::LoadEffect("effects/map/pointout/bsmoke", {this, &MEditorDisplay::OnPuffLoaded}, {}, &GetNode());
}

void MEditorDisplay::OnPuffLoaded(const CallBackParms& loaded) {
  _loadEffect = loaded.loadObject;
}

int MEditorDisplay::Margin() const {
  return _data->Walkst().isExpansion ? MMapConst::EageGridCount : 0;
}

GridIndex MEditorDisplay::FacingSize() const {
  const WalkableSt& object = _data->Walkst();
  // A footprint of 2 by 3 cells becomes 3 by 2 when the object faces sideways.
  return _changeXY ? GridIndex{object.SizeY(), object.SizeX()} : GridIndex{object.SizeX(), object.SizeY()};
}

void MEditorDisplay::updateView() {
  const Handle<MMapSprite> moved = _data->GetMoveObject();
  _changeXY = moved && FacesSideways(*moved->Data());
  if (!moved) return;

  const GridIndex size = FacingSize();
  const int margin = Margin();
  // A margin of 1 turns 2 by 3 cells into 4 by 5. Its bottom corner lies one cell height lower for
  // each margin cell, so the negative offset keeps the object's own corner at the origin.
  ReSizeGrid(size.Row + 2 * margin, size.Col + 2 * margin, -MapHelper::CurMapData()->BaseCellHeight() * margin);

  moved->GetNode().SetParent(_bBase->BuildingRootTransform().Get());
  MapTemplates::ResetPlacement(moved->GetNode());
}

void MEditorDisplay::ReSizeGrid(int rowCount, int colCount, int offY) {
  const std::array size = {rowCount, colCount, offY};
  // `ReSize` closes the grid and it is opened again below, so an unchanged size returns early to
  // spare the object another lift.
  if (std::exchange(_gridSize, size) == size) return;

  _bBase->ReSize(rowCount, colCount, offY, MMapConst::UNIT_PIXELS, kCellPixels);
  _bBase->setGridState(true, nullptr);
}

void MEditorDisplay::updatePos() {
  const Ref<MMapInfo> map = MapHelper::CurMapData();
  const GridIndex cell = map->getGridIndex(_data->X(), _data->Y());
  const Vec2 anchor = map->AnchorOf(cell.Row, cell.Col);
  PlaceAt(anchor.x, anchor.y);
  // The base follows on each call, but a check rebuilds the grid mesh, so it waits for another
  // cell or for `ForceCheck`.
  if (!ForceCheck && cell == _lastgrididx) return;

  _lastgrididx = cell;
  CheckBlock(cell, *map->LogicGrid());
  _data->dispatchoveBomb({cell.Col, cell.Row});
}

void MEditorDisplay::CheckBlock(GridIndex grididx, const MGridInfo& imapInfo) {
  const GridIndex size = FacingSize();
  const int margin = Margin();
  bool isAnyBlocked = false;
  for (int row = -margin; row < size.Row + margin; ++row) {
    for (int col = -margin; col < size.Col + margin; ++col) {
      const bool isBlocked = IsBlocked(imapInfo, grididx.Row + row, grididx.Col + col);
      // Rows and columns here are relative to the object's cell, while the base counts from 0:
      // with a margin of 1, row -1 is the base's row 0.
      _bBase->setCellActive(row + margin, col + margin, isBlocked);
      isAnyBlocked |= isBlocked;
    }
  }
  // The marks show once the mesh is rebuilt, so a single rebuild follows the whole loop.
  _bBase->updateGridMesh();

  const Handle<MMapSprite> moved = _data->GetMoveObject();
  // A blocked footprint goes over the object, where the object can't hide the blocked cells.
  _bBase->setGridTopOrGround(isAnyBlocked, moved ? moved->Data()->RenderOrder() : 0);
  _data->OnUpdateEditState(isAnyBlocked ? MEditorObject::kBlocked : MEditorObject::kFree);
  ForceCheck = false;
}

bool MEditorDisplay::IsBlocked(const MGridInfo& grid, int row, int col) const {
  if (_data->IsBomb()) {
    // For a bomb, terrain and placed objects don't count; the cell must exist and have an access
    // tag below 2.
    const Ref<MGridCell> cell = grid.getCell(row, col);
    return !cell || cell->AccessTag() >= kFirstFoggedAccessTag;
  }

  const int navTag = grid.getNavTag(row, col);
  const int neededTerrain = _data->Walkst().terrainType;
  // Free ground has a tag from 1 to 255 and nothing placed on it. A needed terrain of 0 accepts
  // any such tag, whereas 3 is blocked by a tag of 4.
  return navTag == 0 || navTag > kLastFreeNavTag || grid.getPlaceTag(row, col) != 0 ||
         (neededTerrain != 0 && neededTerrain != navTag);
}

void MEditorDisplay::show() {
  GetNode().SetActive(true);
  // `onMoveComplete` switches the renderers off, so activating the node alone would not bring the
  // base back.
  _bBase->ShowHideMesh(true);
  _bBase->setGridState(true, nullptr);
}

void MEditorDisplay::hide(Action callback) {
  _callBack = std::move(callback);
  // Without a callback there is no effect and the node stays active. With one, `EndAfterEffect`
  // runs it after the delay and then deactivates the node.
  onMoveComplete(/*showEff=*/static_cast<bool>(_callBack));
  _bBase->setGridState(false, nullptr);
}

void MEditorDisplay::onMoveComplete(bool showEff) {
  _lastgrididx = GridIndex::Zero;
  _bBase->ShowHideMesh(false);
  if (!showEff) return;

  if (const Handle<MMapSprite> moved = _data->GetMoveObject()) MapHelper::PlaceBuilding(moved->Data()->SpriteId());
  InitPlaceEffect();
  StartRoutine(EndAfterEffect());
}

Task<> MEditorDisplay::EndAfterEffect() {
  co_await WaitSeconds(kDropEffectSeconds);

  // The callback may destroy this display, so a handle is taken beforehand and tested before
  // members are touched again.
  const Handle<MEditorDisplay> self = this;
  _callBack();
  if (!self) co_return;

  for (const Handle<Node>& puff : std::exchange(_showEffs, {})) PutInPool(puff);
  GetNode().SetActive(false);
}

// Along the two edges that meet at the front corner, up to the first step at or past their ends.
void MEditorDisplay::InitPlaceEffect() {
  // With no margin, a size of 3 gives an end of 5 and puffs at 0, 2 and 4; a size of 2 gives puffs
  // at 0 and 2.
  const int start = -Margin();
  const int rowEnd = _data->Walkst().SizeX() + Margin() + kCellsBetweenPuffs;
  const int colEnd = _data->Walkst().SizeY() + Margin() + kCellsBetweenPuffs;
  for (int row = start; row < rowEnd; row += kCellsBetweenPuffs) AddEffect(row, start);
  for (int col = start; col < colEnd; col += kCellsBetweenPuffs) AddEffect(start, col);
}

void MEditorDisplay::AddEffect(int row, int col) {
  const Handle<Node> puff = _loadEffect ? GetEff() : nullptr;
  if (!puff) return;

  const Ref<MMapInfo> map = MapHelper::CurMapData();
  const Vec2 halfCell(map->BaseHalfCellWidth(), map->BaseHalfCellHeight());
  puff->SetParent(_effRoot.Get());
  // The cells' diamond layout in map pixels, turned into world units last. With a half cell of 32
  // by 16, row 0, column 2 lies at (64, 32) pixels.
  puff->SetLocalPosition(Vec3(ToUnits(halfCell * Vec2(col - row, col + row)), 0));
  puff->SetActive(true);
  // A puff from the pool has played before, so its animation is started anew on each use.
  if (const auto renderer = puff->GetComponentInChildren<Renderer>()) BatchUtils::StartShaderAnimation(*renderer);
  _showEffs.push_back(puff);
}

Handle<Node> MEditorDisplay::GetEff() const {
  Handle<Node> puff;
  // Pooled puffs may have died with the display they hung under, so dead handles are dropped until
  // a live one turns up. The `pop` also runs after the live one is copied, which takes it out of
  // the pool.
  for (; !puff && !puffPool.empty(); puffPool.pop()) puff = puffPool.front();
  return puff ? puff : MapTemplates::Copy(_loadEffect, *_effRoot);
}

// It stays where it is in the scene until it is taken again.
void MEditorDisplay::PutInPool(const Handle<Node>& puff) {
  puff->SetActive(false);
  puffPool.push(puff);
}

}  // namespace Tessel
