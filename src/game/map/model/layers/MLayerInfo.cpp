/*
 * Holds the sprites of one map layer in three records: by id, in drawing order and by cell. Adding
 * or moving a sprite updates these and posts its terrain, footprint and hunting area on the map's
 * logic grid; taking it out lifts the last two again. A changed footprint also asks the map for a
 * new access flood. While MapLoading is set these posts are skipped, and refreshLogicGrid can make
 * them later in one pass. initLayer sets the type, which decides the view mode and which cells are
 * valid.
 */
#include "game/map/model/layers/MLayerInfo.h"

#include <utility>

#include "game/framework/log/Debug.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MCellInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {
namespace {

// Packs a cell into one number: row 2, column 3 gives 131075. Keys are distinct for columns from 0
// to 65535.
int CellKey(int row, int col) {
  return row * 65536 + col;
}

bool HasFootprint(const MSpriteInfo& sprite) {
  return sprite.IsBlock() || sprite.IsBarrier();
}

// A resource blocks only the cell that it is anchored on.
bool BlocksWholeFootprint(const MSpriteInfo& sprite) {
  return sprite.SpriteType() != MSpriteType::MapRes;
}

bool HasHuntingArea(const MSpriteInfo& sprite) {
  return sprite.IsPrey() && sprite.Radius_Prey() != 0;
}

}  // namespace

MLayerInfo::MLayerInfo(MMapInfo* mapdata) : MLayerGrid(mapdata) {}

void MLayerInfo::initLayer(int layerid, MLayerType ltype) {
  _layerId = layerid;
  _layerType = ltype;
  _viewMode = ltype == MLayerType::Background ? MViewMode::Standard : MViewMode::Isometric;
}

void MLayerInfo::dispose() {
  // Newest first: the ordered registries drop their last entry without shifting the others.
  const auto sprites = std::exchange(_spMap, {});
  // The member map is already empty here, so a sprite that calls takeoutSprite while it is
  // disposed finds nothing to remove and the loop is not disturbed.
  for (auto entry = sprites.rbegin(); entry != sprites.rend(); ++entry) entry->second->dispose();
  _sortedSpriteList.clear();

  for (const auto& [key, cell] : _spMapIndex) MCellInfo::reclaimCellInfo(cell.Get());
  _spMapIndex.clear();

  _display.Dispose();
  _layerId = 0;
}

const std::string& MLayerInfo::Name() {
  // Built on the first call and then kept, so a later change of LayerIndex does not rename the
  // layer.
  if (_layerName.empty()) _layerName = Format("layer{0}", LayerIndex);
  return _layerName;
}

bool MLayerInfo::isValidGrid(int rowidx, int colidx) const {
  return _layerType == MLayerType::Background || MLayerGrid::isValidGrid(rowidx, colidx);
}

bool MLayerInfo::CheckCell(int rowidx, int colidx) const {
  if (isValidGrid(rowidx, colidx)) return true;

  Debug::LogError(Format("InValid:{0}_{1}", rowidx, colidx));
  return false;
}

void MLayerInfo::addSprite(MSpriteInfo* sprite) {
  if (!sprite) return;
  // A sprite created by the story may stand outside the grid; any other is logged and refused
  // there.
  if (!sprite->CreateByStory() && !CheckCell(sprite->RowIndex(), sprite->ColIndex())) return;

  // An id that is already held keeps its entry and does not join the draw list a second time.
  const bool isNew = _spMap.try_emplace(sprite->SpriteId(), sprite).second;
  if (isNew && sprite->DisplayOrder() > MSpriteInfo::kDisplayHidden) JoinDrawList(*sprite);

  FileUnderCell(*sprite);
  sprite->bindLayer(this);
  OnAddSpriteAppend(*sprite);
  MapHelper::OnSpriteAddToLayer(sprite);
}

