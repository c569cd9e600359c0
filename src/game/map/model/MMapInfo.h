#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MDisplay.h"

namespace Tessel {

class MDecoEffectInfo;
class MFuncPoint;
class MGridInfo;
class MLayerInfo;

// The document of one loaded map: its layers, logic grid, function points and ambient creatures. It is made for one
// load and never reused. Lengths are in map pixels; a lookup that misses gives an empty pointer.
class MMapInfo : public Object {
 public:
  static constexpr int MAX_LAYER_COUNT = 20;
  // The most rows or columns of a logic grid; a damaged file must not be able to ask for all memory.
  static constexpr int kMaxLogicSide = 2048;

  using FuncPoints = std::vector<Ref<MFuncPoint>>;

  explicit MMapInfo(std::string name);
  void dispose();

  const DisplayLink& Display() const { return _display; }
  void bindDisplay(MDisplay* display) { _display = display; }

  int BaseCellWidth() const { return _baseCellWidth; }
  int BaseCellHeight() const { return _baseCellHeight; }
  float BaseHalfCellWidth() const { return static_cast<float>(_baseCellWidth) * 0.5f; }
  float BaseHalfCellHeight() const { return static_cast<float>(_baseCellHeight) * 0.5f; }
  MViewMode ViewMode() const { return _viewMode; }
  void SetViewMode(MViewMode mode) { _viewMode = mode; }
  // Both ignore a size of 0 or less.
  void setCellSize(int cellwidth, int cellheight);
  void setMapSize(int rowcount, int colcount);
  // Gives a logic grid without a size that of the largest layer.
  void notifyMapSizeLimit();

  Ref<MGridInfo> LogicGrid() const { return _logicGrid; }
  int LogicRowCount() const;
  int LogicColCount() const;
  float GetMapLogicHeight() const { return getGridLocalY(LogicRowCount(), LogicColCount()); }
  float getGridLocalX(int rowidx, int colidx) const;
  float getGridLocalY(int rowidx, int colidx) const;
  Vec2 AnchorOf(int rowidx, int colidx) const { return {getGridLocalX(rowidx, colidx), getGridLocalY(rowidx, colidx)}; }
  GridIndex getGridIndex(float px, float py) const;
  // The cell that lies at an offset from another, and what is left of the offset there.
  GridIndex getNearestGridIndex(int rowidx, int colidx, float offsetx, float offsety, Vec2& gridoffset) const;
  bool FindNearbyCell(int srcrow, int srccol, uint8_t terraintype, int mindist, int maxdist, int& targetrow,
                      int& targetcol) const;

  int LayerCount() const { return Count(_layers); }
  Ref<MLayerInfo> getLayer(int idx) const { return ElementOr(_layers, idx); }
  Ref<MLayerInfo> addLayer();
  // The main layer holds the buildings and resources. Its index is -1 until one is set.
  int MainLayerIndex() const { return _mainLayerIndex; }
  void SetMainLayerIndex(int index);
  Ref<MLayerInfo> getMainLayer() const { return getLayer(_mainLayerIndex); }
  bool getLayerVisible(int idx) const;
  void setLayerVisible(int idx, bool visible);
  void refreshView();
  // Whether objects are drawn with their simplified models.
  bool IsHalf() const { return _isHalf; }
  void ChangeModel(bool isHalf);
  void layerDairtyNotify() { _layerDataDirty = true; }
  // Runs the re-sorts that the layers have asked for.
  void onFrame(int64_t time, int delta);

  int FuncPointCount() const { return Count(_funcPoints); }
  Ref<MFuncPoint> getFuncPointAt(int idx) const { return ElementOr(_funcPoints, idx); }
  // Refuses a second entry point.
  Ref<MFuncPoint> addFuncPoint(int rowidx, int colidx, MFuncType functype);
  Ref<MFuncPoint> FindFuncPoint(MFuncType functype) const;
  Ref<MFuncPoint> FindFuncPoint_Entry() const { return FindFuncPoint(MFuncType::EntryPoint); }
  Ref<MFuncPoint> FindFuncPointById(int pid) const;
  Ref<MFuncPoint> FindFuncPointByConfigId(int cid) const;
  Ref<MFuncPoint> FindFuncPointByTypeAndConfigId(MFuncType mType, int cid) const;
  FuncPoints FindFuncPointListByConfigId(int cid) const;
  FuncPoints FindFuncPointByType(MFuncType type) const;
  FuncPoints FindFuncPointByTypeAndPathId(MFuncType mType, int cid) const;

  int DecoEffectCount() const { return Count(_decoEffects); }
  Ref<MDecoEffectInfo> getDecoEffectAt(int idx) const { return ElementOr(_decoEffects, idx); }
  Ref<MDecoEffectInfo> addDecoEffect(int rowidx, int colidx, MDecoEffectType effecttype);

  bool CloudEffectActive() const { return _cloudEffectActive; }
  void SetCloudEffectActive(bool active);
  bool NightEffect() const { return _nightEffect; }
  void SetNightEffect(bool night) { _nightEffect = night; }
  Color MapDarkColor() const { return _mapDarkColor; }
  void SetMapDarkColor(Color color) { _mapDarkColor = color; }
  Color MapPLightColor() const { return _mapPLightColor; }
  void SetMapPLightColor(Color color) { _mapPLightColor = color; }
  const std::string& MapType1() const { return _mapType1; }
  const std::string& MapType2() const { return _mapType2; }
  void SetCurrMapType(std::string t1, std::string t2);
  const std::vector<uint8_t>& GetFogData() const { return _fogData; }
  void SetFogData(std::vector<uint8_t> bys) { _fogData = std::move(bys); }
  // The offset of the whole map, which always lies at the origin.
  int LocalX() const { return 0; }
  int LocalY() const { return 0; }

  // How far beyond the grid the camera may look.
  int LeftLimit() const { return _leftLimit; }
  int RightLimit() const { return _rightLimit; }
  int TopLimit() const { return _topLimit; }
  int BottomLimit() const { return _bottomLimit; }
  void SetRoundLimit(int left, int right, int top, int bottom);

  // Between these two, any number of access refreshes cost one, at the end. They do not nest.
  void beginImportingData();
  void endImportingData();
  bool IsImportingData() const { return _importingData; }
  void refreshAccessible();
  // Rebuilds the logic grid from the layers.
  void refreshLogicGrid();

  std::string Name;
  int MapId = 0;

 private:
  Handle<Node> LayerNode(int idx) const;

  Ref<MGridInfo> _logicGrid;
  std::vector<Ref<MLayerInfo>> _layers;
  FuncPoints _funcPoints;
  std::vector<Ref<MDecoEffectInfo>> _decoEffects;
  DisplayLink _display;

  MViewMode _viewMode = MViewMode::Isometric;
  int _baseCellWidth = 64;
  int _baseCellHeight = 32;
  int _mainLayerIndex = -1;
  int _leftLimit = 0;
  int _rightLimit = 0;
  int _topLimit = 0;
  int _bottomLimit = 0;

  bool _isHalf = false;
  bool _cloudEffectActive = false;
  bool _nightEffect = false;
  Color _mapDarkColor = Color::White();
  Color _mapPLightColor = Color::White();
  std::string _mapType1;
  std::string _mapType2;
  std::vector<uint8_t> _fogData;

  bool _layerDataDirty = false;
  bool _importingData = false;
  bool _accessInfoDirty = false;
};

}  // namespace Tessel
