/*
 * Brings characters onto the map and moves them. Instructions look up their character by name and
 * their point by id when they are prepared, then onFrame carries the work on until it is done.
 * Loading waits for a prefab, walking is left to the character's AI, and sliding moves the node
 * directly. The moves finish by putting the sprite on the point's grid cell, so that the logical
 * position agrees with what is seen.
 */
#include "game/story/instructions/CharacterInstructions.h"

#include "engine/base/Text.h"
#include "engine/scene/Node.h"
#include "game/behaviour/abilities/ActionAbility.h"
#include "game/behaviour/core/AbstractAI.h"
#include "game/behaviour/missions/AIMissions.h"
#include "game/behaviour/overlays/NavOverlays.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/grid/MGridCell.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteExt.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/map/view/MMapView.h"
#include "game/map/view/overlays/MapGridRuler.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/story/player/OperaPlayer.h"
#include "game/story/player/StoryNpc.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Pairs the text a script uses with its marker. A new mood needs an entry here, as a name that is
// not listed shows nothing.
constexpr std::pair<std::string_view, PointType> kEmotions[] = {
    {"Effect_npc_sweat", PointType::Effect_npc_sweat},       {"Effect_npc_angry", PointType::Effect_npc_angry},
    {"Effect_npc_happy", PointType::Effect_npc_happy},       {"Effect_npc_weep", PointType::Effect_npc_weep},
    {"Effect_npc_surprise", PointType::Effect_npc_surprise}, {"Effect_npc_query", PointType::Effect_npc_query},
    {"Effect_npc_startle", PointType::Effect_npc_startle},
};

PathPos PathPosOf(const MGridInfo& grid, int row, int col) {
  PathPos pos;
  // initPos takes the column first, getCell the row: row 3, column 7 is initPos(7, 3) but
  // getCell(3, 7). A position without a cell keeps its default terrain.
  pos.initPos(col, row);
  if (const Ref<MGridCell> cell = grid.getCell(row, col)) pos.TerrainType = cell->LocalTerrainTag();
  return pos;
}

// An empty path takes the drawn one away again.
void ShowOnOverlay(std::optional<GridPath> path) {
  if (const Ref<MapGridRuler> ruler = GameWorld::GetIns().GridRuler()) ruler->PathAsst()->setPath(std::move(path));
}

Handle<Node> NodeOf(const StoryNpc& npc) {
  return npc.Info() ? npc.Info()->Display().GetNode() : nullptr;
}

float PlaneDistance(Vec3 from, Vec3 to) {
  // Height is left out: only x and y count towards the distance.
  return glm::length(Vec2(to) - Vec2(from));
}

}  // namespace

void InsLoadNpc::doPreparePlaying() {
  const Ref<MapObjectProperty> object = MapObjectEx::GetMapObjByBuildingId(NpcId, 0);
  if (!object) {
    const std::string reason = Format("物件id不存在：id=[{0}]", NpcId);
    Debug::Log(reason + "InsLoadNpc");
    Complete();
    return Trace(StepState::Failed, reason);
  }

  // The callback does no more than raise a flag. The sprite is made in onFrame, as part of the
  // story's own update.
  const OnLoadOver onLoaded{this, [this](const CallBackParms&) { _isLoaded = true; }};
  GameObjectManager::GetIns().LoadObject(object->res_path + ".prefab", onLoaded, {}, ResourceType::AssetType_prefab,
                                         /*source=*/nullptr);
}

void InsLoadNpc::onFrame(int64_t /*time*/, int /*delta*/) {
  // Lowering the flag as it is read makes sure that one load creates one sprite.
  if (std::exchange(_isLoaded, false)) _doNpcLoaded();
}

void InsLoadNpc::_doNpcLoaded() {
  const Ref<MFuncPoint> point = FindPoint(Pin_id);
  // Both checks come before CreateObject, so a failure leaves no sprite behind on the map.
  if (!point) return Fail(Format("当前使用的剧情点：[{0}]不存在", Pin_id));
  if (!MapObjectEx::GetMapBuildingsById(NpcId)) return Fail(Format("当前使用建筑id：[{0}]表数据不存在", NpcId));

  Complete();
  const Ref<MSpriteInfo> sprite = CreateObject(*point);
  // A nameless figure is registered under its sprite id, for example "null_57", which keeps
  // several of them apart.
  if (NpcName.empty()) NpcName = Format("null_{0}", sprite->SpriteId());
  _player->RegisterSprite(NpcName, *sprite);

  // Set before the broadcast, so that listeners find the new sprite there.
  UIData().StoryLoadObject = sprite;
  Broadcast(GameEvents::EVENT_OPERA_NPC_LOAD);
  Trace(StepState::Started);
}

Ref<MSpriteInfo> InsLoadNpc::CreateObject(const MFuncPoint& point) const {
  Ref<MSpriteInfo> sprite = MSpriteExt::applySprite(MSpriteType::Building, MapCommon::NewSerialID());
  sprite->SetResAndIndex(NpcId, 0);
  sprite->SetCreateByStory(true);
  // The sprite gets its resource and cell before it joins the layer and receives a view, so both
  // are given a finished one.
  sprite->setGridPos(point.RowIndex(), point.ColIndex());

  const Ref<MLayerInfo> layer = _map->getMainLayer();
  layer->addSprite(sprite.Get());
  MapHelper::createSpriteView(sprite.Get(), layer.Get());
  return sprite;
}

