/*
 * Gathers resources one at a time from a queue. The frame update starts the next resource when
 * none is under way: the character walks to a standing cell, plays a timed work clip, and
 * durability is taken off once both the animation and the transaction are flagged as over.
 * _isAniming spans the walk and the work and holds the queue back until aniReset clears it, with a
 * watchdog for a callback that does not come. Finished moves also refresh nearby boxes and save
 * the position.
 */
#include "game/mapitems/characters/MapItemMainPlayer.h"

#include "engine/base/Clock.h"
#include "game/behaviour/characters/NpcAI.h"
#include "game/behaviour/characters/PlayerActionHelper.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/role/RoleModule.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/MapTask.h"
#include "game/mapitems/boxes/MapItemBoxResource.h"
#include "game/mapitems/characters/MapItemNpc.h"
#include "game/mapitems/characters/WorkSounds.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/Talk.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipBase.h"
#include "game/world/tips/SceneTipType.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemMainPlayer> kKind{MapBuildingType::MainPlayer, MapBuildingType::NPC};

constexpr float kWatchdogSeconds = 20;
constexpr int kSavePosInterval = 60000;
// Clearing this much durability takes the clip twice, and twice as much three times.
constexpr int kHeavyWork = 20;
constexpr int kDefaultWorkTime = 500;
// The drops fly this long before the work ends.
constexpr int kDropLead = 300;
constexpr std::string_view kTalkTag = "talk";

class MapItemEventMainPlayer : public MapItemEventFunc {
 public:
  using MapItemEventFunc::MapItemEventFunc;

 private:
  bool CanTouch() const override { return false; }
};

// Facing is part of the name for flat sprites alone: mining to the left gives "mine_d" and to the
// right "mine_r", while a 3D model plays "res_mine" either way.
std::string WorkClip(MNpcAct act, bool facesLeft, bool is3D) {
  const std::string verb = act == MNpcAct::Mine ? "mine" : act == MNpcAct::Dig ? "dig" : "cut";
  return is3D ? "res_" + verb : verb + (facesLeft ? "_d" : "_r");
}

// The tutorial's first two steps are free.
bool IsExhausted() {
  const int step = NewHandManager::CurStep();
  return GameManager::GetRoleModule().Phy() < 1 && step != 1 && step != 2;
}

}  // namespace

Ref<IMapItemEvent> MapItemMainPlayer::_initEvent() {
  return MakeRef<MapItemEventMainPlayer>(*this);
}

void MapItemMainPlayer::OnInit() {
  MapItemNpc::OnInit();
  _firstMarkedPos = false;
  _firstMarkedPosTime = kFirstMarkDelay;
}

// Taps reach whatever lies behind the figure.
void MapItemMainPlayer::AfterImportData() {
  if (_msInfo) _msInfo->SetColliderEnable(false);
}

// The base update comes first because it can report arrival, which starts the work within this
// same frame. CheckQueue comes last, so a resource that was finished or given up in this frame
// makes room for the next one at once.
void MapItemMainPlayer::onFrameUpdate(int64_t currentTime, int delta) {
  MapItemNpc::onFrameUpdate(currentTime, delta);
  MarkFirstPosition(delta);
  if (_isAniming) _sounds.Update(delta, BottomPos(), _facesLeft);

  // The limit runs from the start of the walk, so it covers walking and working together. Passing
  // it gives up the waiting resources too, not just the current one.
  if (_isAniming && Clock::Time() > _animingExpireStamp) {
    aniReset();
    safeClearWaitCollectQueue();
  }
  if (_cutAnimLeftTime > 0) {
    _cutAnimLeftTime -= delta;
    // CheckTipShow wants a rest above 0, so the refresh on this frame takes the bar away: with 10
    // ms left and a delta of 16 the rest becomes -6.
    if (_cutAnimLeftTime < 1) RefreshTip(SceneTipType::ProgressBar);
  }
  CheckQueue();
}

void MapItemMainPlayer::MarkFirstPosition(int delta) {
  if (_firstMarkedPos) return;

  _firstMarkedPosTime -= delta;
  // The test is strictly below 0: with deltas of 100 the 1000 ms reach 0 on the tenth frame, and
  // the mark is made on the eleventh.
  _firstMarkedPos = _firstMarkedPosTime < 0;
  if (_firstMarkedPos && _msInfo) MapCommon::MarkPlayerPos(ID(), _msInfo->RowIndex(), _msInfo->ColIndex());
}

void MapItemMainPlayer::CollectItem(Ref<MapItemResource> resource) {
  _waitCollectQueue.push_back(std::move(resource));
  _sceneInfo->SwitchMainPlayer();
}

