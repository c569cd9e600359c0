// How the player grows, makes, builds and delivers.
#include "engine/base/Clock.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/missions/BuildingMissionInfo.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipType.h"
#include "tests/support/Player.h"

namespace support {
namespace {

using namespace Tessel;

// Bounds both the rounds of work for one item and how far `FreeCellNear` looks.
constexpr int kMostRounds = 30;
constexpr Vec2 kOutOfTheList{0, 220};
constexpr Vec3 kMiddleOfAField{0, 0.6f, 0};

// The index also names the recipe's widget in the panel, as `CropItem[2]`. A product that is not
// in the list throws, so callers need no check.
int IndexOfRecipe(const MapItemRecipeBuilding& building, int productId) {
  for (int i = 0; i < building.ViewRecipeCnt(); ++i) {
    if (building.GetRecipeByIndex(i)->ProductID() == productId) return i;
  }
  throw ScenarioFailure(Format("building {0} does not make {1}", building.ID(), productId));
}

// What the farm cannot make yet counts most.
std::pair<bool, int> EffortOf(const Ref<PlayerOrder>& order) {
  const auto isOutOfReach = [](const Ref<SuperItem>& entry) { return !entry->OK() && !entry->CanBuy(); };
  // Pairs compare by their first part, and false comes before true: an order at {false, 90} is
  // easier than one at {true, 5}.
  return {std::ranges::any_of(order->Materials(), isOutOfReach), order->LackNeedDiamond()};
}

// With room for the largest building of the market.
GridIndex FreeCellNear(GridIndex cell) {
  // Three cells to each side of the middle, so a square of 7 by 7 has to be free.
  constexpr int kRoom = 3;
  const auto isFree = [](GridIndex middle) {
    for (int row = -kRoom; row <= kRoom; ++row) {
      for (int col = -kRoom; col <= kRoom; ++col) {
        if (!GameWorld::GetIns().CanPlace(middle.Row + row, middle.Col + col)) return false;
      }
    }
    return true;
  };
  // Squares grow around the cell, from the cell itself at reach 0 to 25 cells at reach 2, so a
  // nearer square wins. Within one, the lowest row and then the lowest column is taken.
  for (int reach = 0; reach < kMostRounds; ++reach) {
    for (int row = cell.Row - reach; row <= cell.Row + reach; ++row) {
      for (int col = cell.Col - reach; col <= cell.Col + reach; ++col) {
        if (isFree({row, col})) return {row, col};
      }
    }
  }
  throw ScenarioFailure("the farm has no room left");
}

}  // namespace

// `count` is what should be in hand at the end, not what to add. The hint is asked anew each
// round, because the last source may be used up or may have yielded too little.
void Player::Obtain(int itemId, int count) {
  for (int round = 0; _game.Count(itemId) < count; ++round) {
    // The search of the magnifier that stands beside every missing material.
    if (round == kMostRounds || !GetWayMoudule::Get().FindWays(WayType::Item, /*sceneId=*/0, itemId))
      _game.Fail(Format("item {0} cannot be had", itemId));
    Pass(1);
    WorkAt(ReachPointedObject(), itemId, count - _game.Count(itemId));
  }
}

// Making one of them may use up another.
void Player::Obtain(const std::vector<Ref<SuperItem>>& goods) {
  // If making the second good eats some of the first, the first is short again, so the whole list
  // is gone through until a check finds none lacking.
  while (!std::ranges::all_of(goods, [](const auto& entry) { return entry->OK(); })) {
    for (const Ref<SuperItem>& entry : goods) Obtain(entry->ID(), entry->Cnt());
  }
}

// Resources, animals and ruins give what they give, whatever is wanted; `Obtain` counts afterwards
// and comes back for the rest.
void Player::WorkAt(const GameDriver::MapItem& source, int itemId, int wanted) {
  if (source.As<MapItemResource>()) return Clear(source);
  if (source.As<MapItemPlant>()) return Grow(itemId, wanted);
  if (const auto machine = source.As<MapItemProduceMachine>()) return Produce(machine, itemId, wanted);
  if (const auto animal = source.As<MapItemAnimal>()) return Tend(animal);
  if (const auto site = source.As<MapItemRepaireBuilding>()) return Repair(site);
  _game.Fail(Format("the player does not know how {0} yields {1}", source->ID(), itemId));
}

// Ends with every field empty.
void Player::Grow(int cropId, int wanted) {
  const auto fields = _game.CurrentScene().FindBuildingByType<MapItemPlant>();
  const auto harvest = [&] {
    WaitUntil([&] { return std::ranges::none_of(fields, [](const auto& field) { return field->IsGrowing(); }); },
              "crops");
    std::vector<GameDriver::MapItem> ripe;
    std::ranges::copy_if(fields, std::back_inserter(ripe), [](const auto& field) { return field->IsRipe(); });
    if (ripe.empty()) return false;

    TouchMapObject(ripe.front());
    Stroke(_game.Widget("SickleImg"), ripe);
    return true;
  };
  // Crops left from before are gathered first, of whatever kind, and that ends the round. If they
  // were not the wanted ones, `Obtain` returns here with the fields empty.
  if (harvest()) return;

  Open(fields.front(), UIPanel::SelectCrop);
  // Rounds up, since a field yields two: 5 wanted need (5 + 1) / 2 = 3 fields. With fewer fields
  // all are sown, and later rounds bring the rest.
  const int needed = std::min((wanted + kYieldOfAField - 1) / kYieldOfAField, Count(fields));
  Stroke(_game.Widget(Format("CropItem[{0}]", IndexOfRecipe(*fields.front(), cropId))),
         {fields.begin(), fields.begin() + needed});
  // This second call waits for what was just sown; false means that nothing came up ripe.
  if (!harvest()) _game.Fail(Format("crop {0} cannot be sown", cropId));
}

// One press and one release: the finger stays down from the tool over each field in turn, so a
// single stroke serves them all.
void Player::Stroke(Node& tool, const std::vector<GameDriver::MapItem>& fields) {
  LookBeforeDragging();
  _game.PressAt(_game.PlaceOf(tool));
  for (const auto& field : fields) _game.MoveFingerTo(_game.OnScreen(field->BottomPos() + kMiddleOfAField), 0.2);
  _game.Release();
  Settle();
}

void Player::Produce(const Ref<MapItemProduceMachine>& machine, int itemId, int wanted) {
  const int index = IndexOfRecipe(*machine, itemId);
  const Ref<RecipePlus> recipe = machine->GetRecipeByIndex(index);
  // Checked before materials are gathered, which could take long and be for nothing.
  if (recipe->UnlockLv() > GameManager::Level()) _game.Fail(Format("item {0} needs a higher level", itemId));

  // With 3 slots and 5 wanted, three runs are started now, and `Obtain` comes back for the rest.
  const int runs = std::min(wanted, machine->CurTotalSlotCnt());
  std::vector<Ref<SuperItem>> materials;
  // New entries carry the multiplied counts, so the recipe's own stay as they are: 2 of a material
  // for three runs become 6.
  for (const Ref<SuperItem>& entry : recipe->AllMaterial())
    materials.push_back(MakeRef<SuperItem>(entry->RewardType(), entry->ID(), entry->Cnt() * runs));
  // Must come before the panel opens, as gathering moves about the map and closes what is open.
  Obtain(materials);

  Open(machine, UIPanel::Produce);
  if (index >= MapItemProduceMachine::kRecipesPerPage) Touch("ProducePanel/RightArrow");
  for (int run = 0; run < runs; ++run) {
    const Vec2 from = _game.PlaceOf(_game.Widget(Format("ProductBar/ProduceItem[{0}]", index)));
    // The drag keeps the card's column and takes just its height from the box.
    _game.Drag(from, {from.x, _game.PlaceOf(_game.Widget("ProductBoxItem")).y});
    Pass(2);
  }
  // Without this, a drag that did not take would pass the wait below at once, since an idle
  // machine is not producing either.
  if (!machine->IsProducing()) _game.Fail(Format("the machine does not start on {0}", itemId));

  Settle();
  WaitUntil([&] { return !machine->IsProducing(); }, "the machine");
  // Each product takes a tap of its own; the number is read once, before the taps lower it.
  for (int left = machine->ProductCnt(); left > 0; --left) {
    TouchMapObject(machine);
    Settle();
  }
}

void Player::Tend(const Ref<MapItemAnimal>& animal) {
  // Feeding is needed just when nothing is ready and food has run out; otherwise the product is
  // waited for.
  if (animal->ProductCnt() == 0 && animal->State() == MapItemState::Animal_FoodLack) {
    for (const Ref<MapItemFunc>& home : _game.CurrentScene().FindBuildingByType(MapBuildingType::AnimalHome)) {
      // The home's `getDurability()` is matched with the animal's ID, which is how a home is
      // paired with its kind.
      if (home->MapBuildingData()->getDurability() != animal->ID()) continue;

      Open(home, UIPanel::AnimalHome);
      PlaceNear(_game.Widget("DragPart"), {home->MsInfo()->RowIndex(), home->MsInfo()->ColIndex()});
    }
  }

  WaitUntil([&] { return animal->ProductCnt() > 0; }, "the animal");
  // The bubble's place is read from the screen, so the animal has to be in view first.
  _game.LookAt(animal->MidPos());
  Photograph(Format("animal_{0}", animal->ID()));
  // If a neighbour's bubble lies on top, this round gathers that.
  TouchAt(_game.PlaceOf(*BubbleOf(*animal, SceneTipType::AnimalProduct).Find("Icon1")));
  Settle();
}

void Player::PlaceNear(Node& card, GridIndex cell) {
  // Found before the finger goes down, so a farm without room fails with no card in hand.
  const Vec2 spot = _game.PlaceOfCell(FreeCellNear(cell));
  const Vec2 from = _game.PlaceOf(card);
  LookBeforeDragging();
  _game.PressAt(from);
  // The card first leaves the list straight along one axis, and then heads for the cell.
  _game.MoveFingerTo(from + kOutOfTheList);
  _game.MoveFingerTo(spot);
  _game.Release();
  _game.WaitFor(UIPanel::BuildPlace);
  Touch("BuildPlacePanel/Menu5");
  Pass(1);

  // The next copy may be in hand by now.
  TapIfShown("BuildPlacePanel/Menu1");
  Settle();
}

void Player::Repair(const Ref<MapItemRepaireBuilding>& site) {
  if (!site->CanRepair()) _game.Fail(Format("building {0} needs a higher level", site->ID()));

  Obtain(site->CurBuildingMission()->AllMetarials());
  Open(site, UIPanel::RepaireBuilding);
  Photograph(Format("repair_{0}", site->ID()));
  Touch("RepaireBtn");
  // A finished repair shows in the ruin itself no longer being valid.
  WaitUntil([&] { return !site->Valid(); }, "the repair");
}

// The one that lacks the least.
void Player::DeliverAnOrder() {
  // The cast is null once the board stands. After a repair the board is looked up again below,
  // because the ruin found here is gone.
  if (const auto ruin = _game.MapObject("board").As<MapItemRepaireBuilding>()) Repair(ruin);

  OrderModule& orders = GameManager::GetOrderModule();
  const std::vector<Ref<PlayerOrder>> notes = orders.GetValidOrders();
  // The list stays in its own order, since the position of the pick in it names the widget to tap.
  // Of equals, the first is taken.
  const auto easiest = std::ranges::min_element(notes, {}, EffortOf);
  Obtain((*easiest)->Materials());
  WaitUntil([&] { return Clock::RealTime() > orders.DeliveryFinishTime(); }, "the pigeon");
  Open(_game.MapObject("board"), UIPanel::OrderBoard);
  Touch(Format("OrderPageItem[{0}]", static_cast<int>(easiest - notes.begin())));
  Touch("OrderBoardPanel/Delivery");
  Settle();
}

}  // namespace support
