#pragma once

#include "engine/base/Task.h"
#include "game/Prelude.h"
#include "game/framework/containers/SimpleList.h"
#include "game/map/model/MapTypes.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/world/scene/MapItemResourceSaveData.h"
#include "game/world/scene/SceneAmbience.h"
#include "game/world/scene/SceneTypes.h"

namespace Tessel {

class ActivityInfo;
class MapItemAnimal;
class MapItemBase;
class MapItemBuilding;
class MapItemDataBase;
class MapItemFeeder;
class MapItemFunc;
class MapItemHunting;
class MapItemMainPlayer;
class MapItemNormalResource;
class MapItemPlant;
class MapItemPoultryYard;
class MapItemResource;
class MSpriteInfo;
class PassData;
class Scene;
class SuperItem;

// The live content of the loaded scene. One object serves the whole run and is bound to another progress record at
// each switch. Each group below has a source file of its own.
class SceneInfo : public Object {
 public:
  explicit SceneInfo(Ref<PassData> passData);

  // Life cycle, in the order of the calls.

  void RefreshByData(Ref<PassData> passData);
  // Fetches the durability left on the scene's resources.
  Task<> GetMapData();
  // Builds the items from the map model and the save.
  void InitScene();
  void Show();
  void MapLoadingOver();
  // Queues what machines and animals hold back to save in batches.
  void SaveBatches();
  void Hide();
  void Dispose();

  int SceneId() const;
  Ref<Scene> SceneData() const { return _scene; }
  Ref<PassData> GetPassData() const { return _passData; }
  SceneState State() const;
  void SetState(SceneState state);
  int64_t EnterTime() const;
  void SetEnterTime(int64_t stamp);
  bool IsMainScene() const;
  bool IsMainSceneOrExploreScene() const;
  bool IsActivitySceneOrTimeLimitScene() const;
  bool IsDefalutMainScene() const;
  Ref<ActivityInfo> GetActivityInfo() const;
  bool IsFlowerScene() const;

  void AddUnlockPoint(int point, int cnt);
  int GetPointUnlockCnt(int point) const;
  std::string ExportUnlockPointStr() const;

  // Creation. `init` marks an item of the map file and `saveInit` one of the save; with neither it is new in play.
  // Mind that the two take `init` and `tag` in different orders.

  Ref<MapItemFunc> AddMapBuilding(const Ref<MSpriteInfo>& msInfo, bool init = false, const std::string& tag = {},
                                  bool saveInit = false);
  Ref<MapItemResource> AddMapResource(const Ref<MSpriteInfo>& msInfo, const std::string& tag = {}, bool init = false,
                                      bool saveInit = false);
  int GetLeftDurabilityBySpriteIDAndResID(int spriteID, int resID) const;
  // Call it before the resource's durability is lowered.
  void AfterCollect(const MapItemNormalResource& mr);

  // Lookups, in the order of creation. The type `Building` means the function items, any other the resources.

  Ref<MapItemBase> FindItemByUniqueID(int spriteId, MSpriteType type) const;
  Ref<MapItemBase> FindItemByUniqueID(int spriteId) const;
  Ref<MapItemBase> FindItemById(int id, MSpriteType type) const;
  Ref<MapItemBase> FindItemByTag(std::string_view tag, MSpriteType type) const;
  Ref<MapItemBase> FindItemByTagStart(std::string_view tag, MSpriteType type) const;
  // One that is not empty.
  Ref<MapItemFeeder> FindFeederById(int id) const;
  Ref<MapItemHunting> FindHuntBuildingByTargetId(int id) const;
  // By the funcType column as it stands, group part included.
  std::vector<Ref<MapItemFunc>> FindBuildingByType(MapBuildingType type) const;
  template <class T>
  std::vector<Ref<T>> FindBuildingByType() const {
    std::vector<Ref<T>> found;
    for (const Ref<MapItemFunc>& item : _allFuncItemList) {
      if (Ref<T> match = item.template As<T>()) found.push_back(std::move(match));
    }
    return found;
  }
  std::vector<Ref<MapItemResource>> FindResourceByTypeAndSubType(int type, int subType) const;
  int GetBuildingCntById(int id) const;
  // For animals, the statues that spent ones have left count too.
  int GetBuildingCntBySourceID(int sourceBuildingID) const;
  Ref<MapItemPoultryYard> PoultryYard();
  bool CurIsBombing() const;