void MapItemMainPlayer::CheckQueue() {
  if (_isAniming || _waitCollectQueue.empty() || !_msInfo) return;
  // Checked before each start and not when the resource is queued, so a queue that was affordable
  // when it was filled is dropped once Phy falls below 1.
  IsExhausted() ? _clearCollectQueue() : StartNextResource();
}

void MapItemMainPlayer::StartNextResource() {
  // Work that was cut short has been paid for, and its timer would finish the wrong resource.
  if (_mapTask && !_mapTask->IsDone()) {
    _mapTask->Dispose();
    // This finishes the resource still held in _curMr, so it has to run before _curMr is replaced
    // below.
    AfterCollectAnim();
  }

  const Ref<MapItemResource> resource = _waitCollectQueue.front();
  // Popped before the checks, so a resource that has gone is dropped for good. _isAniming is still
  // false then, and the next frame tries the one behind it.
  _waitCollectQueue.pop_front();
  // A bomb or a story may have removed it while it waited.
  const Ref<MSpriteInfo> site = resource->MsInfo();
  if (!site || !resource->Valid()) return;

  _isAniming = true;
  _animingExpireStamp = Clock::Time() + kWatchdogSeconds;
  _curMr = resource.As<MapItemNormalResource>();
  _npcAct = static_cast<MNpcAct>(resource->MapResourceData()->getNpcAct());

  const GridIndex here{_msInfo->RowIndex(), _msInfo->ColIndex()};
  GridIndex stand;
  // Without a usable standing cell the character works from where it is.
  if (!PlayerActionHelper::findBestStandPt(here.Row, here.Col, *resource, stand.Row, stand.Col) ||
      stand == GridIndex::Zero)
    stand = here;

  // Compares the two offsets from the site to the standing cell. With the site at row 10, column
  // 10, standing at (10, 12) gives 0 < 2 and faces left; standing at (12, 10) gives 2 < 0 and
  // faces right. Equal offsets face right.
  _facesLeft = stand.Row - site->RowIndex() < stand.Col - site->ColIndex();
  _collectState = WorkClip(_npcAct, _facesLeft, _msInfo->Is3DModel());
  // The fields above must be set before this call, because a character already on the cell gets
  // its callback before the call returns. MoveToTarget would not do here: it ignores requests
  // while the touch lock is set, and the queue would then wait for the watchdog.
  _doMoveToTarget(stand.Row, stand.Col, {this, &MapItemMainPlayer::AfterCollectMoveToTarget});
}

int MapItemMainPlayer::WorkTime(int durability, float clipLength) {
  // 19 durability plays the clip once, 20 twice, and 40 or more three times. With a clip of 0.8 s,
  // 45 durability gives 3 * 0.8 * 1000 = 2400 ms. A clip without length falls back to the default
  // time.
  const int repeats = Clamp(1 + durability / kHeavyWork, 1, 3);
  const int time = RoundToInt(static_cast<float>(repeats) * clipLength * 1000);
  return time < 1 ? kDefaultWorkTime : time;
}

void MapItemMainPlayer::AfterCollectMoveToTarget() {
  // The resource may have gone during the walk. Just the busy flag is released, so the queue
  // carries on with the next one.
  if (_curMr && !_curMr->Valid()) return aniReset();
  if (!CollectHelper::PrepareCollect(_curMr)) {
    aniReset();
    if (_curMr) _curMr->SetState(MapItemState::Idle);
    // A refusal here gives up the waiting resources as well, unlike a resource that has merely
    // gone.
    return _clearCollectQueue();
  }

  const int time = WorkTime(_curMr->LastCollectDur(), _msInfo->GetAniLength(_collectState));
  // This copy counts down while _cutAnimTime keeps the full length, so the pair gives the
  // progress: 600 left of 2400 is three quarters done.
  _cutAnimLeftTime = time;
  _cutAnimTime = time;
  RefreshTip(SceneTipType::ProgressBar);
  _ai->SetState(_collectState, time, {this, &MapItemMainPlayer::aniReset},
                _facesLeft ? MapAIDirection::Left : MapAIDirection::Right);
  // With 2400 ms of work the timer is set to 2100, ahead of the reset that lets the queue replace
  // _curMr.
  RunAfter(time - kDropLead, {this, &MapItemMainPlayer::AfterCollectAnim});
  _sounds.Start(ID(), _npcAct, time);
}

