#pragma once

#include "game/Prelude.h"
#include "game/framework/core/ShareableData.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemState.h"
#include "game/world/tips/ISceneTipBinder.h"

namespace Tessel {

class CommonHintItemLogic;
class IMapItemEvent;
class JsonExporter;
class MapItemDataBase;
class MSpriteInfo;
class SceneInfo;

// The live object behind one map sprite of the loaded scene. It owns its input handler and shares its save record with
// the scene's progress record. docs/map-items.md shows how to add a kind.
//
// The sprite's tag may carry a rule: "m12" waits for mission 12, "c;7" for level 7, and "d12" removes the item once
// mission 12 is complete.
class MapItemBase : public ISceneTipBinder, public IShareableData {
 public:
  // The static id is the record's to keep.
  explicit MapItemBase(int /*id*/) {}

  // Life cycle, in the order of the calls.

  void InitData(Ref<MapItemDataBase> data);
  void BindMsInfo(Ref<MSpriteInfo> sprite);
  // A new record is filled from the sprite; a stored one is applied to it.
  void ResetDataByMsInfo();
  void ResetMsInfoByData();
  void AddFromMapStaticData() { OnSceneInit(); }
  void Init(SceneInfo* scene);
  void RegisterFogChangeHandler();
  // The whole scene has been built.
  virtual void AfterImportData() {}
  void FirstAddToScene() { OnFirstAddToScene(); }
  // Only for items that were frame-active when they were added, and those on the scene's disappear list.
  virtual void onFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {}
  // False has the scene take the item out. There is no way back.
  virtual void setValid(bool valid);
  void DisPose();

  // Identity and state.

  // The id of the static row, and that of the sprite.
  int ID() const;
  int UniqueID() const;
  virtual std::string SaveKey() const;
  // Empty before binding and after disposal.
  Ref<MSpriteInfo> MsInfo() const { return _msInfo; }
  Handle<SceneInfo> GetSceneInfo() const { return _sceneInfo; }
  MapItemState State() const;
  // False when that is its state already.
  virtual bool SetState(MapItemState state);
  bool Valid() const { return State() != MapItemState::Invild; }
  bool IsNewAdd() const;
  int Durability() const;
  // Unlike SubDurability, it never removes the item.
  void SetDurability(int durability);
  void SubDurability(int amount);
  void SetSaveTag(const std::string& tag);
  bool FrameActive() const { return _frameActive; }
  // A story's character leaves its sprite on the map.
  bool IsStoryItem() const { return _isStoryItem; }
  void SetIsStoryItem(bool isStoryItem) { _isStoryItem = isStoryItem; }
  virtual void RefreshAnim();

  // Place. Points are in the map's world space, and zero without a sprite.

  int OrginalRowIndex() const;
  int OrginalColIndex() const;
  virtual int RowSize() const;
  virtual int ColSize() const;
  virtual Vec3 TopPos() const;
  Vec3 BottomPos() const;
  Vec3 MidPos() const { return (TopPos() + BottomPos()) / 2.0f; }
  // Straight below the top.
  Vec3 NiceMidPos() const;
  Vec3 NamePos() const;
  // A building was put down on or beside the item.
  void OtherBuildingPress(MapItemBase& other);

  // The tag's rules; 0 where there is none.

  int LevelLimit() const;
  virtual int BindMissionID() const;
  int AutoCleanMissionID() const;
  virtual bool CanOperate() const;
  // Tells the player why it cannot be operated.
  virtual void ShowForbiddenHint();
  virtual std::string CannotMoveHintText() const;

  // Input.

  void DoTouch();
  void DoSelect();
  void DoClick();
  // False asks the caller to show CannotMoveHintText.
  bool DoLongClick();

  // Tips.

  int BinderUID() const override { return UniqueID(); }
  Vec3 MinPos() const override { return BottomPos(); }
  Vec3 MaxPos() const override { return TopPos(); }
  bool GetTipShow(SceneTipType tipType) override;
  virtual bool CheckTipShow(SceneTipType tipType);
  bool ShowPaoPao() const { return _showPaoPao; }
  void SetShowPaoPao(bool show);
  // The story's bubble over the item.
  void RefreshPaoPaoUI();

  // Saving. Each writes one member, the record under its save key; the first wraps it in an object.

  std::string ExportToJson(bool forceInvild);
  void ExportToJson(JsonExporter& writer, bool forceInvild);
  // As an idle item with that durability.
  void ExportToJsonByDur(JsonExporter& writer, int dur);

 protected:
  virtual void OnInitData() {}
  virtual void OnBindMsInfo() {}
  // For an item of the map file that has no save record yet.
  virtual void OnSceneInit() {}
  virtual void OnInit() {}
  // The player has just placed it.
  virtual void OnFirstAddToScene() {}
  // The sprite is gone by now.
  virtual void OnDisPose() {}
  virtual void OnDurabilityChange();
  virtual void OnOtherBuildingPress(MapItemBase& /*other*/) {}
  virtual bool FogChangeNotify() const { return false; }
  virtual void OnFogStageChange(MSpriteState /*state*/) {}
  // Whether the sprite takes the saved look when the item is restored.
  virtual bool Import2MsInfoState() const { return false; }
  // Makes the input handler, at the first input.
  virtual Ref<IMapItemEvent> _initEvent();

  // Has the tips ask CheckTipShow again.
  void RefreshTip(SceneTipType tipType);
  // Listens to data events until the item is disposed.
  void Listen(int dataId, ShareableDataListener listener);
  void RefreshTipOn(std::initializer_list<int> dataIds, SceneTipType tipType);
  void ShowLevelHint(int level);

  Ref<MapItemDataBase> _data;
  Ref<MSpriteInfo> _msInfo;
  Handle<SceneInfo> _sceneInfo;
  // To be set before the item is added to the scene.
  bool _frameActive = false;

 private:
  struct Subscription {
    int dataId;
    ShareableDataListener listener;
  };

  IMapItemEvent& Event();
  int MissionOfTag(char prefix) const;
  void OnMissionStateChange(int dataId, int64_t tag, IShareableData* data);
  void ShowMissionHint() const;

  Ref<IMapItemEvent> _event;
  std::vector<Subscription> _subscriptions;
  Handle<CommonHintItemLogic> _commHintItemLogic;
  bool _showPaoPao = false;
  bool _isStoryItem = false;
};

}  // namespace Tessel
