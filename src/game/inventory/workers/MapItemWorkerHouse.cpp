/*
 * Makes a residence add its workers to the worker module while it is on the map. The data import
 * and the first appearance in the scene both move the workers in, and `_hasWorkers` keeps the
 * second call from counting them twice. Selling and the house tip have conditions of their own
 * here.
 */
#include "game/inventory/workers/MapItemWorkerHouse.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/mapitems/events/GatheringEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemWorkerHouse> kKind{MapBuildingType::Residence};

WorkerModule& Workers() {
  return *FindModule<WorkerModule>(GameModule::Worker);
}

}  // namespace

int MapItemWorkerHouse::WorkerCnt() const {
  return _mapBuildingData->getWorkerCnt();
}

bool MapItemWorkerHouse::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::HouseTip) return MapItemBuilding::CheckTipShow(tipType);

  const auto& clicked = GameManager::GetUIDataModule().CurClickBuildingInfo;
  return clicked && clicked->UniqueID() == UniqueID();
}

bool MapItemWorkerHouse::CanSell() const {
  // The worker check first lets overdue temporary workers leave, so merely asking can change the
  // counts.
  return Workers().CheckRemainCount(WorkerCnt()) && MapItemBuilding::CanSell();
}

void MapItemWorkerHouse::AfterImportData() {
  MapItemBuilding::AfterImportData();
  MoveWorkersIn();
}

Ref<IMapItemEvent> MapItemWorkerHouse::_initEvent() {
  return MakeRef<MapItemEventWorkerHouse>(*this);
}

void MapItemWorkerHouse::OnDisPose() {
  // A house disposed of before its workers moved in takes none away.
  if (std::exchange(_hasWorkers, false)) Workers().DestoryWorker(WorkerCnt());
  MapItemBuilding::OnDisPose();
}

void MapItemWorkerHouse::MoveWorkersIn() {
  if (!std::exchange(_hasWorkers, true)) Workers().AddWorker(WorkerCnt());
}

}  // namespace Tessel
