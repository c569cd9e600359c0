/*
 * Turns the states of the ship-order cycle into flights, sounds, a building look and bubbles on
 * the map. The cycle itself lives in ShipOrderModule; what is kept here is the flight started last
 * and the time it has left. AfterImportData chooses the look for the state found on loading, while
 * ShowChangeTo plays the passage into a new one. The frame update counts a flight down and hides
 * the ship once it has departed.
 */
#include "game/orders/ship/MapItemShip.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/events/TradeEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/mapitems/nodes/FlyNode.h"

namespace Tessel {
namespace {

using FlyState = FlyNode::FlyState;

const BuildingKind<MapItemShip> kKind{MapBuildingType::Ship};

constexpr int kArriveSound = 10077;
constexpr int kLeaveSound = 10078;

ShipOrderModule& Cycle() {
  return GameManager::GetShipOrderModule();
}

void SetFlyState(const Ref<MSpriteInfo>& sprite, FlyState state) {
  if (sprite) sprite->SetFeiTingState(static_cast<int>(state));
}

}  // namespace

MapItemShip::MapItemShip(int id) : MapItemBuilding(id) {
  _frameActive = true;
}

void MapItemShip::OnInit() {
  MapItemBuilding::OnInit();
  RefreshCommitUI();
}

Ref<IMapItemEvent> MapItemShip::_initEvent() {
  return MakeRef<MapItemEventShip>(*this);
}

void MapItemShip::OnFirstAddToScene() {
  Cycle().SetShipOrderActive();
  RefreshCommitUI();
}

void MapItemShip::AfterImportData() {
  MapItemBuilding::AfterImportData();
  // Comes before the state is read below, so that the look is chosen from a cycle that has been
  // started.
  Cycle().SetShipOrderActive();
  RefreshRewardUI();
  RefreshCommitUI();

  const ShipState state = Cycle().State();
  if (state == ShipState::None) return;

  // In these two states the ship is away, so it is hidden. In the others it is at the dock, or
  // flies in first if the cycle asks for that.
  if (state == ShipState::Ship_Wait_Order || state == ShipState::Ship_Wait_Claim) {
    ShowShipIdleNoFeiTing();
  } else if (Cycle().PlayShipCome()) {
    ShowShipCome();
  } else {
    ShowShipIdle();
  }
  ShowShipState(state);
}

void MapItemShip::onFrameUpdate(int64_t currentTime, int delta) {
  MapItemBuilding::onFrameUpdate(currentTime, delta);
  // Once the time has run out this test stops further countdown, so the end of a flight is handled
  // a single time.
  if (_animTimeLeft < 1) return;

  _animTimeLeft -= delta;
  // Only a departure needs a closing step. After an arrival the ship simply stays visible.
  if (_animTimeLeft <= 0 && _animType == Flight::Leaving) OnShipLeave();
}

int MapItemShip::LeftTime() const {
  return Cycle().LeftTime();
}

int MapItemShip::DiamondSpeedCnt() const {
  return Cycle().DiamondSpeedCnt();
}

bool MapItemShip::CheckTipShow(SceneTipType tipType) {
  if (tipType == SceneTipType::BuildingOrder) return Cycle().CanCommit();
  if (tipType == SceneTipType::ShipReward) return Cycle().State() == ShipState::Ship_Wait_Claim;
  return MapItemBuilding::CheckTipShow(tipType);
}

void MapItemShip::ShowChangeTo(ShipState state) {
  if (state == ShipState::Ship_Wait_Fill) ShowShipCome();
  if (state == ShipState::Ship_Wait_Order) ShowShipIdleNoFeiTing();
  if (state == ShipState::Ship_Wait_Claim) ShowShipLeave();
  ShowShipState(state);
  RefreshRewardUI();
  RefreshCommitUI();
}

void MapItemShip::ShowShipState(ShipState state) {
  if (_msInfo)
    _msInfo->SetBuildingState(state == ShipState::Ship_Wait_Claim ? BuildingLook::kCoolDown : BuildingLook::kIdle,
                              /*force=*/false);
}

void MapItemShip::ShowShipIdle() {
  // An arrival already shows the ship, and resetting the state here would cut its flight short.
  if (_animType == Flight::Arriving) return;

  SetFlyState(_msInfo, FlyState::Show);
  _animType = Flight::None;
  RefreshCommitUI();
}

void MapItemShip::ShowShipIdleNoFeiTing() {
  // A departing ship is left alone, since OnShipLeave hides it when the flight is over. Hiding it
  // now would make it vanish in mid-air.
  if (_animType == Flight::Leaving) return;

  SetFlyState(_msInfo, FlyState::Hide);
  _animType = Flight::None;
}

void MapItemShip::ShowShipLeave() {
  GameManager::PlaySoundByID(kLeaveSound);
  StartFlight(Flight::Leaving);
}

void MapItemShip::ShowShipCome() {
  GameManager::PlaySoundByID(kArriveSound);
  StartFlight(Flight::Arriving);
}

void MapItemShip::StartFlight(Flight flight) {
  if (!_msInfo) return;

  const bool isLeaving = flight == Flight::Leaving;
  const float seconds = _msInfo->GetFeiTingAniTime(isLeaving ? 0 : 1);
  // A negative length means that there is no flight to play; the sprite and the remembered flight
  // then stay as they are.
  if (seconds < 0) return;

  // The sprite is made visible before the flight is set, because an arriving ship may have been
  // hidden until now.
  SetFlyState(_msInfo, FlyState::Show);
  SetFlyState(_msInfo, isLeaving ? FlyState::FlyAway : FlyState::FlyBack);
  // Seconds become whole milliseconds to match the frame delta: 1.5 gives 1500.
  _animTimeLeft = FloorToInt(seconds * 1000);
  _animType = flight;
}

void MapItemShip::OnShipLeave() {
  SetFlyState(_msInfo, FlyState::Hide);
}

}  // namespace Tessel
