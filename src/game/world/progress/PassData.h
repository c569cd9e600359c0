#pragma once

#include "game/Prelude.h"
#include "game/framework/text/KeyValueString.h"
#include "game/world/scene/SceneTypes.h"

namespace Tessel {

class JsonExporter;
class JsonNode;
class MapItemDataBase;
class Scene;
class SceneCloseTask;
class SceneItemBriefInfo;
class SceneModule;

// The player's progress in one scene, with the save records of its map items. Stamps are Unix seconds of server time.
class PassData : public Object {
 public:
  // The end stamp of a scene that has no end.
  static constexpr int64_t MAX_STAMP = 32503651200;

  // By save key. An entry is empty when its static id has no row.
  using MapItemRecords = OrderedMap<std::string, Ref<MapItemDataBase>>;

  PassData(SceneModule& sceneModule, Ref<Scene> scene);
  // Forgets the player's progress.
  void Dispose();

  int ID() const { return _id; }
  Ref<Scene> SceneData() const { return _scene; }
  SceneType GetSceneType() const;
  std::string Name() const;

  SceneState State() const { return _state; }
  bool CanEnter() const { return _state == SceneState::Open || _state == SceneState::Exploring; }
  bool Locked() const { return _state == SceneState::Hide || _state == SceneState::Show; }
  // Whether the map-switch panel lists it.
  bool CanView() const;
  // Saves the record, and has it end never.
  void SetState(SceneState state);
  // Takes the step that the scene's conditions allow; with continueCheck, a scene that has appeared may also open.
  void CheckState(bool continueCheck);

  // Being explored, with an end in sight.
  bool IsClosing() const;
  int64_t StateEndStamp() const { return _stateEndStamp; }
  // Saves the record.
  void SetStateEndStamp(int64_t stamp);
  std::string LeftTimeStr() const;

  // 0 until the first entry.
  int64_t EnterStamp() const { return _enterStamp; }
  void SetEnterStamp(int64_t stamp) { _enterStamp = stamp; }
  const std::string& MainPlayerStr() const { return _mainPlayerStr; }
  void SetMainPlayerStr(std::string tags) { _mainPlayerStr = std::move(tags); }
  int ChangePlayerStoryID() const { return _changePlayerStoryID; }
  void SetChangePlayerStoryID(int storyID) { _changePlayerStoryID = storyID; }
  int LastLeaveChildMapID() const { return _lastLeaveChildMap; }
  // Saves the record.
  void SetLastLeaveChildMapID(int id);

  // Null until the scene has been left once.
  Ref<SceneItemBriefInfo> BriefInfo() const { return _briefInfo; }
  void InitBriefInfo();

  // The special boxes opened so far.
  int GetCurSpBoxIndex(int subType) const { return _curSpBoxIndex.GetIntValue(ToText(subType)); }
  void AddSpBoxIndex(int subType) { _curSpBoxIndex.SetValue(ToText(subType), GetCurSpBoxIndex(subType) + 1); }

  // The cells of a trigger point that the fog has left.
  void AddUnlockPoint(int pointId, int count) { _unlockPointDic[pointId] += count; }
  int GetPointUnlockCnt(int pointId) const { return ValueOr(_unlockPointDic, pointId); }
  std::string ExportUnlockPointStr() const;

  // The sprites of the map file that are gone.
  const OrderedSet<int>& DelFunDic() const { return _delFuncItemDic; }
  void AddDelFunItem(int spriteId) { _delFuncItemDic.insert(spriteId); }
  bool GetFunIsDel(int spriteId) const { return _delFuncItemDic.contains(spriteId); }

  const MapItemRecords& AllSaveMapItemData() const { return _allMapItemData; }
  void AddMapItemData(const std::string& saveKey, Ref<MapItemDataBase> record);
  Ref<MapItemDataBase> GetMapItemData(const std::string& saveKey) const { return ValueOr(_allMapItemData, saveKey); }
  // These two pass over the records of removed items.
  Ref<MapItemDataBase> GetMapItemData(int staticId) const;
  Ref<MapItemDataBase> FindDataByTagStart(std::string_view start) const;

  // Writes one whole object.
  void ExportToJson(JsonExporter& json) const;
  void ImportFromJson(const JsonNode& node);
  void ImportMapItemDataFromJson(const JsonNode& node);

  // Message boxes. The OK of the last three repeats the switch that they have held up.

  void ShowCloseHint();
  void ShowLeaveHint(int targetId);
  void ShowEnterHint();
  // False, and no box, when entering would close nothing.
  bool ShowPrePassCloseHint(int targetId);

  // The scene has opened, and the map-switch panel has yet to celebrate it.
  bool NeedShowUnlock = false;

 private:
  void CheckClose();
  void CheckPreviousScene();
  void OnExploring();
  void OnOpened();
  void RefreshCloseTask();
  void DropCloseTask();

  void ImportUnlockPoints(std::string_view text);
  void ImportMapItem(const JsonNode& member);

  SceneModule& _sceneModule;
  Ref<Scene> _scene;
  int _id;
  SceneState _state;
  int64_t _stateEndStamp = MAX_STAMP;
  int64_t _enterStamp = 0;
  std::string _mainPlayerStr;
  int _changePlayerStoryID = 0;
  int _lastLeaveChildMap = 0;
  KeyValueString _curSpBoxIndex;
  Ref<SceneItemBriefInfo> _briefInfo;
  Ref<SceneCloseTask> _closeTask;

  OrderedMap<int, int> _unlockPointDic;
  OrderedSet<int> _delFuncItemDic;
  MapItemRecords _allMapItemData;
};

}  // namespace Tessel
