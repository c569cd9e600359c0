#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"
#include "game/map/model/layers/MLayerGrid.h"

namespace Tessel {

class MCellInfo;
class MGridCell;
class MSpriteInfo;

// One layer of a map. It owns its sprites, posts their footprints into the logic grid, and keeps the ones that the
// fog does not hide in a draw list, sorted back to front.
class MLayerInfo : public MLayerGrid {
 public:
  explicit MLayerInfo(MMapInfo* mapdata);

  void initLayer(int layerid, MLayerType ltype);
  void dispose();

  int LayerId() const { return _layerId; }
  MLayerType LayerType() const { return _layerType; }
  const std::string& Name();
  void SetName(std::string name) { _layerName = std::move(name); }
  MLayerMatType MatType() const { return _matType; }
  void SetMatType(MLayerMatType type) { _matType = type; }
  LayerSortType SortType() const { return _sortType; }
  void SetSortType(LayerSortType type);
  const DisplayLink& Display() const { return _display; }
  void bindDisplay(MDisplay* display) { _display = display; }
  // A background has no bounds.
  bool isValidGrid(int rowidx, int colidx) const override;

  void addSprite(MSpriteInfo* sprite);
  // Whether `addSprite` would take a sprite of the map file on this cell; logs the error when not.
  bool CheckCell(int rowidx, int colidx) const;
  // Lifts the sprite off the layer and the logic grid; `removeSprite` also disposes it.
  void takeoutSprite(MSpriteInfo* info);
  void removeSprite(MSpriteInfo* info);
  // Re-files a sprite that has left the given cell.
  void SwapIndex(MSpriteInfo* sprite, int oldRow, int oldCol);
  // Posts every sprite into a logic grid that has just been reset.
  void refreshLogicGrid();

  // The sprite that came to the cell last.
  Ref<MSpriteInfo> getSpriteInfo(int rowidx, int colidx) const;
  Ref<MCellInfo> getCellInfo(int rowidx, int colidx) const;

  // These count and walk the draw list.
  int SpriteCount() const { return static_cast<int>(_sortedSpriteList.size()); }
  void beginBrowseSprite() { _scanCursor = 0; }
  bool browseSprite(Ref<MSpriteInfo>& sprinfo);

  // Asks for a re-sort at the next frame: a full one, or one that only moves the sprites that walk.
  void UpdateAllUnitSortingOrder(bool staticSort);
  // Returns whether the layer has nothing left to do.
  bool onUpdate(int64_t time, int delta);

  void refreshView();
  void changeCellVisibleLevel(int rowidx, int colidx, VisibleLevel vsLevel);
  void changeSpriteVisibleLevel(MSpriteInfo* info, VisibleLevel vsLevel);
  void updateBeBlockView(int rowidx, int colidx, const MGridCell& gridCell);
  void updateBeLightView(int rowidx, int colidx, float value);

  int LayerIndex = 0;  // The layer's slot in its map.

 private:
  enum class Resort { None, Incremental, Full };

  Ref<MSpriteInfo> FindSprite(int spriteId) const;
  std::vector<Ref<MSpriteInfo>> SpritesOn(int rowidx, int colidx) const;
  void FileUnderCell(MSpriteInfo& sprite);
  void UnfileFromCell(const MSpriteInfo& sprite);

  GridIndex LogicCellOf(int rowidx, int colidx) const;
  void OnAddSpriteAppend(MSpriteInfo& sprite);
  void removeCellPassTag(int rowIndex, int colIndex, MSpriteInfo& spinfo);
  void PostTerrain(const MSpriteInfo& sprite);
  bool PostFootprint(const MSpriteInfo& sprite);
  void PostHuntingArea(const MSpriteInfo& sprite);

  void JoinDrawList(MSpriteInfo& sprite);
  void _doSortingDisplayOrder(Resort resort);
  void _updateSpriteShowOrder();

  std::string _layerName;
  int _layerId = 0;
  MLayerType _layerType = MLayerType::Terrain;
  MLayerMatType _matType = MLayerMatType::StandardTile;
  LayerSortType _sortType = LayerSortType::None;
  DisplayLink _display;

  OrderedMap<int, Ref<MSpriteInfo>> _spMap;
  std::unordered_map<int, Ref<MCellInfo>> _spMapIndex;
  std::vector<Ref<MSpriteInfo>> _sortedSpriteList;
  size_t _scanCursor = 0;
  Resort _displayOrderStatue = Resort::None;
};

}  // namespace Tessel
