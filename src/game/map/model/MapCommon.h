#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"
#include "game/map/model/GridIndex.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace Tessel {

class MGridInfo;
class MMapInfo;
class MSpriteInfo;

// The flags and small services that the map model, the map view, the world and the map items share. Without a camera,
// a map or a fog layer, queries give their neutral value.
class MapCommon {
 public:
  static inline bool MapLoading = false;     // A map file is being read into its document.
  static inline bool CloudActive = false;    // The fog is switched on.
  static inline bool MapFogLoading = false;  // The fog views are being built.
  static inline bool CropsActive = false;    // A planting drag is in progress.
  static inline bool ScreenNightActive = false;
  static inline bool PinViewShowState = false;
  static inline bool IgnoreReallyCollecting = false;
  static inline uint8_t isDrawStatisArea = 0;
  static inline uint8_t DrawStatisAreaUnit = 4;

  // Ids for the records of a map, which go on from those in its file.
  static int NewSerialID();
  static void InitMaxSerialId(int maxId);
  // Ids for objects made in play, which only ever rise.
  static int NewCustomSerialId();
  static void InitCustomStartSerialId(int maxId);

  static void InitSceneCamera(Camera* cam);
  static Handle<Camera> GetSceneCamera();
  static Handle<Node> GetSceneCameraTran();
  static GridIndex GetSceneCameraGrideIndex();
  static void InitCameraOffset(const MMapInfo& info);
  // What the camera may show, in world units: (min x, max x, min y, max y).
  static Vec4 GetViewData();
  // How hard a pointer near the screen's edge pushes the camera; false when it does not.
  static bool MoveCamera(Vec2 currPos, Vec2& dir);
  static float SineIn(float time);
  static float SineOut(float time);
  static float SineInOut(float time);

  static GridIndex CursorPosition() { return _cursor; }
  static void setCursorPosition(int rowidx, int colidx) { _cursor = {rowidx, colidx}; }
  static int UIIgnore() { return _uiIgnore; }
  static void BeginUIIgnore() { _uiIgnore = kIgnoringUI; }
  static void EndUIIgnore() { _uiIgnore = 0; }
  static bool IsDragingMap() { return _isDragingMap; }
  static void SetIsDragingMap(bool dragging) { _isDragingMap = dragging; }

  // The top sprites of a type on the main layer's cells around one, as far as no fog covers them.
  static std::vector<Ref<MSpriteInfo>> GetSpritesAroundAtPoint(int row, int col, MSpriteType type, int range);
  static bool IsFogAtPoint(int row, int col);
  static FogGridType GetFogTypeAtPoint(int row, int col);
  // The fog lifts in a wave from the cell that was cleared last; this is a block's delay in seconds.
  static void SetLastRemovePos(int row, int col);
  static float GetDisappearTime(int blockRowIdx, int blockColIdx);
  static bool CheckEntryPoint(int /*row*/, int /*col*/, int /*entryRow*/, int /*entryCol*/) { return true; }
  static Ref<Material> GetLineMat();

  static inline bool PlayerActive = false;
  static inline int PlayerId = 0;
  static inline int PlayerPosGridRow = 0;
  static inline int PlayerPosGridCol = 0;
  static void MarkMainPlayer(int playerid);
  static void MarkPlayerPos(int playerid, int row, int col);
  static void MarkPlayerDispose();

  static void InitNavGrid();
  static void BindGridData(MGridInfo* info);
  // A walk over free cells of the start's terrain, both ends included, that is at most `limit` rows and columns long.
  static std::optional<GridPath> PathFinding(const PathPos& startPt, const PathPos& endPt);
  static std::optional<GridPath> PathFinding(const PathPos& startPt, const PathPos& endPt, int limit);

  // The main layer has a sorting layer to itself; the layers below and above it share theirs three by three, each with
  // its own range of orders. Without a main layer index, that of the current map counts.
  static constexpr int16_t SortIndexStep = 20000;
  static constexpr int16_t LayerMod = 3;
  static constexpr int16_t LayerSplit = 3;
  static const char* EngineLayerId2SortLayer(int layerIndex);
  static const char* NewEngineLayerId2SortLayer(int sortLayer);
  static int16_t EngineLayerId2StartSortIndex(int layerIndex);
  static int16_t EngineLayerId2StartSortIndex(int layerIndex, int mainLayerIndex);

 private:
  static constexpr int kIgnoringUI = 999;

  static inline GridIndex _cursor;
  static inline int _uiIgnore = 0;
  static inline bool _isDragingMap = true;
};

}  // namespace Tessel
