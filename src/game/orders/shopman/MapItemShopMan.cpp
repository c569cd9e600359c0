/*
 * Sets up a travelling merchant's offers on the map, decides when his tip shows, and plays his
 * departure. OnInit sorts the recipes of his group into normal offers, a timed special one and a
 * closing award, which can be drawn once nothing else is selling. The departure runs through
 * ShopManReadyDispearAnim, ShopManDispearAnim and Disapear. SetState loads the countdown
 * disapeartime on entering each of them, and onFrameUpdate runs it down and starts the next step.
 */
#include "game/orders/shopman/MapItemShopMan.h"

#include <algorithm>

#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/events/TradeEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/orders/shopman/MapShopManInfo.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemShopMan> kKind{MapBuildingType::MapShopMan};

// The steps of leaving, in milliseconds.
constexpr int kFarewellTime = 4000;
// An upper limit: a walk that arrives sooner goes on to the fade at once.
constexpr int kLongestWalk = 5000;
constexpr int kFadeTime = 500;
// Cells along a diagonal.
constexpr int kNearestExit = 6;
constexpr int kFarthestExit = 12;

// A missing offer counts as not selling, so callers need not test for a merchant without a special
// one.
bool IsSelling(const Ref<MapShopManInfo>& offer) {
  return offer && offer->Status() == ShopManItemStatus::Selling;
}

bool CanExchange(const Ref<MapShopManInfo>& offer) {
  return offer && !offer->IsOver() && offer->RecipePlusInfo()->OK();
}

GridIndex EntryCell() {
  GameWorld& world = GameWorld::GetIns();
  Ref<MFuncPoint> entry = world.FindFuncPoint_Entry();
  // A map without an entry point is given one at 0, 0, so there is a cell to walk to.
  if (!entry) entry = world.MapData()->addFuncPoint(0, 0, MFuncType::EntryPoint);
  return {entry->RowIndex(), entry->ColIndex()};
}

}  // namespace

MapItemShopMan::MapItemShopMan(int id) : MapItemNpc(id) {
  _frameActive = true;
}

void MapItemShopMan::OnInitData() {
  MapItemNpc::OnInitData();
  _shopManData = _data.As<MapItemDataShopMan>();
}

Ref<IMapItemEvent> MapItemShopMan::_initEvent() {
  return MakeRef<MapItemEventShopMan>(*this);
}

void MapItemShopMan::OnInit() {
  MapItemNpc::OnInit();
  for (int index = 0; index < _shopManData->ItemCnt(); ++index) AddOffer(index);
  RefreshTipOn({GameEvents::EVENT_SHOPMANITEM_SELECTED}, SceneTipType::ShopMan);
}

void MapItemShopMan::AddOffer(int index) {
  // An index without a recipe is skipped. The other offers keep their own index, which may then
  // differ from their place in the list.
  const Ref<RecipePlus> recipe = RecipeEx::GetRecipeByGroupAndIndex(_shopManData->RecipeGroup, index);
  if (!recipe) return;

  const auto offer = MakeRef<MapShopManInfo>(index, recipe, _shopManData);
  // Tested first, so a recipe without materials is the award even if it takes time. Of the award
  // and the special offer only one each is kept, and a later recipe replaces an earlier one.
  if (recipe->AllMaterial().empty()) {
    _awardItem = offer;
  } else if (recipe->TotalTime() < 1) {
    _normalItemList.push_back(offer);
  } else {
    _specialItem = offer;
  }
}

void MapItemShopMan::AfterImportData() {
  MapItemNpc::AfterImportData();
  RefreshPaoPao();
  _msInfo->SetColliderEnable(true);
  // A departure is not resumed after loading: a merchant saved partway through it is removed
  // straight away.
  if (IsLeaving()) setValid(false);
}

void MapItemShopMan::OnFogStageChange(MSpriteState state) {
  MapItemNpc::OnFogStageChange(state);
  RefreshPaoPao();
}

void MapItemShopMan::InitShopItem() {
  // Only an offer that has not begun gets an end stamp; any other keeps the one it has. Starting
  // at 1000 with a total time of 600, it ends at 1600.
  const bool startsSpecial = _specialItem && _specialItem->Status() == ShopManItemStatus::None;
  if (startsSpecial) _specialItem->SetEndStamp(GameManager::ServerTime() + _specialItem->RecipePlusInfo()->TotalTime());

  _shopManData->InitShopItem();
  if (startsSpecial) MapItemHelper::ShopManInit(this);
}

