/*
 * Takes a box from closed to gone. RefreshState moves it between Idle and Resource_Selected; a
 * touch on a closed box reaches GetBoxReward, which calls CollectHelper and starts RewardAnim. The
 * fade needs both the end of that animation and the transaction's flag. When the Disapear state
 * has run out, the box becomes invalid and a broadcast tells of it. ResetBoxState leads back to
 * Idle instead.
 */
#include "game/mapitems/boxes/MapItemBoxResource.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundID.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemState.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/factories/MapResourceFactory.h"
#include "game/staticdata/MapResourceType.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {
namespace {

const ResourceKind<MapItemBoxResource> kKind(MapResourceType::Box);

constexpr float kFlashRate = 0.5f;
constexpr float kPulseSeconds = 0.1f;
constexpr float kPulseRate = 0.65f;

class MapItemEventBoxResource : public MapItemBaseEvent {
 public:
  using MapItemBaseEvent::MapItemBaseEvent;

 private:
  void OnTouch() override {
    const auto box = ItemAs<MapItemBoxResource>();
    if (!box->IsClosed()) return;

    Flash(kFlashRate);
    box->MsInfo()->SetResTweenEffect(EffectType::Scale, kPulseSeconds, kPulseRate, /*loop=*/2, /*start=*/1);
    GameManager::PlaySoundByEnum(SoundID::Click_treasure_chest);
    box->GetBoxReward();
  }
};

}  // namespace

Ref<IMapItemEvent> MapItemBoxResource::_initEvent() {
  return MakeRef<MapItemEventBoxResource>(*this);
}

// A box that is hidden, blocked or already opened keeps its state, so a character walking past
// cannot close it again.
void MapItemBoxResource::RefreshState() {
  if (!_msInfo || !_msInfo->Visible() || _msInfo->BeBlock() || !IsClosed()) return;

  // One character is enough. A box at row 7, column 3 is in reach from row 5, column 5, as both
  // differ by 2; from row 4 it is not.
  const bool isInReach = std::ranges::any_of(_sceneInfo->AllMainPlayer(), [this](const Ref<MapItemMainPlayer>& player) {
    const Ref<MSpriteInfo> figure = player->MsInfo();
    return figure && std::abs(figure->RowIndex() - _msInfo->RowIndex()) <= kReach &&
           std::abs(figure->ColIndex() - _msInfo->ColIndex()) <= kReach;
  });
  SetState(isInReach ? MapItemState::Resource_Selected : MapItemState::Idle);
}

void MapItemBoxResource::GetBoxReward() {
  // RewardAnim does not count as closed, so a second call ends here and pays nothing.
  if (!IsClosed()) return;

  CollectHelper::GetBoxReward(this);
  SetState(MapItemState::RewardAnim);
  _sceneInfo->AddToDisappearList(this);
}

void MapItemBoxResource::ResetBoxState() {
  _transactionOver = false;
  _boxAnimOver = false;
  SetState(MapItemState::Idle);
  _sceneInfo->RemoveFromDisappearList(this);
}

void MapItemBoxResource::onFrameUpdate(int64_t /*currentTime*/, int delta) {
  if (State() != MapItemState::RewardAnim && State() != MapItemState::Disapear) return;

  _stateTime -= delta;
  if (_stateTime > 0) return;
  if (State() == MapItemState::Disapear) return setValid(false);

  // While the box stays in RewardAnim its timer remains at or below zero, so this runs again each
  // frame until the transaction's flag is set.
  _boxAnimOver = true;
  if (_transactionOver) ShowDisapperAnim();
}

void MapItemBoxResource::setValid(bool valid) {
  const bool wasValid = Valid();
  MapItemResource::setValid(valid);
  // Only the step from valid to invalid broadcasts; repeating the call on an invalid box stays
  // silent.
  if (wasValid && !Valid()) SendInvalidBroadcast();
}

bool MapItemBoxResource::SetState(MapItemState state) {
  if (!MapItemResource::SetState(state)) return false;

  RefreshTip(SceneTipType::ResourceBox);
  return true;
}

bool MapItemBoxResource::CheckTipShow(SceneTipType tipType) {
  if (tipType == SceneTipType::ResourceBox) return State() == MapItemState::Resource_Selected;
  return MapItemResource::CheckTipShow(tipType);
}

// A box that was opened just before its scene is left still counts.
void MapItemBoxResource::OnDisPose() {
  _transactionOver = false;
  _boxAnimOver = false;
  MapItemResource::OnDisPose();
  if (!Valid() || !IsCollecting) return;

  // Goes straight to the record and past SetState, which would also refresh the tip.
  _data->SetState(MapItemState::Invild);
  SendInvalidBroadcast();
}

void MapItemBoxResource::SendInvalidBroadcast() const {
  // Set before the broadcast, so that its receivers can read which sub type is meant.
  GameManager::GetUIDataModule().ClearBoxSubType = SubType();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAP_OPEN_BOX);
}

}  // namespace Tessel
