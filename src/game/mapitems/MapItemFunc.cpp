/*
 * Adds to the basic map item what a functional building needs: its static row, its market and
 * source data, and one timed task. Static data is looked up by the item's id, and the checks for
 * moving, selling and operating combine it with the player's level. The class plugs into the base
 * through overrides, so the base's life cycle also sets up the typed record, supplies the input
 * handler and stops the task on disposal.
 */
#include "game/mapitems/MapItemFunc.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/SimpleTaskManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapTask.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/sdk/analytics/BI.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Market.h"

namespace Tessel {
namespace {

// The Market view types whose buildings cannot be operated below their unlock level.
bool LocksByLevel(int viewType) {
  return viewType == 4 || viewType == 5;
}

}  // namespace

MapItemFunc::MapItemFunc(int id) : MapItemBase(id), _mapBuildingData(StaticDataFactory::findMapBuilding(id)) {}

MapBuildingType MapItemFunc::BuildingType() const {
  return static_cast<MapBuildingType>(_mapBuildingData ? _mapBuildingData->getFuncType() : 0);
}

MapBuildingType MapItemFunc::FuncType() const {
  return MapBuildingEx::GetRealFuncType(ID());
}

std::string MapItemFunc::Name() const {
  return _mapBuildingData ? Localization::Get(_mapBuildingData->getName()) : "???";
}

// Looked up on first use and then kept. An empty result is not remembered, so a building without a
// market row repeats the lookup at every call.
Ref<Market> MapItemFunc::MarketData() const {
  if (!_marketData) _marketData = MapBuildingEx::GetMarketByBuildingID(ID());
  return _marketData;
}

Ref<MapBuilding> MapItemFunc::SourceBuildingData() const {
  if (!_sourceBuildingData) _sourceBuildingData = MapBuildingEx::GetSourceBuildingByBuildingID(ID());
  return _sourceBuildingData;
}

int MapItemFunc::SourceBuildingID() const {
  return SourceBuildingData() ? SourceBuildingData()->getId() : 0;
}

int MapItemFunc::CurStage() const {
  return MapBuildingEx::GetCurStateByBuildingID(ID());
}

int MapItemFunc::TotalStage() const {
  return MapBuildingEx::GetTotalStateByBuildingID(ID());
}

bool MapItemFunc::CanMove() const {
  return _mapBuildingData && _mapBuildingData->getCanMove() == 1;
}

bool MapItemFunc::CanStorage() const {
  return _mapBuildingData && _mapBuildingData->getCanStorage() == 1;
}

bool MapItemFunc::CanRotate() const {
  return _mapBuildingData && _mapBuildingData->getCanRotate() == 1;
}

// Needs all three: a market row, its sell flag set to 1, and a player at or above the selling
// level.
bool MapItemFunc::CanSell() const {
  const Ref<Market> market = MarketData();
  return market && market->getCanSell() == 1 && GameManager::Level() >= market->getSellLv();
}

int MapItemFunc::SellPrice() const {
  return MarketData() ? MarketData()->getSellPrice() : 0;
}

// The row holds a list of levels and the first entry counts. Without a market row the result is 0,
// which blocks no one.
int MapItemFunc::MarketUnlockLevel() const {
  return MarketData() ? ElementOr(MarketData()->getUnlockLv(), 0) : 0;
}

// The market level is an extra gate before the tag's rules. With view type 4 and unlock level 10,
// a level 9 player is refused at once; at level 10 the base class still checks the mission or
// level in the tag.
bool MapItemFunc::CanOperate() const {
  const Ref<Market> market = MarketData();
  if (market && LocksByLevel(market->getViewType()) && GameManager::Level() < MarketUnlockLevel()) return false;
  return MapItemBase::CanOperate();
}

// The market level is reported first. Once it is met, the base class chooses between the tag's
// level and its mission.
void MapItemFunc::ShowForbiddenHint() {
  if (GameManager::Level() < MarketUnlockLevel()) return ShowLevelHint(MarketUnlockLevel());
  MapItemBase::ShowForbiddenHint();
}

void MapItemFunc::SetOriginPos(int row, int col) {
  _data->SetOriginPos(row, col);
}

void MapItemFunc::OnProductChange() {
  // The item sends itself as the data, so listeners can tell which building changed.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_PRODUCT_CNT_REFRESH, 0, this);
}

// Uses the Building type where the base uses MapRes, so a building and a plain item are saved
// under keys of different types.
std::string MapItemFunc::SaveKey() const {
  return MapItemDataBase::SaveKeyOf(MSpriteType::Building, UniqueID());
}

// A key left empty drops its value from the event, so callers with one figure or none can use the
// same method.
void MapItemFunc::traceLog(const std::string& bievent, const std::string& bikey1, int value1, const std::string& bikey2,
                           int value2, std::string_view /*source*/) {
  BiParams params = BI::ApplyBiDic();
  if (!bikey1.empty()) params[bikey1] = int64_t{value1};
  if (!bikey2.empty()) params[bikey2] = int64_t{value2};
  BI::Instance().TraceEvent(bievent, params);
}

void MapItemFunc::OnInitData() {
  // A typed reference to the same record, not a second one: changes through either are seen by
  // both.
  _buildingData = _data.As<MapItemDataBuilding>();
}

// Stops the pending task, so its callback does not run later on a disposed item.
void MapItemFunc::OnDisPose() {
  if (_mapTask) _mapTask->Dispose();
  _mapTask = nullptr;
}

Ref<IMapItemEvent> MapItemFunc::_initEvent() {
  return MakeRef<MapItemEventFunc>(*this);
}

// An item has one task at a time, so RunAfter and RunAt each cancel whatever was still waiting. A
// fresh object is made because the old one was handed to the task manager.
void MapItemFunc::ResetTask() {
  if (_mapTask) _mapTask->Dispose();
  _mapTask = MakeRef<MapTask>();
}

void MapItemFunc::RunAfter(int delay, Action callback) {
  ResetTask();
  // The count type, time and callback are all set before the task is added, so the manager never
  // holds a half-configured one.
  _mapTask->SetCountType(CountType::Delay);
  _mapTask->SetLeftTime(delay);
  _mapTask->SetCallback(std::move(callback));
  TesselGame::TaskManager().AddDataTask(_mapTask);
}

// Takes a point in time where RunAfter takes a span, and therefore sets the next stamp and leaves
// the count type at its default.
void MapItemFunc::RunAt(int64_t stamp, Action callback) {
  ResetTask();
  _mapTask->SetNextStamp(stamp);
  _mapTask->SetCallback(std::move(callback));
  TesselGame::TaskManager().AddDataTask(_mapTask);
}

}  // namespace Tessel
