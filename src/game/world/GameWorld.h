#pragma once

#include <optional>

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MapTypes.h"
#include "game/world/map/BombTargets.h"

namespace Tessel {

class CameraControl;
class GameWorldInput;
class MapGridRuler;
class MapItemBase;
class MapItemMainPlayer;
class MapItemNormalResource;
class MapLoader;
class MEditorObject;
class MFuncPoint;
class MGridInfo;
class MMapEvent;
class MMapInfo;
class MMapView;
class MSpriteInfo;
class Scene;

// The owner of the loaded map, and the rest of the game's way to it. Each group below has a source file of its own.
class GameWorld : public Object {
 public:
  // An end size for the camera moves.
  static constexpr float kKeepZoom = -1;

  static GameWorld& GetIns();

  // Life cycle.

  void init();
  void dispose();
  // Both do nothing for the scene whose map is loaded already. EVENT_MAP_LOADING_OVER reports the end.
  void LoadMap(int sceneId);
  void ChangeMap(int sceneId);

  void onFrame(int64_t time, int delta);
  void OnLateUpdate();

  Handle<MMapView> Map() const { return _mapView; }
  // The model that the view shows, or else the one being loaded.
  Ref<MMapInfo> MapData() const;
  Ref<MapGridRuler> GridRuler() const { return _gridRuler; }
  void SetGridRuler(Ref<MapGridRuler> ruler) { _gridRuler = std::move(ruler); }

  // Sprites and cells.

  // Adds to the main layer. An id below 1 takes a new one; an id that is in use gives null.
  Ref<MSpriteInfo> AddSprite(MSpriteType type, int resId, int rowIndex, int colIndex, int spriteId = 0,
                             bool sort = true, int16_t ptyIndex = 0);
  // The same without a view.
  Ref<MSpriteInfo> AddSpriteData(MSpriteType type, int resId, int rowIndex, int colIndex, int spriteId = 0,
                                 int16_t ptyIndex = 0);
  // Takes the sprite off the map and disposes it.
  void RemoteSprite(const Ref<MSpriteInfo>& sprite);
  void SetBuildingState(const std::string& state, const Ref<MSpriteInfo>& sprite);
  void SetSubItem_Crops(const Ref<MSpriteInfo>& sprite, int crop_mapId);
  void SetHalfShow(bool half);

  FogGridType GetFogType(int row, int col) const;
  bool IsFog(int row, int col) const;
  bool IsWalkable(int row, int col) const;
  // The cell's access tag: 0 is free.
  uint8_t GetPointTag(int rowIndex, int colIndex) const;
  bool CanPlace(int row, int col) const;
  Ref<MFuncPoint> FindFuncPoint_Entry() const;
  void SetPointsToListByType(MFuncType type, std::vector<Ref<MFuncPoint>>& list) const;

  // Camera. Times are in seconds.

  void ViewTarget(const Node& target, float timeLength, float endOrthographicSize = kKeepZoom);
  void ViewPosition(Vec3 position, float timeLength, float endOrthographicSize = kKeepZoom);
  void ViewPositionOffSet(Vec3 offset, float timeLength, float endOrthographicSize = kKeepZoom);
  // Frames the order board of a main scene, and otherwise the main player.
  void FocusAtScene();
  void FocusMainPlayer(const Ref<MapItemMainPlayer>& mainPlayer);
  bool IsOperatingCam() const;
  // Whether UI that follows the map has to place itself anew. Asking clears ForceDirtyUI.
  bool isDirty_UI();
  bool ForceDirtyUI() const { return _forceDirtyUI; }
  void SetForceDirtyUI(bool dirty) { _forceDirtyUI = dirty; }

  // Input.

  // In screen pixels.
  Vec3 TouchPos() const;
  // The map object under the pointer.
  Handle<Node> RayCastObject() const;
  // Whether a touch may reach the sprite. During a story only the awaited one may, which ends the wait.
  bool StoryClick(const Ref<MSpriteInfo>& sprite);

  // Placing and moving objects. An `index` is the variant that the sprite had when its edit began.

