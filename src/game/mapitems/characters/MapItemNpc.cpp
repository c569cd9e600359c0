/*
 * Moves a character over the map by giving missions to its AI. A move request stores its callback,
 * looks for a path between the two cells, and then hands the AI a walk, or a teleport where no
 * path is found. The frame update drives the AI and, when a mission has run out, puts the
 * character at rest and calls _afterMove, which runs the callback and then the subclass hook.
 * MoveToTarget respects a short lock, while subclasses can pass it by through _doMoveToTarget.
 */
#include "game/mapitems/characters/MapItemNpc.h"

#include "game/behaviour/characters/Npc3DAI.h"
#include "game/behaviour/characters/NpcAI.h"
#include "game/behaviour/missions/AIMissions.h"
#include "game/behaviour/overlays/NavOverlays.h"
#include "game/behaviour/pathfinding/PathPos.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ShareableData.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/grid/MGridCell.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/overlays/MapGridRuler.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/world/GameWorld.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {
namespace {

constexpr int kTouchLockTime = 1000;

PathPos CellAt(int row, int col) {
  PathPos pos;
  // PathPos takes the column first, as x, while the rest of this code passes row before column.
  // Swapping them would mirror the cell.
  pos.initPos(col, row);
  return pos;
}

// Gives the position the terrain of its cell.
bool FindGround(PathPos& pos) {
  const Ref<MGridCell> cell = GameWorld::GetIns().MapData()->LogicGrid()->getCell(pos.Y(), pos.X());
  if (!cell) {
    Debug::LogError(Format("这地方没刷地表！！！坐标[{0},{1}]", pos.Y(), pos.X()));
    return false;
  }
  pos.TerrainType = cell->LocalTerrainTag();
  return true;
}

void ShowOnOverlay(const std::optional<GridPath>& path) {
  if (const auto ruler = GameWorld::GetIns().GridRuler()) ruler->PathAsst()->setPath(path);
}

}  // namespace

void MapItemNpc::OnInit() {
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  // The kind of AI follows from the sprite's model, so _msInfo must be set before this runs.
  _ai = _msInfo->Is3DModel() ? Ref<NpcAI>(MakeRef<Npc3DAI>(*this, map)) : MakeRef<NpcAI>(*this, map);
  Listen(GameEvents::EVENT_OPERA_TALK_BUBBLE_SHOW, {this, &MapItemNpc::OnTalkPaoPao});
  Listen(GameEvents::EVENT_OPERA_TALK_BUBBLE_HIDE, {this, &MapItemNpc::OnTalkPaoPao});
}

Handle<MMapSprite> MapItemNpc::GetSprite() const {
  return _msInfo ? _msInfo->Display().As<MMapSprite>() : nullptr;
}

Ref<AIMovingMission> MapItemNpc::OngoingWalk() const {
  return _ai ? _ai->CurMission().As<AIMovingMission>() : nullptr;
}

bool MapItemNpc::IsMoving() const {
  return OngoingWalk() && !OngoingWalk()->Completed();
}

void MapItemNpc::MoveToTarget(int row, int col, Action callback) {
  // A refused request loses its callback too; the one stored for the current move stays.
  if (!_touchProcessing) _doMoveToTarget(row, col, std::move(callback));
}

void MapItemNpc::_doMoveToTarget(int tarRow, int tarCol, Action callback) {
  if (!_msInfo) return;

  // Stored before the early returns below, because _afterMove takes it from the member. It
  // replaces the callback of an unfinished move, which then never runs.
  _movingCallback = std::move(callback);
  PathPos target = CellAt(tarRow, tarCol);
  PathPos start = CellAt(_msInfo->RowIndex(), _msInfo->ColIndex());
  if (start.isSamePos(target)) return _afterMove();

  // During a walk the search starts from that walk's target position and not from the present
  // cell, so that Walk can offer the result to fusionPath as a continuation.
  if (const Ref<AIMovingMission> walk = OngoingWalk()) start.initPos(walk->TargetPos().x, walk->TargetPos().y);
  if (start.isSamePos(target)) return _afterMove();

  _touchProcessing = true;
  _touchProcessTimeout = kTouchLockTime;
  // FindGround also fills in the terrain type of the positions handed to the path search. If
  // either cell is missing there is no search, and the character teleports.
  const bool hasGround = FindGround(start) && FindGround(target);
  _msInfo->SetTag_Auto_alpha(false);
  if (const std::optional<GridPath> path = hasGround ? MapCommon::PathFinding(start, target) : std::nullopt) {
    Walk(*path);
  } else {
    Teleport(tarRow, tarCol);
  }
  // The target is marked as soon as the move is set up, not on arrival.
  MapCommon::MarkPlayerPos(ID(), tarRow, tarCol);
  _touchProcessing = false;
}

