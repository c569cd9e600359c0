#pragma once

#include <deque>

#include "game/mapitems/characters/MapItemNpc.h"
#include "game/mapitems/characters/WorkSounds.h"

namespace Tessel {

class MapItemNormalResource;
class MapItemResource;

// The player's character, which works through a queue of resources; also the figures that stand about to be talked to.
// Times are milliseconds.
class MapItemMainPlayer : public MapItemNpc {
 public:
  using MapItemNpc::MapItemNpc;

  // Queues the resource, and passes the next order on to the scene's next character.
  void CollectItem(Ref<MapItemResource> resource);
  // At most once a minute, unless forced.
  void TrySaveMoveTarget(bool force);
  // Lets the boxes nearby notice who has come or gone.
  void CheckTouchBox();
  void RefreshMissionPaoPaoUI();

  // On its way to a resource, or working on it.
  bool IsAniming() const { return _isAniming; }
  int CutAnimLeftTime() const { return _cutAnimLeftTime; }
  int CutAnimTime() const { return _cutAnimTime; }
  // How long clearing that much durability takes, with a clip of that many seconds.
  static int WorkTime(int durability, float clipLength);

  void ClearActions() override;
  void OnPosChangeNotify() override { CheckTouchBox(); }
  void AfterImportData() override;
  void onFrameUpdate(int64_t currentTime, int delta) override;
  bool CanOperate() const override { return false; }
  void ShowForbiddenHint() override {}
  bool CheckTipShow(SceneTipType tipType) override;

 private:
  static constexpr int kFirstMarkDelay = 1000;

  Ref<IMapItemEvent> _initEvent() override;
  void OnInit() override;
  void OnOtherBuildingPress(MapItemBase& other) override;
  bool Import2MsInfoState() const override { return BuildingType() == MapBuildingType::NPC; }
  void OnAfterMove() override;

  void MarkFirstPosition(int delta);
  void CheckQueue();
  void StartNextResource();
  void AfterCollectMoveToTarget();
  void AfterCollectAnim();
  void aniReset();
  void _clearCollectQueue();
  void safeClearWaitCollectQueue();
  bool AwaitsMissionTalk() const;

  std::deque<Ref<MapItemResource>> _waitCollectQueue;
  Ref<MapItemNormalResource> _curMr;
  bool _isAniming = false;
  float _animingExpireStamp = 0;  // Seconds of engine time.
  int _cutAnimLeftTime = 0;
  int _cutAnimTime = 0;
  MNpcAct _npcAct = MNpcAct::Cut;
  bool _facesLeft = false;
  std::string _collectState;
  WorkSounds _sounds;
  int64_t _lastSavePosStamp = 0;  // The earliest time of the next unforced save.
  bool _firstMarkedPos = false;
  int _firstMarkedPosTime = kFirstMarkDelay;
};

}  // namespace Tessel
