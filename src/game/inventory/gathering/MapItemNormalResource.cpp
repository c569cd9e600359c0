/*
 * Takes a clearable map resource from selection, through waiting for the character, to its
 * removal. Collect hands it to the main player and moves the selection on. State changes go
 * through SetState, which updates CurSelectResource, the sprite, the listeners and the strength
 * tip in that order. When the resource turns invalid, setValid tells the missions and puts the
 * next stage in its cell. OnDropResult sets the fruit budget of a clear from the durability just
 * removed and the durability saved on the role.
 */
#include "game/inventory/gathering/MapItemNormalResource.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/gathering/FruitEx.h"
#include "game/inventory/role/RoleModule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/events/GatheringEvents.h"
#include "game/mapitems/factories/MapResourceFactory.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/staticdata/rows/MapResourceAdd.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "game/world/tips/SceneTipBase.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const ResourceKind<MapItemNormalResource> kKind(MapResourceType::Normal);

constexpr float kBlinkSeconds = 0.7f;
constexpr float kBlinkRate = 0.5f;
constexpr float kWaitingAlpha = 0.4f;
constexpr float kDropEffectHeight = 70;  // Map pixels.
constexpr float kDropSoundDelay = 0.1f;

// Promotes the first spare in the order of the tip list and stops there, since CurSelectResource
// holds a single resource.
void SelectNextSpare() {
  for (const auto& tip : SceneTipsManager::GetTipListByType(SceneTipType::PhyItem)) {
    const Ref<MapItemNormalResource> resource = tip->Binder().As<MapItemNormalResource>();
    if (!resource || resource->State() != MapItemState::Resource_Spare_Selected) continue;

    resource->SetState(MapItemState::Resource_Selected);
    return;
  }
}

}  // namespace

void MapItemNormalResource::Collect() {
  const Ref<MapItemMainPlayer> player = _sceneInfo->GetMainPlayer(/*needCreate=*/true, /*needShow=*/true);
  if (!player) return Debug::LogError("采集时没有主角！！！！");
  // Both checks come before the first state change, so a refused call leaves the resource selected
  // as it was.
  if (!CollectHelper::CheckPhy("清理")) return;

  // Leaving the selected state empties CurSelectResource, which SelectNextSpare can then fill with
  // a waiting spare.
  SetState(MapItemState::Wait_Collect);
  player->CollectItem(this);
  MapCommon::SetLastRemovePos(_msInfo->RowIndex(), _msInfo->ColIndex());
  SelectNextSpare();
}

void MapItemNormalResource::ResetCollectState() {
  _transactionOver = false;
  _collectAnimOver = false;
  IsCollecting = false;
  SetState(MapItemState::Idle);
}

void MapItemNormalResource::GetDropItem() {
  const Vec3 lift(0, kDropEffectHeight * MMapConst::VIEW_PIXEL_FACTOR, 0);
  GameManager::ShowEffectByMapPos("Effects/effects_circle/effects_circle", BottomPos() + lift);

  // The sound id is captured by value because the timer fires later, when this resource may be
  // gone.
  const Action playSound([sound = _mapResource->getDropSound()] { GameManager::PlaySoundByID(sound); });
  XTime::Instance()->AddTimer(kDropSoundDelay, /*ticks=*/1, playSound);
}

void MapItemNormalResource::SendInvalidBroadcast() const {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  // The broadcast carries no arguments, so listeners depend on these two fields being written
  // before it.
  uiData.ClearResourceSubType = SubType();
  uiData.ClearResourceTag = _data->SaveTag();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAP_CLEAR_RESOURCE);
}

bool MapItemNormalResource::SetState(MapItemState state) {
  // A bomb or a queue may still hold one that is fading away. Taken out of its fade, it would never be removed.
  if (State() == MapItemState::Disapear && Durability() < 1 && state != MapItemState::Invild) return false;
  if (!MapItemResource::SetState(state)) return false;
  // Without a sprite there is nothing to draw or select, but the state has changed, so the call
  // still reports success.
  if (!_msInfo) return true;

  if (state == MapItemState::Resource_Selected) {
    // Selecting a second resource just overwrites the handle. When the first one later leaves its
    // state, the ids differ and the new selection stays.
    CurSelectResource = this;
  } else if (CurSelectResource && CurSelectResource->UniqueID() == UniqueID()) {
    CurSelectResource.Reset();
  }

  ShowState();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_RESOURCE_STATE_CHANGE, 0, this);
  RefreshPhyUI();
  return true;
}

void MapItemNormalResource::ShowState() const {
  const MapItemState state = State();
  // A resource that is queued or fading takes no more touches, so it cannot be selected again
  // meanwhile.
  _msInfo->SetColliderEnable(state != MapItemState::Wait_Collect && state != MapItemState::Disapear);
  // The fade keeps the sprite's present colours, so no other tween is started on it.
  if (state == MapItemState::Disapear) return;

  if (state == MapItemState::Resource_Selected) {
    _msInfo->SetIsSelect(true);
    return SetBlink();
  }

  // Ends the endless blink of an earlier selection before the look of the new state is applied.
  _msInfo->SetResTweenEffect(EffectType::ClearColor, /*time=*/0, kBlinkRate, /*loop=*/1, /*start=*/1);
  if (state == MapItemState::Wait_Collect) {
    _msInfo->SetResTweenEffect(EffectType::Alpha, /*time=*/0, kWaitingAlpha, /*loop=*/1, /*start=*/1);
  } else {
    _msInfo->SetIsSelect(state == MapItemState::Resource_Spare_Selected);
  }
}