  // Frame work and removal. An item that is marked invalid leaves with the next removal scan.

  void DoFrameUpdate(int64_t currentTime, int delta);
  void notifyDataChanged() { _dataDirty = true; }
  bool DelMapBuilding(const Ref<MapItemBuilding>& build, bool rightNow);
  bool DelMapResource(const Ref<MapItemResource>& resource);
  // Spares the main players and the order boards.
  void DelAllBuilding();
  void RemoveResBySpriteID(int id);
  // Items on this list get frames for as long as they appear, disappear or give a reward.
  void AddToDisappearList(Ref<MapItemBase> mb) { _animItemList.add(std::move(mb)); }
  void RemoveFromDisappearList(const Ref<MapItemBase>& mb);

  // Main players and story characters.

  Ref<MapItemMainPlayer> GetMainPlayer(bool needCreate, bool needShow);
  const std::vector<Ref<MapItemMainPlayer>>& AllMainPlayer() const { return _mainPlayers; }
  void CheckMainPlayer(bool needShow);
  void SwitchMainPlayer();
  void InitMainPlayer();
  // The new main players are those whose tags occur in the text.
  void ChangeMainPlayer(const std::string& mainPlayerStr, int storyID);
  // At the map's entrance; -1 stands for the default character.
  void CreateNewMainPlayer(int mainPlayerID);
  void ClearAllMainPlayerActions();
  Ref<MapItemMainPlayer> FindNPCByTag(std::string_view tag) const;
  void AddStoryNpc(const Ref<MSpriteInfo>& msInfo);
  void RemoveAllStoryNpc();

  // Farming. The changes of animals, feeders and the poultry yard are saved in batches.

  void AnimalStartProduct(const Ref<MapItemAnimal>& mp) { AnimalStateChange(mp); }
  void AnimalStateChange(const Ref<MapItemAnimal>& mp);
  void AnimalSpeedUp(const Ref<MapItemAnimal>& mp, int id, int cnt);
  void AnimalGainProduct(const Ref<MapItemAnimal>& ma, const SuperItem& product);
  void AnimalConsumeFeeder(const Ref<MapItemFeeder>& feeder);
  void SetNeedSavePoultryYard();
  void TrySaveAnimal(bool force);
  void ClearAnimalSaveCache();
  bool AddProductToPoultryYard(const Ref<SuperItem>& item);
  void RefreshPoultryYard();
  // Shows the detail tip of the nearest field that still grows.
  void CheckOtherSpeedCrop(const MapItemPlant& speedPlant);
  void TryCheckPlantState();

  // Operations on many items.

  // The two swaps of stories, whose subjects wait in the UI data module.
  void OperaChangeObj();
  void OperaChangeObjTigger();
  void RefreshOrderBoard();
  void RefreshOrderBoardPg();
  void RefreshPaoPao();
  void OnStoryOver() { RefreshPaoPao(); }
  void RefreshHuaChuan();
  void OnNewHandHide();
  void OnNewHandShow();
  void RefreshResourePhyTip();
  // Tells the creatures on and around a building that has been put down.
  void CheckPressAnimal(const Ref<MapItemFunc>& mb);

  // Sound.

  // Follows the camera: call it after a drag or a zoom.
  void RefreshBuildingSound();
  void SetSceneSoundMute(bool mute) { _ambience.SetMute(mute); }
  // How loud the zoom lets the machines be, from 0 to 1.
  float CameraVolumeFactor1() const { return _cameraVolumeFactor1; }
  void SetCameraVolumeFactor1(float factor) { _cameraVolumeFactor1 = factor; }
  float CameraVolumeFactor2() const { return _cameraVolumeFactor2; }
  void SetCameraVolumeFactor2(float factor) { _cameraVolumeFactor2 = factor; }