void MapItemNpc::Walk(const GridPath& path) {
  ShowOpaque();
  ShowOnOverlay(path);
  // If the running walk takes the new path in, its mission goes on; otherwise it is stopped and a
  // fresh one is started.
  if (OngoingWalk() && OngoingWalk()->fusionPath(path)) return;

  _ai->forceStopMission();
  StartWalk(path);
}

void MapItemNpc::StartWalk(const GridPath& path) {
  const auto walk = AIMissions::applyMission(AIMissionType::Moving).As<AIMovingMission>();
  walk->setPath(path);
  _ai->appendMission(walk);
}

void MapItemNpc::Teleport(int tarRow, int tarCol) {
  const auto ongoing = _ai->CurMission().As<AITeleportMission>();
  // As with a walk, a teleport under way is redirected if it accepts the new target, and restarted
  // if not.
  if (ongoing && ongoing->changeTarget(tarRow, tarCol)) return;

  _ai->forceStopMission();
  const auto teleport = AIMissions::applyMission(AIMissionType::Teleport).As<AITeleportMission>();
  teleport->setPath(_msInfo->RowIndex(), _msInfo->ColIndex(), tarRow, tarCol);
  _ai->appendMission(teleport);
}

// Leaves _movingCallback alone, so a callback still pending runs when the AI next comes to rest.
// The walk is appended without stopping the current mission.
void MapItemNpc::forcePath(const std::optional<GridPath>& path) {
  if (!path) return;

  ShowOnOverlay(path);
  StartWalk(*path);
}

void MapItemNpc::onFrameUpdate(int64_t currentTime, int delta) {
  if (!_ai || !_msInfo) return;

  // Sampled before the update, which may use up the mission. Without it, a character standing idle
  // would report an arrival on each frame.
  const bool wasOnItsWay = static_cast<bool>(_ai->CurMission());
  _ai->onFrameUpdate(currentTime, delta);
  if (wasOnItsWay && _ai->IsNothingCanDo()) {
    ShowOnOverlay(std::nullopt);
    ShowIdle();
    _msInfo->SetTag_Auto_alpha(true);
    // Must stay last: the callback may start another move, which draws its own path and turns the
    // auto alpha off, and the lines above would undo that.
    _afterMove();
  }

  if (!_touchProcessing) return;
  _touchProcessTimeout -= delta;
  // With frames of 16 ms the lock of 1000 lasts 63 frames, as 62 of them leave 8 ms.
  _touchProcessing = _touchProcessTimeout > 0;
}

void MapItemNpc::_afterMove() {
  // The member is emptied before the call, so a callback that starts a new move can store its own
  // successor there, and none runs twice.
  std::exchange(_movingCallback, nullptr)();
  OnAfterMove();
}

void MapItemNpc::ClearActions() {
  // Dropped first, and even without a sprite, so that an aborted move does not count as an
  // arrival.
  _movingCallback = nullptr;
  if (!_ai || !_msInfo) return;

  _ai->forceStopMission();
  ShowIdle();
  _ai->forceIdle();
  ShowOpaque();
  _msInfo->SetTag_Auto_alpha(false);
}

void MapItemNpc::ShowIdle() {
  _ai->Actions()->setState(MapAIState::Idle);
  _ai->Actions()->refreshAni();
}

void MapItemNpc::ShowOpaque() {
  // With a time of 0 and both start and rate at 1, this brings the sprite to full opacity at once,
  // whatever fade was running.
  _msInfo->SetResTweenEffect(EffectType::Alpha, /*time=*/0, /*rate=*/1, /*loop=*/1, /*start=*/1);
}

bool MapItemNpc::CheckTipShow(SceneTipType tipType) {
  return tipType == SceneTipType::StoryTalkPaoPao ? _showTalkPaoPao : MapItemFunc::CheckTipShow(tipType);
}

void MapItemNpc::OnTalkPaoPao(int dataId, int64_t, IShareableData*) {
  // The tag picks out the one who is speaking; other listening characters ignore the event.
  if (!_msInfo || _msInfo->Tag() != GameManager::GetUIDataModule().TalkPaoPaoTag) return;

  // Both events share this handler, so the id decides between showing and hiding. The flag has to
  // be set before the refresh, which asks CheckTipShow.
  _showTalkPaoPao = dataId == GameEvents::EVENT_OPERA_TALK_BUBBLE_SHOW;
  RefreshTip(SceneTipType::StoryTalkPaoPao);
}

}  // namespace Tessel