void MapItemNormalResource::SetBlink() const {
  _msInfo->SetResTweenEffect(EffectType::Color, kBlinkSeconds, kBlinkRate, /*loop=*/-1, /*start=*/1);
}

bool MapItemNormalResource::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::PhyItem) return MapItemResource::CheckTipShow(tipType);

  return State() == MapItemState::Resource_Selected || State() == MapItemState::Resource_Spare_Selected ||
         AssGuideShowTip();
}

bool MapItemNormalResource::AssGuideShowTip() const {
  // Only an idle resource qualifies, so the tip goes away once the character has been sent to it.
  return State() == MapItemState::Idle && IsPointedAt() && CanOperate();
}

bool MapItemNormalResource::IsPointedAt() const {
  return _msInfo && (_msInfo->Tag() == "Show" || _msInfo->Tag().starts_with('m'));
}

bool MapItemNormalResource::FogChangeNotify() const {
  return IsPointedAt() || (_msInfo && _msInfo->Tag().starts_with('c'));
}

void MapItemNormalResource::AfterImportData() {
  MapItemResource::AfterImportData();
  // Follows the base call because whether the tip shows depends on the state and sprite of the
  // imported item.
  RefreshPhyUI();
}

void MapItemNormalResource::setValid(bool valid) {
  const bool wasValid = Valid();
  // Held across the base call so that the row, column and tag stay readable whatever that call
  // does to _msInfo.
  const Ref<MSpriteInfo> sprite = _msInfo;
  MapItemResource::setValid(valid);
  // Only the change from valid to invalid goes on, so a repeated call neither broadcasts twice nor
  // adds a second next stage.
  if (valid || !wasValid) return;

  SendInvalidBroadcast();
  if (sprite && _mapResourceAddData && _mapResourceAddData->getNewID() > 0) AddNextStage(*sprite);
}

// The clearing transaction has saved its record already.
void MapItemNormalResource::AddNextStage(const MSpriteInfo& sprite) const {
  const auto type = static_cast<MSpriteType>(_mapResourceAddData->getNewType());
  // The new sprite takes the cell of the old one and the id in NextUID, which therefore has to be
  // set before the resource turns invalid.
  const Ref<MSpriteInfo> next = GameWorld::GetIns().AddSprite(type, _mapResourceAddData->getNewID(), sprite.RowIndex(),
                                                              sprite.ColIndex(), NextUID);
  if (!next) return;

  // The old tag is handed on, so a guide or mission that points at this cell by tag finds the next
  // stage too.
  if (type == MSpriteType::Building) _sceneInfo->AddMapBuilding(next, /*init=*/false, sprite.Tag());
  if (type == MSpriteType::MapRes) _sceneInfo->AddMapResource(next, sprite.Tag());
}

Ref<IMapItemEvent> MapItemNormalResource::_initEvent() {
  return MakeRef<MapItemEventNormalResource>(*this);
}

// A clear that has been paid for counts even when leaving the map cuts its animation short.
void MapItemNormalResource::OnDisPose() {
  _transactionOver = false;
  _collectAnimOver = false;
  MapItemResource::OnDisPose();
  // Only a running clear that takes everything left goes on: 10 left with 10 being cleared is
  // marked as gone, while 10 with 4 being cleared stays on the map.
  if (!Valid() || !IsCollecting || Durability() > LastCollectDur()) return;

  // Written straight to the data, past SetState, so no tween, tip or state event is started for an
  // item being disposed.
  _data->SetState(MapItemState::Invild);
  SendInvalidBroadcast();
}

// Durability that buys no fruit stays with the role, and raises the budget of later resources.
void MapItemNormalResource::OnDropResult(DropResult& result) {
  const Ref<Scene> scene = GameManager::GetSceneModule().CurSceneInfo()->SceneData();
  // The scene's factor is in thousandths, so 500 means that a point of durability is worth 0.5 of
  // fruit value.
  const float factor = static_cast<float>(scene->getDropFactor(0)) * 0.001f;
  const int cleared = LastCollectDur();
  const int savedUp = GameManager::GetRoleModule().Durability();

  // With a factor of 0.5, 10 cleared, 30 saved up and a FRUIT_PHY_MAX of 1.5, the budget is the
  // smaller of 15 and 20, so 15. The cap keeps large savings from being paid out in one clear.
  result.Prepare(
      std::min(FruitEx::FRUIT_PHY_MAX * static_cast<float>(cleared), factor * static_cast<float>(cleared + savedUp)));
  // Prepare has to come before this call and EndDrop after it, since the roll spends the budget
  // and records the value handed out.
  MapItemResource::OnDropResult(result);

  GameManager::AddDurability(cleared);
  // Turns fruit value back into durability: 12 handed out at a factor of 0.5 costs 24, so 30 saved
  // plus 10 cleared leaves 16. A factor of 0 gives no budget, and the test avoids dividing by it.
  GameManager::SubDurability(factor != 0 ? RoundToInt(result.EndDrop() / factor) : 0);
}

}  // namespace Tessel
