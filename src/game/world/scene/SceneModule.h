#pragma once

#include <unordered_map>

#include "game/framework/core/BaseGameModule.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemState.h"
#include "game/world/scene/BuildingInfo.h"
#include "game/world/scene/SceneTypes.h"

namespace Tessel {

class JsonNode;
class MapItemPlant;
class PassData;
class SceneInfo;
struct SmallStep;

// The player's progress in every scene, and the state of the loaded one. Each group below has a source file of its own.
class SceneModule : public BaseGameModule {
 public:
  SceneModule();

  void InitData() override;
  void InitStaticData();
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override;

  // The same object for the whole run, from InitStaticData on.
  Ref<SceneInfo> CurSceneInfo() const { return _curSceneInfo; }

  // Progress records. Lists keep the order of the Scene sheet.

  Ref<PassData> FindPassById(int id) const { return ValueOr(_passDataDic, id); }
  Ref<PassData> FindPassByChapterAndIndex(int chapterId, int index) const;
  int PassCount() const { return Count(_passDataList); }
  Ref<PassData> GetPassDataAt(int index) const { return ElementOr(_passDataList, index); }
  // Whether the scene before that position has been opened.
  bool IsPassUnlock(int chapterId, int index) const;
  // These five ask for scenes that are being explored.
  bool CanEnterMap(int id) const;
  std::vector<int> GetCanEnterPassList() const;
  std::vector<int> GetCanEnterActivityPassList() const;
  std::vector<int> GetCanEnterLimitPassList() const;
  bool HasActivitySceneEntered() const;
  Ref<PassData> FindFirstOpenSceneByType(SceneType type) const;
  int CurChapter() const;
  int LastOpenSceneID() const { return _lastOpenSceneID; }
  void SetLastOpenSceneID(int id) { _lastOpenSceneID = id; }
  void TryCheckSceneOpenState();
  // For the developer panel.
  void UnlockNextMap();

  // The loaded scene.

  void MapLoadingOver();
  // A pointer has appeared on the map; the next tap removes it.
  void DispatchPointOutStart(PointType type, int64_t delay);
  bool CurIsBombing() const;
  // Where collected items fly to, in the UI's world space.
  Vec3 GetCollectionHousePos() const;
  void ArrivedTargetInStory(int spriteId, int row, int col);
  void SetSceneSoundMute(bool mute);

  // The tutorial. These are defined in missions/tutorial/.

  // Lists the fields in that state, in the order of their tags. The second also takes the first of them as its target.
  void RefreshCurArrowAnimPlant(MapItemState state);
  // Below 0 when x comes first: by the number that follows the first five characters of the tag, 0 without one.
  static int SortPlantFun(const Ref<MapItemPlant>& x, const Ref<MapItemPlant>& y);
  Ref<MapItemPlant> FindGuidePlant(MapItemState state);
  Ref<MapItemPlant> CurGuidePlant() const { return _curGuidePlant; }
  // A sowing or a harvesting stroke has ended. If it has left a listed field out, the lesson is repeated.
  bool CheckZhongZhiGuide();
  void CheckShouHuoGuide(const SmallStep& at);
  std::vector<Ref<MapItemPlant>> CurHandAnimList;

  // Switching.

  // False when it is refused, and when the player is asked first: the box's OK calls it again.
  bool SwitchScene(int id);
  void SetAreadyShowLeaveHint() { _showLeaveHint = false; }
  void SetAreadyShowEnterHint() { _showEnterHint = false; }
  void SetAreadyShowPreCloseHint() { _showPreCloseHint = false; }

  // Saves.

  std::string ExportSceneBaseDataToJson() const;
  std::string ExportPassDataToJson(int id) const;
  void ImportSceneFromJson(const JsonNode& node);
  void ImportMapItemFromJson(const JsonNode& node);

  // Questions about all scenes. Those that are not loaded answer from their records.

  BuildingInfo GetBuildingInfo(int sceneId, int buildingId, bool ruinsOnly) const;
  std::vector<BuildingInfo> GetBuildingInfo(int buildingId) const;
  // Both need a finished building with a recipe for the item; they differ in whether its level has been reached.
  bool CanItemProduce(int itemId) const { return HasRecipeFor(itemId, /*unlocked=*/true); }
  bool ItemCannotProduceByLevel(int itemId) const { return HasRecipeFor(itemId, /*unlocked=*/false); }
  bool CanItemExchange(int itemId) const;
  bool CanDropItem(int sceneId, int itemId) const;
  // In the loaded scene it finds buildings only.
  bool HasMapItem(int sceneId, int staticId, MSpriteType type) const;

  // The scene that the last switch left.
  int LastSceneID = 0;

 private:
  static constexpr int CHECK_GAP = 60000;

  void CheckStates();
  std::vector<int> ExploringScenes(bool (*isWanted)(SceneType)) const;

  void RegisterListeners();
  void OnAddMission(int missionId);
  void OnMissionStateChange(int missionId);
  void BuildComplete(int spriteId);
  void UnlockMapPoint(int configId);
  void OnFunOpen(int functionId);
  void OnClickScreen(int tag);
  void OnOperaNpcLoad(int tag);

  void RegisterPrepareFunc();
  void OnNewHandBegin(int tag);
  void OnNewHandShow(int tag);
  void OnNewHandHide(int tag);
  bool CompleteStroke(MapItemState undone, const SmallStep& back);

  bool CanSwitchTo(int id) const;
  bool AsksBeforeSwitch(PassData& left, PassData& target, bool isOpening);
  Ref<PassData> PrepareJourney(const Ref<PassData>& target);
  void TraceSwitch(const PassData& target) const;
  void EnterScene(const Ref<PassData>& target);

  bool HasRecipeFor(int itemId, bool unlocked) const;

  std::vector<Ref<PassData>> _passDataList;
  std::unordered_map<int, Ref<PassData>> _passDataDic;
  Ref<SceneInfo> _curSceneInfo;
  Ref<MapItemPlant> _curGuidePlant;
  int _lastOpenSceneID = 0;
  int _checkStateDelay = 0;

  bool _showLeaveHint = true;
  bool _showEnterHint = true;
  bool _showPreCloseHint = true;

  bool _isShowTiaoZhuan = false;
  PointType _tiaoZhuanType = PointType::None;
  int64_t _startTiaoZhuanStamp = 0;
};

}  // namespace Tessel