 private:
  static constexpr int kNodeCacheSize = 4;
  static constexpr int CHECK_PLANT_GAP = 5000;

  void RefreshBriefInfo();
  void Show_Sound();

  bool IsCleared(int spriteId, int resId) const;
  void RemoveSpentSprites();
  void InitMapBuilding(const Ref<MSpriteInfo>& sprite);
  void InitMapResource(const Ref<MSpriteInfo>& sprite);
  void ImportItemData();
  // `hasItem(type, spriteId)` tells whether an item of that sprite id has been made already.
  void ImportOneItemData(const std::string& saveKey, int uid, const Ref<MapItemDataBase>& record,
                         const std::function<bool(MSpriteType, int)>& hasItem);
  Ref<MapItemDataBase> CreateRecord(const std::string& saveKey, MSpriteType type, int resId, bool isNewAdd);

  // The first item of the type's list that the predicate accepts with `param`.
  template <class Param>
  Ref<MapItemBase> FindItem(MSpriteType type, bool (*matches)(const MapItemBase&, Param), Param param) const;

  // The predicates of the searches.
  static bool SearchItemByUniqueID(const MapItemBase& item, int spriteId);
  static bool SearchItemByID(const MapItemBase& item, int id);
  static bool SearchItemByTag(const MapItemBase& item, std::string_view tag);
  static bool SearchItemByTagStart(const MapItemBase& item, std::string_view tag);
  static bool SearchFeederByID(const MapItemBase& item, int id);
  static bool SearchBuildingByTargetId(const MapItemBase& item, int id);

  bool ScanActiveItem(const Ref<MapItemFunc>& item);
  bool ScanAnimItem(const Ref<MapItemBase>& item);
  void CheckAndDel();
  bool ScanItem(const Ref<MapItemBase>& item);
  // These two keep every item.
  static bool ScanItemRefreshSound(const Ref<MapItemFunc>& item);
  static bool RefreshResourePhyTipScan(const Ref<MapItemResource>& item);

  std::string CurrentMainPlayerSet();
  void AdoptMainPlayer(const Ref<MapItemMainPlayer>& player);

  void SearchFeeder(const Ref<MapItemFeeder>& feeder);
  void BeforImportData();

  Ref<MapItemBase> AddSuccessor(const Ref<MapItemBase>& item);

  Ref<Scene> _scene;
  Ref<PassData> _passData;
  OrderedMap<int, MapItemResourceSaveData> _resourceSaveData;

  SimpleList<Ref<MapItemFunc>> _allFuncItemList{kNodeCacheSize};
  SimpleList<Ref<MapItemFunc>> _activeFuncItemList{kNodeCacheSize};
  SimpleList<Ref<MapItemResource>> _allResourceList{kNodeCacheSize};
  SimpleList<Ref<MapItemBase>> _animItemList{kNodeCacheSize};
  Ref<MapItemPoultryYard> _poultryYard;
  bool _dataDirty = false;
  int64_t frameTime = 0;
  int frameDelta = 0;

  std::vector<Ref<MapItemMainPlayer>> _mainPlayers;
  int _curMainPlayerIndex = 0;
  std::vector<Ref<MapItemBase>> _storyNpcList;

  std::vector<Ref<MapItemFeeder>> _useFeederList;
  std::vector<Ref<MapItemAnimal>> _changeAnimalList;
  OrderedMap<int, int> _useItemDic;
  OrderedMap<int, int> _addItemDic;
  bool _needSavePoultryYard = false;
  int64_t _lastSaveStamp = 0;  // The earliest time of the next unforced save.
  int64_t _checkPlantStamp = 0;

  SceneAmbience _ambience;
  float _cameraVolumeFactor1 = 0;
  float _cameraVolumeFactor2 = 0;
};

}  // namespace Tessel