void MLayerInfo::takeoutSprite(MSpriteInfo* info) {
  if (!info) return;

  const int spriteId = info->SpriteId();
  // This reference keeps the sprite alive once the map has dropped it; its marks are still to be
  // lifted below.
  const Ref<MSpriteInfo> held = FindSprite(spriteId);
  if (!held) return;

  _spMap.erase(spriteId);
  std::erase_if(_sortedSpriteList, [&](const auto& listed) { return listed->SpriteId() == spriteId; });
  UnfileFromCell(*info);
  info->TakeOutOfLayer();
  // Lifts the marks at the sprite's present cell, so the sprite must not have been moved since
  // they were posted; SwapIndex handles a move.
  removeCellPassTag(info->RowIndex(), info->ColIndex(), *held);
}

void MLayerInfo::removeSprite(MSpriteInfo* info) {
  // Holds the sprite through takeoutSprite, which drops the layer's own references, so that it can
  // still be disposed.
  const Ref<MSpriteInfo> sprite = info;
  if (!sprite) return;

  takeoutSprite(info);
  sprite->dispose();
}

// Expects the sprite to stand on its new cell already, with the old one passed in. The marks are
// lifted at the old cell before the sprite is filed and posted at the new one.
void MLayerInfo::SwapIndex(MSpriteInfo* sprite, int oldRow, int oldCol) {
  if (!sprite) return;

  // Lifting and posting the footprint share one access flood, or none within a caller's import.
  const bool isOwnImport = !_mapData->IsImportingData();
  if (isOwnImport) _mapData->beginImportingData();

  if (_spMap.contains(sprite->SpriteId())) {
    if (isValidGrid(oldRow, oldCol)) removeCellPassTag(oldRow, oldCol, *sprite);
    UnfileFromCell(*sprite);
    // Only logs a cell outside the grid; the sprite is filed there all the same.
    if (!sprite->CreateByStory()) CheckCell(sprite->RowIndex(), sprite->ColIndex());
    FileUnderCell(*sprite);
    sprite->bindLayer(this);
    OnAddSpriteAppend(*sprite);
  }

  if (isOwnImport) _mapData->endImportingData();
  UpdateAllUnitSortingOrder(/*staticSort=*/false);
}

// Adds to the marks that are there: footprints are counted, so a second run on a grid that was not
// cleared counts each one twice. The access flood is left to the caller.
void MLayerInfo::refreshLogicGrid() {
  if (_layerType == MLayerType::Background || MapCommon::MapLoading) return;

  for (const auto& [spriteId, sprite] : _spMap) {
    if (sprite->SpriteType() == MSpriteType::Terrain) {
      PostTerrain(*sprite);
    } else {
      PostFootprint(*sprite);
      PostHuntingArea(*sprite);
    }
  }
}

// Returns the sprite that was filed last on the cell.
Ref<MSpriteInfo> MLayerInfo::getSpriteInfo(int rowidx, int colidx) const {
  const auto cell = getCellInfo(rowidx, colidx);
  return cell ? FindSprite(cell->TopSpriteId()) : nullptr;
}

Ref<MCellInfo> MLayerInfo::getCellInfo(int rowidx, int colidx) const {
  return ValueOr(_spMapIndex, CellKey(rowidx, colidx));
}

Ref<MSpriteInfo> MLayerInfo::FindSprite(int spriteId) const {
  return ValueOr(_spMap, spriteId);
}

std::vector<Ref<MSpriteInfo>> MLayerInfo::SpritesOn(int rowidx, int colidx) const {
  std::vector<Ref<MSpriteInfo>> sprites;
  const auto cell = getCellInfo(rowidx, colidx);
  for (int index = 0; cell && index < cell->Count(); ++index) {
    // An id whose sprite is no longer in the layer is skipped, so the result can be shorter than
    // the cell's list.
    if (auto sprite = FindSprite(cell->Item(index))) sprites.push_back(std::move(sprite));
  }
  return sprites;
}