  Ref<MEditorObject> EdObj() const { return _currEdi; }
  void EditObjectsStart(const Ref<MSpriteInfo>& info) { ActiveEditting(info, /*isNew=*/false); }
  // Null when the sprite id is in use.
  Ref<MSpriteInfo> EditObjectsNew(MSpriteType type, int dataId, int rowIndex, int colIndex, int spriteId = 0);
  void ActiveEditting(const Ref<MSpriteInfo>& comp, bool isNew);
  // Finishes the edits of other sprites and chooses the editor object for this one. False while its own still fades.
  bool CheckMEditChange(const Ref<MSpriteInfo>& info, int16_t index);
  void UpdateEdittingPos();
  void EditMoveObjectTo(GridIndex index);
  void EditObjectsEnd(int16_t index);
  void EditObjectsCancel(int16_t index);
  void EditObjectsRecyle();
  void ChangePropertyIndex(int16_t index);

  // Bombs. Between SelectAllResByBombs and AfterBomb the targets are locked.

  // x is the column and y the row.
  void OnMoveBomb(Vec2Int pos);
  // Replace the preview and the steady selection; nothing clears them.
  void OnMoveBombDictSelect(std::optional<BombTargets> result);
  void OnMoveBombDict(std::optional<BombTargets> result);
  bool CheckLockBombDic();
  void SelectAllResByBombs();
  void CollectAllBombs(bool fly, const Ref<MapItemBase>& mb);
  void AfterBomb(bool success, int totalPhy, bool fly, const std::vector<Ref<MapItemNormalResource>>& mnrList);

  // For the developer panel.

  bool CloudActive() const;
  void ShowCloud() { SwitchCloud(true); }
  void HideCloud() { SwitchCloud(false); }
  bool DebugActive() const { return _debugActive; }
  void OpenDebug();
  void CloseDebug();
  void OpenPinDebug() { ShowPins(true); }
  void ClosePinDebug() { ShowPins(false); }

 private:
  friend class MapLoader;

  void _doLoadMap(const Ref<Scene>& scene);
  Ref<MMapInfo> BeginMap(const std::string& mapName);
  void OnMapDataHandlOver();
  void BindCamera();
  void OnUnLockPoint(MFuncPoint& point);
  void ShowCursorCell();
  void SwitchCloud(bool active);
  void ShowGridOverlays(MGridInfo* grid);
  void ShowPins(bool shown);
  void FocusSprite(const Ref<MSpriteInfo>& sprite);

  void _onInputEvent(const MMapEvent& event);
  void _onTouch();
  void _onClick();
  void _onDraging(const MMapEvent& event);
  void _onPress(int dataId);
  void _onEndTouch();
  void OnCheckCrops();
  void DragEdittingObj();
  bool _checkIsEdittingObj(const Ref<MSpriteInfo>& sprite) const;
  GridIndex CellUnderPointer() const;

  Ref<MEditorObject> AddEditorObject();
  bool IsEditorActive() const;
  void EditstateListener(bool state);
  void OnComplete(int spId);

  void SelectAllBombReses();
  std::optional<BombTargets> TargetsOfDraggedBomb() const;

  bool _inited = false;
  bool _debugActive = false;
  bool _forceDirtyUI = false;
  Ref<MapLoader> _loader;
  Ref<MMapInfo> _mapInfo;
  Handle<MMapView> _mapView;
  Ref<MapGridRuler> _gridRuler;
  Handle<CameraControl> _camCtrl;

  Ref<GameWorldInput> _mapInput;
  Vec2 dragDelta;
  // Where the running crop stroke was scanned last, in screen pixels; none between strokes.
  std::optional<Vec2> _cropStrokeAt;
  // Where the pointer was in the frame before, in screen pixels: a stroke starts in the frame that first moves its
  // tool.
  Vec2 _pointerBefore;

  std::vector<Ref<MEditorObject>> list_editObjs;
  Ref<MEditorObject> _currEdi;
  bool _isEdittingObj = false;  // The finger holds the edited object, not the map.

  float bombMoveingStartTime = 0;  // Seconds of real time.
  Vec2Int _bombPos{};
  bool bombSelectShow = false;
  std::optional<BombTargets> currSceleDict;
  bool _lockBombDic = false;
  int64_t _autoReseaseLockStamp = 0;
};

}  // namespace Tessel
