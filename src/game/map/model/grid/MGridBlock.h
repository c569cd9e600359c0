#pragma once

#include <cstdint>

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/grid/MarkCount.h"

namespace Tessel {

// A square of 4 x 4 logic cells: the unit in which the map is opened up and the fog lifts.
class MGridBlock : public Object {
 public:
  static constexpr int BLOCK_CELL_SIZE = 4;
  static constexpr int BLOCK_CELL_BITCONV = 2;

  static Ref<MGridBlock> applyBlock(int rowindex, int colindex);
  static void reclaimBlock(MGridBlock* block);

  void reset();

  int RowIndex() const { return _rowIndex; }
  int ColIndex() const { return _colIndex; }

  // The last terrain written into any of the block's cells. Setting 0 is ignored.
  uint8_t TerrainTag() const { return _terrainTag; }
  void SetTerrainTag(uint8_t tag);

  int LocalStaticPassTag() const { return _staticPassTag.Value(); }
  void appendStaticPassTag() { _staticPassTag.Add(); }
  void removeStaticPassTag() { _staticPassTag.Remove(); }

  // Static blocking objects anchored in the block.
  int ObjectTag() const { return _objectTag.Value(); }
  void appendObjectTag() { _objectTag.Add(); }
  void removeObjectTag() { _objectTag.Remove(); }

  MBlockState BlockState() const { return _state; }
  uint8_t AccessTag() const { return static_cast<uint8_t>(_state); }
  // Only ever lowers the tag.
  void postAccessTag(uint8_t accessTag);
  void resetAccessible() { _state = MBlockState::Unreachable; }

  // Of another terrain than the entrance.
  bool IsUnwalkable() const { return _unwalkable; }
  void markUnwalkable() { _unwalkable = true; }
  // At or beside the rim of the walkable terrain.
  bool IsTerrainOut() const { return _terrainOut; }
  void markTerrainOut() { _terrainOut = true; }

  int AccessDistance = 0;  // Flood steps from the entry block.
  int DataVersion = 0;     // The flood that last reported this block as changed.

 private:
  int _rowIndex = 0;
  int _colIndex = 0;
  MarkCount _staticPassTag;
  MarkCount _objectTag;
  uint8_t _terrainTag = 0;
  bool _unwalkable = false;
  bool _terrainOut = false;
  MBlockState _state = MBlockState::Unreachable;
};

}  // namespace Tessel