void MLayerInfo::FileUnderCell(MSpriteInfo& sprite) {
  const int key = CellKey(sprite.RowIndex(), sprite.ColIndex());
  Ref<MCellInfo>& cell = _spMapIndex[key];
  if (!cell) cell = MCellInfo::applyCellInfo();
  // The key is noted on the sprite because UnfileFromCell needs the old cell after row and column
  // have changed. A refused id leaves the earlier key in place.
  if (cell->Add(sprite.SpriteId())) sprite.DictKeyInLayer = key;
}

void MLayerInfo::UnfileFromCell(const MSpriteInfo& sprite) {
  if (const auto cell = ValueOr(_spMapIndex, sprite.DictKeyInLayer)) cell->Remove(sprite.SpriteId());
}

// Gives the first logic cell under a layer cell: with both scales at 2, (3, 4) becomes (6, 8).
GridIndex MLayerInfo::LogicCellOf(int rowidx, int colidx) const {
  return {rowidx * CellHeightScale(), colidx * CellWidthScale()};
}

void MLayerInfo::OnAddSpriteAppend(MSpriteInfo& sprite) {
  if (MapCommon::MapLoading) return;

  // Terrain goes first, so that a flood started by the footprint already reads it.
  if (sprite.SpriteType() == MSpriteType::Terrain) PostTerrain(sprite);
  if (PostFootprint(sprite)) _mapData->refreshAccessible();
  PostHuntingArea(sprite);
  sprite.RefreshView();
}

// Takes the cell separately, because after a move the sprite's own row and column are the new
// ones. The other arguments must match those of PostFootprint, or the counted marks do not cancel
// out. Terrain is not lifted.
void MLayerInfo::removeCellPassTag(int rowIndex, int colIndex, MSpriteInfo& spinfo) {
  if (MapCommon::MapLoading) return;

  const GridIndex at = LogicCellOf(rowIndex, colIndex);
  if (HasFootprint(spinfo)) {
    const WalkableSt& walkable = spinfo.WalkableInfo();
    _mapData->LogicGrid()->removeCellPassTag(at.Row, at.Col, spinfo.LogicRowSize(), spinfo.LogicColSize(),
                                             spinfo.IsBlock() ? 1 : 0, spinfo.SpriteId(), BlocksWholeFootprint(spinfo),
                                             walkable.isStatic, walkable.isGround);
    _mapData->refreshAccessible();
  }
  if (HasHuntingArea(spinfo)) _mapData->LogicGrid()->removeCellBeBlock(at.Row, at.Col, spinfo.Radius_Prey());
  spinfo.RefreshView();
}

void MLayerInfo::PostTerrain(const MSpriteInfo& sprite) {
  const GridIndex at = LogicCellOf(sprite.RowIndex(), sprite.ColIndex());
  _mapData->LogicGrid()->setCellTerrainTag(at.Row, at.Col, sprite.LogicRowSize(), sprite.LogicColSize(),
                                           sprite.TerrainType());
}

// Tells the caller whether a flood is due. A barrier that is not a block posts tag 0: its cells
// are covered but get no pass tag.
bool MLayerInfo::PostFootprint(const MSpriteInfo& sprite) {
  if (!HasFootprint(sprite)) return false;

  const GridIndex at = LogicCellOf(sprite.RowIndex(), sprite.ColIndex());
  const WalkableSt& walkable = sprite.WalkableInfo();
  _mapData->LogicGrid()->appendCellPassTag(at.Row, at.Col, sprite.LogicRowSize(), sprite.LogicColSize(),
                                           sprite.IsBlock() ? 1 : 0, sprite.SpriteId(), BlocksWholeFootprint(sprite),
                                           walkable.isStatic, walkable.isGround);
  return true;
}

void MLayerInfo::PostHuntingArea(const MSpriteInfo& sprite) {
  if (!HasHuntingArea(sprite)) return;

  const GridIndex at = LogicCellOf(sprite.RowIndex(), sprite.ColIndex());
  // Only the centre is scaled to the logic grid; the radius is passed on as it is and so counts
  // logic cells.
  _mapData->LogicGrid()->appendCellBeBlock(at.Row, at.Col, sprite.Radius_Prey());
}

}  // namespace Tessel