// Whichever ends second, the animation or the transaction, finishes the gathering.
void MapItemMainPlayer::AfterCollectAnim() {
  const Ref<MapItemNormalResource> resource = _curMr;
  if (!resource) return;

  resource->SetCollectAnimOver(true);
  // With the transaction still open, the animation flag stays set on the resource and nothing is
  // deducted yet.
  if (!resource->TransactionOver()) return;

  resource->SubDurability(resource->LastCollectDur());
  CollectHelper::FlyDropItem(resource, /*log=*/true, /*showSoundAndEffect=*/true);
  // Clearing both flags keeps one gathering from paying out twice: a repeated call sets the
  // animation flag again, but finds the transaction flag down and returns.
  resource->SetCollectAnimOver(false);
  resource->SetTransactionOver(false);
}

// _curMr is kept, because the timer or StartNextResource may still have to finish that resource.
void MapItemMainPlayer::aniReset() {
  _isAniming = false;
  _animingExpireStamp = 0;
  _sounds.Stop();
}

void MapItemMainPlayer::_clearCollectQueue() {
  // The member is emptied before the loop, so whatever a state change sets off sees an empty queue
  // and cannot disturb the iteration.
  for (const Ref<MapItemResource>& resource : std::exchange(_waitCollectQueue, {}))
    resource->SetState(MapItemState::Idle);
}

void MapItemMainPlayer::safeClearWaitCollectQueue() {
  _cutAnimLeftTime = 0;
  _clearCollectQueue();
  // The state is tested first so that a resource which has moved on to another state is not put
  // back to Idle.
  if (_curMr && _curMr->State() == MapItemState::Wait_Collect) _curMr->SetState(MapItemState::Idle);
}

void MapItemMainPlayer::ClearActions() {
  MapItemNpc::ClearActions();
  aniReset();
  safeClearWaitCollectQueue();
  // Comes after the clearing, since CheckTipShow reads the remaining time that was just set to 0.
  RefreshTip(SceneTipType::ProgressBar);
}

void MapItemMainPlayer::OnAfterMove() {
  CheckTouchBox();
  TrySaveMoveTarget(/*force=*/false);
}

void MapItemMainPlayer::CheckTouchBox() {
  // Boxes that already show a tip are refreshed wherever they are, so one that the character has
  // just left is reached too. The search below adds those within reach, which may have no tip yet.
  for (const auto& tip : SceneTipsManager::GetTipListByType(SceneTipType::ResourceBox)) {
    if (const auto box = tip->Binder().As<MapItemBoxResource>()) box->RefreshState();
  }
  if (!_msInfo) return;

  for (const Ref<MSpriteInfo>& sprite : MapCommon::GetSpritesAroundAtPoint(
           _msInfo->RowIndex(), _msInfo->ColIndex(), MSpriteType::MapRes, MapItemBoxResource::kReach)) {
    const Ref<MapItemBase> item = _sceneInfo->FindItemByUniqueID(sprite->SpriteId(), MSpriteType::MapRes);
    if (const auto box = item.As<MapItemBoxResource>()) box->RefreshState();
  }
}

void MapItemMainPlayer::TrySaveMoveTarget(bool force) {
  // A save at 100000 sets the stamp to 160000; an unforced call at 160000 is still skipped and one
  // at 160001 saves. Forced saves move the stamp as well.
  if (!force && _lastSavePosStamp >= VirtualTime::CurTime) return;

  MapItemHelper::MapItemChangePos(this);
  _lastSavePosStamp = VirtualTime::CurTime + kSavePosInterval;
}

void MapItemMainPlayer::OnOtherBuildingPress(MapItemBase& /*other*/) {
  _ai->forceStopMission();
  _ai->forceMoving();
}

void MapItemMainPlayer::RefreshMissionPaoPaoUI() {
  RefreshTip(SceneTipType::MissionPaoPao);
}

bool MapItemMainPlayer::CheckTipShow(SceneTipType tipType) {
  if (tipType == SceneTipType::MissionPaoPao) return AwaitsMissionTalk();
  if (tipType == SceneTipType::ProgressBar) return _cutAnimLeftTime > 0;
  return MapItemNpc::CheckTipShow(tipType);
}

bool MapItemMainPlayer::AwaitsMissionTalk() const {
  // The length test keeps substr from throwing on a tag shorter than the prefix. The tag "talk12"
  // yields partner 12.
  if (!_msInfo || _msInfo->Tag().size() < kTalkTag.size()) return false;

  const int partner = ParseInt(_msInfo->Tag().substr(kTalkTag.size()));
  const auto talk = GameManager::GetMissionModule().FindMissionActionByActionAndPara(MissionActionType::Talk, partner);
  return talk && !talk->IsComplete();
}

}  // namespace Tessel
