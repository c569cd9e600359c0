#pragma once

#include "game/Prelude.h"
#include "game/hud/getway/WayType.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

class MissionCondition;
class SceneInfo;
class SuperItem;

struct MissionActionSaveData {
  int i = 0;  // The data id.
  int c = 0;  // The count.
};

// One condition of a mission. It counts what the player does, catches up with the world, and tells how it can be met.
// The kinds are in actions/; they read what has happened from the last-change fields of the UI data module.
class MissionActionBase : public Object {
 public:
  void Init(int missionUID, int missionID);

  int ID() const;
  MissionActionType ActionType() const;
  int DataID() const;
  int Cnt() const;
  int SceneId() const;
  // None while a map is being left or loaded: its scene then holds only some of its objects, and a clear that leaving
  // cuts short is still counted meanwhile.
  static Ref<SceneInfo> LoadedScene();
  bool Valid() const { return DataID() != 0 || Cnt() != 0; }

  // Counting.

  virtual int CurCnt() const { return std::min(_curCnt, Cnt()); }
  // For loading: it neither tells nor saves.
  void SetCurCnt(int cnt) { _curCnt = cnt; }
  bool IsComplete() const { return CurCnt() >= Cnt(); }
  // True when it listens to that data event and is complete after it.
  bool CheckMission(int boadcastID);
  virtual void CheckAreadyComplete() {}
  void FirstReceived() { OnFirstReceived(); }
  void MapLoadingOver() { OnMapLoadingOver(); }
  MissionActionSaveData ExportData() const { return {DataID(), _curCnt}; }
  void ImportData(const MissionActionSaveData& saveInfo) { _curCnt = saveInfo.c; }

  // Display.

  virtual std::string Icon() const;
  virtual std::string Name() const { return {}; }
  virtual std::string Desc() const;

  // What it takes from the bag, and whether diamonds can buy that.

  virtual Ref<SuperItem> Material() const { return nullptr; }
  virtual bool CanBuy() const { return false; }
  virtual int DiamondPrice() const { return 1; }
  virtual int CanBuyLackNeedDiamond() const { return 0; }
  // The text that says how the missing item is come by; 0 when there is nothing to explain.
  int UnlockHintID() const;

  // Hints.

  static constexpr int kHintInFog = 1;
  static constexpr int kHintBubbleOnly = 3;

  int HintID() const;
  int HintType() const;
  // The path through the fog to try first, or -1.
  int WayInFog() const;
  // Points out where the condition can be met, or else explains it. `position` is the button's, in the world.
  void Hint(Vec3 position, bool tipsShow);
  virtual bool TryFind(bool findInFog) { return FindWay(_kind.way, HintID(), findInFog); }
  bool TryFindAWay() const { return FindWay(WayType::ShowWay, WayInFog(), /*findInFog=*/true); }

 protected:
  // What the hint bubble describes.
  enum class Tips { Building, Item, General, Plain, Exchange };

  struct Kind {
    int event;
    Tips tips;
    WayType way;
  };

  MissionActionBase(Ref<MissionCondition> condition, Kind kind);

  virtual void OnMapLoadingOver() {}
  virtual void OnFirstReceived() {}
  virtual void OnEvent() {}

  // These three tell the listeners and save the mission.
  void ChangeCurCnt(int cnt);
  void AddCnt(int amount = 1) { ChangeCurCnt(CurCnt() + amount); }
  // For a target that no longer exists. The pattern of the error takes the condition's id, then its data id twice.
  void ForceComplete(std::string_view error);

  bool IsInLoadedScene() const;
  bool FindWay(WayType type, int dataId, bool findInFog) const { return FindWayIn(SceneId(), type, dataId, findInFog); }
  static bool FindWayIn(int sceneId, WayType type, int dataId, bool findInFog);
  static void OnFindResult(bool result);
  static void CloseMissionPanel();

  Ref<MissionCondition> _missionCondition;

 private:
  struct Bubble {
    std::string title;
    std::string desc;
  };

  Bubble HintBubble() const;
  void ExplainFailedSearch(Vec3 position) const;
  static void showTips(Vec3 position, const Bubble& bubble);

  Kind _kind;
  int _missionUID = 0;
  int _missionID = 0;
  int _curCnt = 0;  // May exceed the count that is asked for.
};

}  // namespace Tessel
