/*
 * Answers the AI's questions about its creature from a sprite record, and those about the ground
 * from the map and its logic grid. The AI passes itself to init as both entity and environment, so
 * calls through Entity() and Env() end up here. Position, offset, angle and state live in the
 * sprite record, and nothing of them is kept twice.
 */
#include "game/behaviour/core/SpriteAI.h"

#include <cmath>

#include "game/behaviour/MapGridUtils.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"

namespace Tessel {

SpriteAI::SpriteAI(MBaseSpriteInfo& sprite, MMapInfo& map, const MAIOption& option, Ref<AbstractAbility> mobility,
                   Ref<ActionAbility> actions)
    : AbstractAI(std::move(mobility), std::move(actions)), _sprite(&sprite), _map(&map) {
  sprite.SetStaticDisplay(false);
  // Runs while a subclass is still unbuilt: an override of its own is not called yet, and
  // _isAnimal and _snapsToPixels are still false.
  init(*this, *this, option);
}

MAIOption SpriteAI::StrollerOption(float speed) {
  // Fields not named keep their MAIOption defaults, so a stroll covers 2 to 10 cells and a rest
  // lasts 10 to 20 seconds.
  return {
      .Speed = speed, .MoveMaxDistance = 10, .IdleMinDuration = 10000, .IdleMaxDuration = 20000, .SimplifyAni = true};
}

int SpriteAI::EntityId() const {
  return _sprite->SpriteId();
}

int SpriteAI::RowIndex() const {
  return _sprite->RowIndex();
}

int SpriteAI::ColIndex() const {
  return _sprite->ColIndex();
}

void SpriteAI::setGridPos(int row, int col) {
  _sprite->setGridPos(row, col);
  _sprite->SetIsPosDirty(true);
}

float SpriteAI::OffsetX() const {
  return _sprite->OffsetX();
}

float SpriteAI::OffsetY() const {
  return _sprite->OffsetY();
}

void SpriteAI::setOffset(float x, float y) {
  // Truncation goes towards zero on both sides: 3.7 becomes 3 and -3.7 becomes -3.
  _sprite->setOffset(_snapsToPixels ? std::trunc(x) : x, _snapsToPixels ? std::trunc(y) : y);
}

float SpriteAI::RotateAngle() const {
  return _sprite->RotateAngle();
}

void SpriteAI::setRotateAngle(float angle) {
  _sprite->setRotateAngle(angle);
}

void SpriteAI::updatePos() {
  _sprite->updatePos();
}

void SpriteAI::changeState(const std::string& name) {
  _sprite->SetBuildingState(name, /*force=*/false);
}

float SpriteAI::GetAniLength(const std::string& name) const {
  return _sprite->GetAniLength(name);
}

void SpriteAI::teleport(int row, int col) {
  MapHelper::SwapSprite(_sprite.Get(), row, col);
  // Only a display that is an MMapSprite is refreshed, and only after the swap, so that it shows
  // the new cell.
  if (const Handle<MMapSprite> view = _sprite->Display().As<MMapSprite>()) view->ForceUpdateDis();
}

uint8_t SpriteAI::getTerrainTag(int row, int col) const {
  const Ref<MGridCell> cell = getLogicGrid()->getCell(row, col);
  // A cell that the grid lacks reads as tag 0.
  return cell ? cell->LocalTerrainTag() : 0;
}

bool SpriteAI::isAccessible(int row, int col, bool ignoreTerrain) const {
  const Ref<MGridInfo> grid = getLogicGrid();
  return MapGridUtils::isAccessible(*grid, row, col, grid->EntryTerrainTag(), ignoreTerrain, /*openArea=*/_isAnimal);
}

int SpriteAI::LogicCellWidth() const {
  // Width and height must make the same choice, or a step would mix the measures of two grids.
  return _isAnimal ? _map->BaseCellWidth() : getLogicGrid()->CellWidth();
}

int SpriteAI::LogicCellHeight() const {
  return _isAnimal ? _map->BaseCellHeight() : getLogicGrid()->CellHeight();
}

bool SpriteAI::getNearestGrid(int row, int col, float offsetx, float offsety, GridIndex& cell, Vec2& offset) const {
  cell = _map->getNearestGridIndex(row, col, offsetx, offsety, offset);
  return true;
}

bool SpriteAI::FindNearbyCell(int srcrow, int srccol, uint8_t terraintype, int mindist, int maxdist, int& row,
                              int& col) const {
  if (_map->FindNearbyCell(srcrow, srccol, terraintype, mindist, maxdist, row, col)) return true;

  // Written again on failure, so row and col are usable either way: a vain search from row 5,
  // column 8 gives 5 and 8.
  row = srcrow;
  col = srccol;
  return false;
}

Ref<MGridInfo> SpriteAI::getLogicGrid() const {
  return _map->LogicGrid();
}

}  // namespace Tessel