void InsArrivingMove::JumpToPoint() {
  // Completing first means that a missing character or point still ends the step, and the script
  // can't hang on it.
  Complete();
  const Ref<StoryNpc> npc = FindNpc(NpcName);
  const Ref<MFuncPoint> point = FindPoint(Pin_id);
  if (!npc || !point) return;

  MapHelper::SwapSprite(npc->Info().Get(), point->RowIndex(), point->ColIndex());
  Arrive(*npc);
}

void InsArrivingMove::Arrive(StoryNpc& npc) const {
  const Ref<ActionAbility> actions = npc.AI().Actions();
  const auto facing = static_cast<MapAIDirection>(FaceDir);
  actions->setState(MapAIState::Idle);
  if (facing != MapAIDirection::None) actions->forceDirection(facing, facing);
  actions->refreshAni();

  const Ref<MSpriteInfo> sprite = npc.Info();
  // Row and column are read from the sprite, so it must already stand on its final cell:
  // JumpToPoint swaps it there first, and a walk has brought it there.
  GameManager::GetSceneModule().ArrivedTargetInStory(sprite->SpriteId(), sprite->RowIndex(), sprite->ColIndex());
  NotifyChanged(sprite->SpriteId());
}

void InsNpcMove::doPreparePlaying() {
  _npc = FindNpc(NpcName);
  const Ref<MFuncPoint> point = FindPoint(Pin_id);
  if (!_npc || !point) return Complete();

  const Ref<MSpriteInfo> sprite = _npc->Info();
  const MGridInfo& grid = *_npc->LogicGrid();
  const std::optional<GridPath> path = MapCommon::PathFinding(PathPosOf(grid, sprite->RowIndex(), sprite->ColIndex()),
                                                              PathPosOf(grid, point->RowIndex(), point->ColIndex()));
  // Fewer than two positions leave no step to walk, so the character is put on the point directly.
  if (!path || path->size() < 2) return JumpToPoint();

  ShowOnOverlay(path);
  // Switched off for the walk; onFrame switches it on again at the end.
  sprite->SetTag_Auto_alpha(false);
  _npc->AI().appendMission(AIMissions::Walk(*path));
}

void InsNpcMove::onFrame(int64_t time, int delta) {
  if (!_npc || !_npc->Info()) return Complete();

  // The walk advances through this call. Once the AI has nothing left to do, the character counts
  // as arrived.
  _npc->AI().onFrameUpdate(time, delta);
  if (!_npc->AI().IsNothingCanDo()) return;

  ShowOnOverlay(std::nullopt);
  _npc->Info()->SetTag_Auto_alpha(true);
  Complete();
  Arrive(*_npc);
}

void InsTransformMove::doPreparePlaying() {
  _npc = FindNpc(NpcName);
  const Ref<MFuncPoint> point = FindPoint(Pin_id);
  // A speed of zero or less would give no usable time in the division below.
  if (!_npc || !point || Linespeed <= 0) return JumpToPoint();

  _targetPos = PositionOf(*point);
  // In seconds: 3 units at a speed of 0.5 take 6. MoveByLine uses this as the moment when its
  // share reaches 1.
  _totalTime = PlaneDistance(NodeOf(*_npc)->Position(), _targetPos) / Linespeed;
}

void InsTransformMove::onFrame(int64_t /*time*/, int delta) {
  if (!Completed()) DoMove(static_cast<float>(delta) / 1000);
}

void InsTransformMove::DoMove(float seconds) {
  if (_npc) MoveByLine(seconds);
}

// Each step covers a growing share of what is left.
void InsTransformMove::MoveByLine(float seconds) {
  // With a total of 2 s and frames of 0.5 s, the shares are 0.25, 0.5, 0.75 and 1. They apply to
  // the rest of the way, so of a distance of 1 there remain 0.75, 0.375, about 0.09 and then 0.
  _costTime += seconds;
  const Handle<Node> node = NodeOf(*_npc);
  if (!node) return Complete();

  const Vec3 from = node->Position();
  // A total of 0 also ends up with share 1, which avoids dividing by it.
  const float share = _costTime < _totalTime ? _costTime / _totalTime : 1;
  node->SetPosition(from + (_targetPos - from) * share);
  // Measured from where this step began, so the jump comes a frame after the node has got close
  // enough.
  if (PlaneDistance(from, _targetPos) < MMapConst::NPC_MIN_DISTANCE) JumpToPoint();
}

void InsTransformMove::JumpToPoint() {
  Complete();
  const Ref<MSpriteInfo> sprite = FindSprite(NpcName);
  const Ref<MFuncPoint> point = FindPoint(Pin_id);
  if (!sprite || !point) return;

  // The slide moved only the node. This brings the sprite's grid cell up to date, and unlike
  // Arrive it leaves state and facing alone.
  MapHelper::SwapSprite(sprite.Get(), point->RowIndex(), point->ColIndex());
  NotifyChanged(sprite->SpriteId());
}

void InsEmotionAnim::doPreparePlaying() {
  const Ref<MSpriteInfo> sprite = FindSprite(NpcName);
  if (!sprite) return;

  for (const auto& [name, marker] : kEmotions) {
    if (name != EmoType) continue;

    GameWorld::GetIns().Map()->addPointOut(marker, sprite.Get(), durTime, /*delay=*/0, /*ignoreTime=*/false);
  }
}

}  // namespace Tessel