bool MapItemShopMan::CanDraw() const {
  if (!_awardItem) return false;

  // The award has to be on offer itself, neither unstarted nor already taken.
  const ShopManItemStatus status = _awardItem->Status();
  if (status == ShopManItemStatus::SellOut || status == ShopManItemStatus::None) return false;
  return std::ranges::none_of(_normalItemList, IsSelling) && !IsSelling(_specialItem);
}

void MapItemShopMan::DrawAward() {
  // Needs an award offer, so CanDraw has to hold before this is called.
  const Ref<RecipePlus> recipe = _awardItem->RecipePlusInfo();
  const std::vector<Ref<SuperItem>>& awards = recipe->AllProduct();
  if (!awards.empty()) PopTaskManager::NewTask(PopTaskType::TaskReward, {.obj2 = awards});

  // From here on CanDraw is false, so the award can be taken only once.
  _awardItem->SetStatus(ShopManItemStatus::SellOut);
  RefreshPaoPao();
  MapItemHelper::ShopManDrawAward(this, awards, awards.empty() ? 0 : recipe->ID());
  BI::Instance().TraceEvent(BIEvent::kAlltrade, {{BIKey::kMapId, GameManager::CurSceneID()}});
}

bool MapItemShopMan::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::ShopMan) return MapItemNpc::CheckTipShow(tipType);
  if (!_msInfo || !_msInfo->Visible()) return false;

  return CanDraw() || std::ranges::any_of(_normalItemList, CanExchange) || CanExchange(_specialItem);
}

bool MapItemShopMan::SetState(MapItemState state) {
  // If the base class refuses the change, the countdown stays untouched.
  if (!MapItemNpc::SetState(state)) return false;

  if (state == MapItemState::ShopManReadyDispearAnim) disapeartime = kFarewellTime;
  if (state == MapItemState::ShopManDispearAnim) disapeartime = kLongestWalk;
  if (state == MapItemState::Disapear) disapeartime = kFadeTime;
  return true;
}

bool MapItemShopMan::IsLeaving() const {
  return State() == MapItemState::ShopManReadyDispearAnim || State() == MapItemState::ShopManDispearAnim ||
         State() == MapItemState::Disapear;
}

void MapItemShopMan::onFrameUpdate(int64_t currentTime, int delta) {
  MapItemNpc::onFrameUpdate(currentTime, delta);
  if (!IsLeaving()) return;

  // Counted in milliseconds: with frames of 50, the farewell of 4000 takes 80 of them.
  disapeartime -= delta;
  if (disapeartime > 0) return;

  if (State() == MapItemState::ShopManReadyDispearAnim) {
    Leave();
  } else if (State() == MapItemState::ShopManDispearAnim) {
    // The time limit ran out before the walk arrived.
    Disappear();
  } else {
    // Ends IsLeaving, so the countdown stops here.
    SetState(MapItemState::Idle);
    setValid(false);
    Debug::Log("地图商人消失");
  }
}

void MapItemShopMan::Leave() {
  const std::optional<GridIndex> exit = checkTargetPt();
  const GridIndex target = exit ? *exit : EntryCell();
  // Set before the walk starts. If the walk ended at once, setting it afterwards would undo the
  // state chosen by Disappear.
  SetState(MapItemState::ShopManDispearAnim);
  MoveToTarget(target.Row, target.Col, {this, &MapItemShopMan::Disappear});
}

std::optional<GridIndex> MapItemShopMan::checkTargetPt() const {
  const GameWorld& world = GameWorld::GetIns();
  // Row and column move together, first upwards and then downwards. From cell 20, 20 it tries 26,
  // 26 to 32, 32, then 14, 14 to 8, 8, and takes the first without fog or a tag. With none, Leave
  // falls back on the entry cell.
  for (const int direction : {1, -1}) {
    for (int distance = kNearestExit; distance <= kFarthestExit; ++distance) {
      const int row = _msInfo->RowIndex() + direction * distance;
      const int col = _msInfo->ColIndex() + direction * distance;
      if (!world.IsFog(row, col) && world.GetPointTag(row, col) == 0) return GridIndex{row, col};
    }
  }
  return std::nullopt;
}

void MapItemShopMan::Disappear() {
  Debug::Log("地图商人停止走路消失");
  // Reached on arrival or when the time limit runs out. In the second case he is still walking and
  // has to be stopped, or a later arrival could start the fade again.
  if (IsMoving()) ClearActions();

  // The effect takes seconds and the countdown milliseconds; both come from kFadeTime, so he is
  // removed as the fade ends.
  _msInfo->SetResTweenEffect(EffectType::Alpha, kFadeTime / 1000.0f, /*rate=*/0, /*loop=*/1, /*start=*/1);
  SetState(MapItemState::Disapear);
}

}  // namespace Tessel
