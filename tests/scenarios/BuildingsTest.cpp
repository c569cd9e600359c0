/*
 * Plays scenes about placing, moving, repairing, bombing and looting what stands on a map, through
 * the same touches a player makes. A shared fixture starts the game from a fixed save and offers
 * helpers that put a building down, pick it up by a long press and press the buttons of the
 * placing panel. Many tests log in again before they check, so that what they read has been
 * through the save and not only through the running scene. Simulated time moves only when a test
 * lets it run or skips it, so the waits are part of what is tested.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>
#include <optional>
#include <tuple>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/RectTransform.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/input/MapPicking.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipBase.h"
#include "game/world/tips/SceneTipsManager.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

constexpr int kWood = 201001;
constexpr int kEgg = 201031;
constexpr int kPlank = 201071;
constexpr int kBlossom = 200106;
constexpr int kFarmhouse = 202001;
constexpr int kScaffolding = 202151;
constexpr int kBarn = 202014;
constexpr int kGrainFeeder = 202023;
constexpr int kBomb = 202028;
constexpr int kChest = 202031;
constexpr int kGoldenChest = 202033;
constexpr int kHen = 203101;
constexpr int kFence = 270301;
constexpr int kTulips = 270305;
// Seconds a finger rests on a building before it can be carried. A hold of 0.35 seconds, as the
// move test makes, only brings up the progress arrow and still ends as a tap.
constexpr double kLongPress = 0.8;

// The expectations below are worked out from these numbers: level 4 is one short of the kitchen's
// 5, the 500 gold becomes 503 after a sale, the ten wood all go into the first repair stage, and
// the two bombs are both used up in one test. The gift is one bed of tulips, 270305.
constexpr char kBuilder[] = R"({
  "role": {"role_data": {"level": 4, "gold": 500, "diamond": 200, "phy": 20}},
  "gift_bag": {"gift_bag_data": {"gift": [{"t": 3, "i": 3, "c": 270305}]}},
  "bag": {"201001": {"n": 10}, "201003": {"n": 6}, "201071": {"n": 1}, "202028": {"n": 2}}
})";

// The place in the drawing order of the foremost picture of a map object, as the camera sorts them.
std::tuple<int, int> FrontOf(const Node& drawing) {
  // Tuples compare by their first member first, so the sorting layer decides and the order counts
  // only within a layer: (2, -5) is in front of (1, 900). A drawing without renderers yields this
  // starting value.
  std::tuple<int, int> front(-1, std::numeric_limits<int>::min());
  for (const Handle<Renderer>& renderer : drawing.GetComponentsInChildren<Renderer>()) {
    front = std::max(front, std::tuple(renderer->GetSortingLayer().Rank(), renderer->SortingOrder()));
  }
  return front;
}

Vec3 MiddleOf(const Node& drawing) {
  // The box starts as the first renderer's own bounds, since one that started empty at the origin
  // would pull the middle towards it. The drawing must therefore have at least one renderer.
  Bounds box = drawing.GetComponentInChildren<Renderer>()->WorldBounds();
  for (const Handle<Renderer>& renderer : drawing.GetComponentsInChildren<Renderer>()) {
    box.Include(renderer->WorldBounds().min);
    box.Include(renderer->WorldBounds().max);
  }
  return box.Center();
}

class Buildings : public support::Scenario {
 protected:
  void SetUp() override { game.Start(support::Save::AfterTutorial, kBuilder); }

  // Puts a building on the map without the market or the placing panel. The sprite comes first,
  // because the scene makes its item from it; the second that runs at the end lets the item settle
  // before a test touches it.
  Ref<MapItemFunc> Place(int buildingId, GridIndex cell) {
    Ref<MapItemFunc> building = game.CurrentScene().AddMapBuilding(
        GameWorld::GetIns().AddSprite(MSpriteType::Building, buildingId, cell.Row, cell.Col));
    MapItemHelper::MarketPlace(0, 0, building);
    building->FirstAddToScene();
    game.RunFor(1);
    return building;
  }

  // Reads the label on the screen, not the player's account, which is what the test of flying
  // coins has to compare. The spaces that group the digits are taken out, so "1 500" is read as
  // 1500.
  int ShownGold() { return ParseInt(Replace(game.TextOf("GoldTxt"), " ", "")); }

  // Null when no such building stands on the map, which tests rely on to show that one has gone.
  Ref<MapItemBase> Find(int buildingId) { return game.CurrentScene().FindItemById(buildingId, MSpriteType::Building); }

  static GridIndex CellOf(const Ref<MapItemBase>& item) {
    return {item->MsInfo()->RowIndex(), item->MsInfo()->ColIndex()};
  }

  // Picks the building up, and carries it that many cells.
  void Carry(const Ref<MapItemBase>& building, GridIndex by = {}) {
    // With no distance given, the finger lifts where it pressed: the building is then only picked
    // up, to be turned, stored or sold.
    const Vec2 from = game.PlaceOfMapObject(building);
    game.PressAt(from);
    game.RunFor(kLongPress);
    // The grid is drawn slantwise: a column further is 0.32 right and 0.16 up, a row further 0.32
    // left and 0.16 up. For {-8, 4} that makes 0.32 * 12 = 3.84 right and 0.16 * -4 = 0.64 down.
    const Vec3 way(0.32f * static_cast<float>(by.Col - by.Row), 0.16f * static_cast<float>(by.Col + by.Row), 0);
    // Taking away the origin's place on the screen leaves a pure distance in pixels, whatever the
    // camera looks at.
    game.MoveFingerTo(from + game.OnScreen(way) - game.OnScreen({}));
    game.Release();
    game.WaitFor(UIPanel::BuildPlace);
  }

  // Of the panel's buttons, Menu1 cancels, Menu2 asks whether to sell, Menu3 stores, Menu4 turns
  // and Menu5 places. Tests that must see what happens right after a touch tap the button
  // themselves, since this waits 1.5 seconds.
  void Press(const std::string& menu) {
    game.Tap("BuildPlacePanel/" + menu);
    game.RunFor(1.5);
  }

  void Look(const std::string& name) {
    game.RunFor(0.8);
    game.Screenshot("building_" + name);
  }

  // Sums what is left in the resources, not how many there are, so that a bomb's power shows up as
  // a difference even where it clears a target only in part.
  int ResourcesLeft() {
    int left = 0;
    for (int subType = 1; subType <= 3; ++subType) {
      for (const auto& resource : game.CurrentScene().FindResourceByTypeAndSubType(1001, subType))
        left += resource->Durability();
    }
    return left;
  }
};

TEST_F(Buildings, TheFarmhouseIsRepairedInTwoStagesWithBoughtMaterials) {
  game.MapObject("farmhouse").As<MapItemRepaireBuilding>()->SetIndex(-3);
  game.LookAt(game.MapObject("farmhouse")->TopPos());
  const auto tip = SceneTipsManager::FindSceneTip(SceneTipType::BuildingTip, game.MapObject("farmhouse")->UniqueID());
  game.Tap(*tip->TipUI()->GetNode().Find("BackImg"));
  game.Tap("RepaireBtn");
  game.RunUntil([&] { return Find(kScaffolding) != nullptr; });

  // The first stage has to survive a new session, with its wood spent and the second stage next.
  game.LogInAgain();
  EXPECT_EQ(game.Count(kWood), 0);
  game.TapMapObject("farmhouse");
  EXPECT_EQ(game.TextOf("StageLbl"), "Stage  2/2");
  Look("repair");
  game.Tap("RepaireBtn");
  // The materials are short, so the first tap on the repair button brings up a box that sells
  // them. Only the second tap, after the purchase, repairs.
  game.Tap("MessageBoxPanel/IconBtn");
  game.RunFor(1);
  game.Tap("RepaireBtn");

  // Before the animation has swapped the building.
  game.TravelTo(2);
  game.TravelTo(1);
  // Leaving the island cuts the animation short, yet the finished building must stand there on
  // return and after a login, with no scaffolding left beside it.
  EXPECT_EQ(game.MapObject("farmhouse")->ID(), kFarmhouse);
  game.LogInAgain();
  EXPECT_EQ(game.MapObject("farmhouse")->ID(), kFarmhouse);
  EXPECT_FALSE(Find(kScaffolding));
  EXPECT_EQ(game.Count(kPlank), 0);
  EXPECT_LT(game.Count(kDiamondId), 200);
}

// A repair box shows the stage that stands on the map under the stage's name, so each stage has a name of its own:
// under the finished building's name, the box showed the boarded-up lighthouse as the lighthouse.
TEST_F(Buildings, EveryStageOfARepairIsCalledWhatItShows) {
  for (const Ref<MapBuilding>& row : StaticDataManager::getSheetDatas<MapBuilding>()) {
    if (!MapBuildingEx::IsUnCompleteBuilding(MapBuildingEx::GetRealFuncType(row->getId()))) continue;

    // The list of stages ends with the finished building, so each unfinished stage is compared
    // with what it becomes.
    const int finished = MapBuildingEx::GetSourceBuildingByBuildingID(row->getId())->getStageIDs().back();
    EXPECT_NE(MapBuildingEx::GetBuildingName(row->getId()), MapBuildingEx::GetBuildingName(finished))
        << "building " << row->getId() << ", repaired into " << finished;
  }
}

// The dairy kitchen is mended from level 5 on, and a player of level 4 who taps its ruin is told so.
TEST_F(Buildings, ARuinBeyondThePlayersLevelSaysWhichLevelMendsIt) {
  game.TapMapObjectAsAPerson(game.MapObject("kitchen"));
  // Together with the wait in Look, the hint is read 1.1 seconds after the tap and has to be still
  // on show by then.
  game.RunFor(0.3);
  Look("ruin_locked");
  EXPECT_EQ(game.TextOf("CommonHintItem/Text"), "Unlocks at level 5");
  EXPECT_FALSE(game.IsOpen(UIPanel::RepaireBuilding));
}

// A building bought and let go over another is drawn over it while it is placed, and a short drag from its middle
// takes it along: a new one comes with its front corner under the finger, as when it left the market.
TEST_F(Buildings, ABarnLetGoOverTheWorkshopIsSeenAndTakenAlongByAShortDrag) {
  const Ref<MapItemBase> workshop = game.MapObject("workshop");
  game.LookAt(workshop->MidPos());
  GameManager::GetUIDataModule().JumpMarketID = kBarn;
  game.Tap("ShopBtn");
  game.WaitFor(UIPanel::Market);
  game.RunFor(1.5);
  // The point to grab is put together from two widgets: the arrow gives the column of the barn's
  // card, and the card's drag part the height.
  const Vec2 card(game.PlaceOf(game.Widget("ItemGrid/Arrow")).x, game.PlaceOf(game.Widget("MarketItem/DragPart")).y);
  game.DragAsAPerson({card, card + Vec2(0, 220), game.OnScreen(workshop->MidPos())});
  game.WaitFor(UIPanel::BuildPlace);
  Look("barn_on_workshop");

  const Ref<MSpriteInfo> barn = MapMoudle::Get().EdittingSprite();
  ASSERT_TRUE(barn);
  const Node& drawing = *barn->Display().GetNode();
  EXPECT_GT(FrontOf(drawing), FrontOf(*workshop->MsInfo()->Display().GetNode())) << "drawn behind the workshop";
  EXPECT_FALSE(MapMoudle::Get().BuildingPlantState()) << "let go over the workshop";

  const MEditorObject& editor = *GameWorld::GetIns().EdObj();
  for (const Vec2 by : {Vec2(30, 0), Vec2(0, -30)}) {
    // Measured anew in each round, because the drag before has moved the barn.
    const Vec2 middle = game.OnScreen(MiddleOf(drawing));
    game.PressAt(middle);
    // Much shorter than a long press: a building that is already being placed has to follow at
    // once.
    game.RunFor(0.1);
    EXPECT_EQ(MapPicking::SpriteOf(MapPicking::RayCastAllObject()), barn) << "the touch goes past it";
    const GridIndex before = MapHelper::CurMapData()->getGridIndex(editor.X(), editor.Y());
    game.MoveFingerTo(middle + by, 0.3);
    game.Release();
    game.RunFor(0.5);
    const GridIndex after = MapHelper::CurMapData()->getGridIndex(editor.X(), editor.Y());
    EXPECT_NE(after, before) << "a drag by " << by.x << ", " << by.y << " left it where it was";
    // The grid is looked up in map pixels, so the finger's place in the world is scaled by
    // UNIT_PIXELS first. The cell under the finger must be the barn's own cell, which shows that
    // the barn jumped its corner to the finger and did not keep its distance from the middle.
    const Vec2 finger =
        Vec2(Camera::Main()->ScreenToWorldPoint(middle + by)) * static_cast<float>(MMapConst::UNIT_PIXELS);
    EXPECT_EQ(after, MapHelper::CurMapData()->getGridIndex(finger.x, finger.y)) << "its front corner is not there";
  }
  Look("barn_dragged");
}

TEST_F(Buildings, AMoveIsKeptOnlyWhenItIsConfirmedOnFreeGround) {
  game.PressAt(game.PlaceOfMapObject(game.MapObject("press")));
  // Long enough for the arrow, too short to pick the press up, so letting go opens its panel,
  // which is closed again before the real move.
  game.RunFor(0.35);
  EXPECT_TRUE(game.IsOpen(UIPanel::ArrowProgress));
  game.Screenshot("building_arrow");
  game.Release();
  game.RunFor(1);
  game.Tap("ConvertPanel/CloseBtn");
  game.RunFor(1);

  // From (36, 56) this leads to (37, 68), onto the workshop. Placing is refused and the panel
  // stays open; cancelling brings the press back to (36, 56).
  Carry(game.MapObject("press"), {1, 12});
  Press("Menu5");
  EXPECT_TRUE(game.IsOpen(UIPanel::BuildPlace)) << "the workshop stands there";
  game.Screenshot("building_blocked");
  Press("Menu1");
  EXPECT_EQ(CellOf(game.MapObject("press")), GridIndex(36, 56));

  Carry(game.MapObject("press"), {-8, 4});
  Press("Menu5");
  const GridIndex cell = CellOf(game.MapObject("press"));
  EXPECT_LT(cell.Row, 30);
  game.LogInAgain();
  EXPECT_EQ(CellOf(game.MapObject("press")), cell);
  const Ref<MapItemBase> press = game.MapObject("press");
  EXPECT_EQ(GridIndex(press->OrginalRowIndex(), press->OrginalColIndex()), cell) << "where it was put last";
  // Both ends of the move are checked: the ground next to the old corner (36, 56) is free again,
  // and the new cell is taken.
  EXPECT_TRUE(GameWorld::GetIns().CanPlace(37, 57));
  EXPECT_FALSE(GameWorld::GetIns().CanPlace(cell.Row, cell.Col));
}

TEST_F(Buildings, OneThatIsCarriedWhenTheSessionEndsCanBeMovedInTheNext) {
  // No button is pressed after this, so the session ends with the press still in the air. The next
  // one must show it at its old cell, with a drawing, and let it be carried again.
  Carry(game.MapObject("press"), {-8, 4});
  game.LogInAgain();
  const Ref<MapItemBase> press = game.MapObject("press");
  EXPECT_EQ(CellOf(press), GridIndex(36, 56));
  EXPECT_TRUE(MapHelper::GetSpriteInfoById(press->UniqueID())->Display());

  Carry(press, {-8, 4});
  Press("Menu5");
  EXPECT_LT(CellOf(press).Row, 30);
}

TEST_F(Buildings, DecorationsAreTurnedStoredAndSold) {
  Carry(Place(kFence, {28, 60}));
  Press("Menu4");
  Look("turned");
  Press("Menu5");
  game.LogInAgain();
  // One turn moves the property index from its first value to 1, and the size in columns has to
  // follow it after the login.
  EXPECT_EQ(Find(kFence)->MsInfo()->PropertyIndex(), 1);
  EXPECT_EQ(Find(kFence)->ColSize(), 2);

  Carry(Find(kFence));
  Press("Menu3");
  Carry(Place(kTulips, {28, 64}));
  Press("Menu2");
  Look("sell");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(2);
  EXPECT_TRUE(GameWorld::GetIns().CanPlace(28, 64));

  game.LogInAgain();
  EXPECT_FALSE(Find(kFence));
  EXPECT_FALSE(Find(kTulips));
  EXPECT_EQ(game.Count(kFence), 1);
  // The 500 gold of the save and 3 for the tulips. The fence was stored, not sold, so it is
  // counted in the bag instead.
  EXPECT_EQ(game.Count(kGoldId), 503);
}

TEST_F(Buildings, AGiftLeavesItsBoxOnlyWhenItIsPutDown) {
  game.LookAt(game.MapObject("press")->BottomPos() + Vec3(3.2f, -1, 0));
  UICollection::GetIns().OpenUI(UIPanel::GiftBag, /*anim=*/false);
  game.Tap("GiftBagPanel/PlaceBtn");
  // Cancelling must leave the gift in its box, or the second tap on the place button would find
  // nothing to place.
  Press("Menu1");
  game.Tap("GiftBagPanel/PlaceBtn");
  Press("Menu5");

  game.LogInAgain();
  EXPECT_EQ(game.CurrentScene().GetBuildingCntById(kTulips), 1);
  UICollection::GetIns().OpenUI(UIPanel::GiftBag, /*anim=*/false);
  game.Widget("GiftBagPanel");
  EXPECT_FALSE(game.IsShown("GiftBagPanel/PlaceBtn"));
}

TEST_F(Buildings, ADraggedBombClearsItsPowerEvenWhenTheIslandIsLeft) {
  constexpr int kPower = 60;
  const int before = ResourcesLeft();
  // Stops with the bomb held over the cell and the placing panel open, so that the test can look
  // at the panel before anything is confirmed.
  const auto carryBomb = [&] {
    const Vec2 spot = game.PlaceOfCell({74, 50});
    game.Drag(game.PlaceOf(game.Widget("Boomicon")), spot, 1);
    Look("bomb");
  };
  const auto dropBomb = [&] {
    carryBomb();
    game.Tap("BuildPlacePanel/Menu5");
  };

  // Its bar has only the two buttons, and says what they do.
  carryBomb();
  const Rect bar = game.Widget("BuildPlacePanel/MenuGrid").GetRectTransform()->WorldRect();
  for (const auto& [caption, text] : {std::pair{"Menu1/CancelTxt", "Cancel"}, {"Menu5/PlaceTxt", "Place"}}) {
    EXPECT_EQ(game.TextOf(Format("BuildPlacePanel/{0}", caption)), text);
    const Rect place = game.Widget(Format("BuildPlacePanel/{0}", caption)).GetRectTransform()->WorldRect();
    // The intersection equals the caption's own rectangle only when the caption lies wholly within
    // the bar.
    EXPECT_EQ(bar.Intersection(place), place) << caption << " lies off the bar";
  }
  EXPECT_FALSE(game.IsShown("BuildPlacePanel/SellTxt"));
  game.Tap("BuildPlacePanel/Menu5");
  Look("fuse");
  // With the 0.8 seconds in Look, the picture is taken 3.2 seconds after the tap, and the count
  // follows 4 seconds later, once the blast is over.
  game.RunFor(2.4);
  game.Screenshot("building_blast");
  game.RunFor(4);
  EXPECT_EQ(ResourcesLeft(), before - kPower);

  dropBomb();
  // One second is well before the blast, so the island is left while the fuse burns. The bomb must
  // still take its 60, which makes 120 for the two.
  game.RunFor(1);
  game.TravelTo(2);
  game.TravelTo(1);
  game.LogInAgain();
  EXPECT_EQ(ResourcesLeft(), before - 2 * kPower);
  EXPECT_EQ(game.Count(kBomb), 0);
  EXPECT_FALSE(GameManager::GetUIDataModule().DragBomb);
}

// A bomb whose power is spent exactly within a ring still lists the next target of that ring, with nothing to clear:
// the blast takes from every other target what it listed and leaves that one whole and gatherable, without a word.
TEST_F(Buildings, ABombSpentExactlyLeavesTheTargetAfterItWhole) {
  constexpr int kPower = 60;
  std::optional<GridIndex> spot;
  BombTargets targets;
  // Both loops stop as soon as a spot is found, so targets still holds the list of that very spot
  // when they end. GetBombIds takes the column first, while GridIndex takes the row first.
  for (int row = 40; row <= 80 && !spot; ++row) {
    for (int col = 30; col <= 70 && !spot; ++col) {
      if (MapCommon::IsFogAtPoint(row, col)) continue;
      targets = MapMoudle::Get().GetBombIds({col, row}, kPower);
      // A last entry of 0 is the case wanted: if targets took 20 and 40 of the 60, for example,
      // the next in the ring would be listed with nothing left for it.
      if (!targets.empty() && targets.back().second == 0) spot = GridIndex{row, col};
    }
  }
  ASSERT_TRUE(spot) << "No cell near the farm spends the bomb's power exactly";
  std::vector<std::pair<Ref<MapItemResource>, int>> expected;
  for (const auto& [spriteId, cleared] : targets) {
    const auto resource = game.CurrentScene().FindItemByUniqueID(spriteId, MSpriteType::MapRes).As<MapItemResource>();
    ASSERT_TRUE(resource);
    // Worked out before the blast, while the durabilities are still untouched.
    expected.emplace_back(resource, resource->Durability() - cleared);
  }

  game.Drag(game.PlaceOf(game.Widget("Boomicon")), game.PlaceOfCell(*spot), 1);
  game.RunFor(0.8);
  game.Tap("BuildPlacePanel/Menu5");
  game.RunFor(6.4);

  for (const auto& [resource, left] : expected) EXPECT_EQ(resource->Durability(), left) << resource->ID();
  // The last entry is the one that was listed with 0, as the search made sure.
  const Ref<MapItemResource> whole = expected.back().first;
  EXPECT_TRUE(whole->Valid());
  EXPECT_EQ(whole->State(), MapItemState::Idle);
  EXPECT_FALSE(whole->IsCollecting) << "It waits for a blast that is over";
}

// A bomb turns red over the mist, which it cannot lift, and the player who confirms it there is told where it goes.
TEST_F(Buildings, ABombHeldOverTheMistSaysWhereItGoes) {
  GridIndex misty{74, 50};
  // Looks along the four straight ways from (74, 50), a cell further each time: at reach 3 it
  // tries (71, 50), (74, 47), (77, 50) and (74, 53). If no cell is misty the start is kept, and
  // the assertion below stops the test.
  for (int reach = 1; reach < 60 && !MapCommon::IsFogAtPoint(misty.Row, misty.Col); ++reach) {
    for (const GridIndex way : {GridIndex{-1, 0}, {0, -1}, {1, 0}, {0, 1}}) {
      const GridIndex cell{74 + way.Row * reach, 50 + way.Col * reach};
      if (MapCommon::IsFogAtPoint(cell.Row, cell.Col)) misty = cell;
    }
  }
  ASSERT_TRUE(MapCommon::IsFogAtPoint(misty.Row, misty.Col));

  game.Drag(game.PlaceOf(game.Widget("Boomicon")), game.PlaceOfCell(misty), 1);
  game.WaitFor(UIPanel::BuildPlace);
  game.RunFor(0.8);
  EXPECT_FALSE(MapMoudle::Get().BuildingPlantState());
  // Tapped directly, since the hint has to be read before it fades. The refusal costs nothing: the
  // panel stays open and both bombs are still owned.
  game.Tap("BuildPlacePanel/Menu5");
  const std::string hint = game.TextOf("CommonHintItem/Text");
  game.Screenshot("building_bomb_in_the_mist");
  EXPECT_NE(hint.find("mist"), std::string::npos) << hint;
  EXPECT_NE(hint.find("cleared ground"), std::string::npos) << hint;
  EXPECT_TRUE(game.IsOpen(UIPanel::BuildPlace));
  EXPECT_EQ(game.Count(kBomb), 2);
}

TEST_F(Buildings, BombTargetsAreFreedWhenNoResultComes) {
  GameWorld::GetIns().SelectAllResByBombs();
  // The targets are still locked after 3.5 seconds and free after 5.5, so the lock must run out by
  // itself in between.
  game.RunFor(3.5);
  EXPECT_TRUE(GameWorld::GetIns().CheckLockBombDic());
  game.RunFor(2);
  EXPECT_FALSE(GameWorld::GetIns().CheckLockBombDic());
}

TEST_F(Buildings, TheWishingTreeKeepsOneGiftAndBlossomsAfterItsLast) {
  // Two gifts are left of five, so that the second claim below is the last one. The change is
  // handed on before the login, which has to bring it back.
  game.MapObject("wishingtree")->SetDurability(2);
  MapItemHelper::MapItemChangePos(game.MapObject("wishingtree"));
  game.TapMapObject("wishingtree");
  Look("gift_detail");
  EXPECT_EQ(game.TextOf("GiftBuildingDetailItem/LeftLbl"), "2/5");

  // Ten hours would be time for sixty gifts of ten minutes, but the tree keeps a single one: after
  // the claim it is producing again.
  game.SkipTime(36000);
  game.LogInAgain();
  const int energy = game.Count(kPhyId);
  game.LookAt(game.MapObject("wishingtree")->MidPos());
  game.Tap("GiftBuildingProductItem/Icon");
  EXPECT_EQ(game.MapObject("wishingtree")->State(), MapItemState::Gift_Product);

  // Ten seconds short of ten minutes, so that the gift ripens while the game runs and the wait can
  // see the state change.
  game.SkipTime(590);
  game.LogInAgain();
  game.RunUntil([&] { return game.MapObject("wishingtree")->State() == MapItemState::Gift_Wait_Claim; }, 15);
  game.TapMapObject("wishingtree");
  game.RunFor(1);
  game.LogInAgain();
  // Two gifts of 15 energy each were claimed since the count was taken.
  EXPECT_EQ(game.Count(kPhyId), energy + 2 * 15);
  EXPECT_EQ(game.MapObject("wishingtree")->ID(), kBlossom);
}

TEST_F(Buildings, AChestNoticesThePlayerAndOpensOnce) {
  const Ref<MapItemBase> chest =
      game.CurrentScene().AddMapResource(GameWorld::GetIns().AddSprite(MSpriteType::MapRes, kChest, 28, 62), "chest");
  MapItemHelper::MapItemChangePos(chest);
  game.LogInAgain();
  game.TapCell({28, 60});
  game.Widget("ResourceBoxItem");
  Look("chest");

  // Adds up whatever the chest may drop, so the test does not depend on which of the three it is.
  // After the login the sum must be unchanged: the chest neither returns nor pays again.
  const auto wealth = [&] { return game.Count(kGoldId) + game.Count(kPhyId) + game.Count(kPlank); };
  const int before = wealth();
  game.TapMapObject("chest");
  game.RunUntil([&] { return !game.HasMapObject("chest"); });
  const int after = wealth();
  EXPECT_GT(after, before);
  game.LogInAgain();
  EXPECT_FALSE(game.HasMapObject("chest"));
  EXPECT_EQ(wealth(), after);
}

// Each icon that flies out of a chest carries one of its coins, so the counter climbs with the icons as they land.
TEST_F(Buildings, AChestsCoinsReachTheCounterOneIconAtATime) {
  const auto chest =
      game.CurrentScene()
          .AddMapResource(GameWorld::GetIns().AddSprite(MSpriteType::MapRes, kGoldenChest, 28, 62), "chest")
          .As<MapItemResource>();
  int coins = 0;
  for (const DropItem& drop : chest->BaseDropList()) coins += drop.ItemId() == kGoldId ? drop.Count() : 0;
  ASSERT_GT(coins, 10);

  // The listener is not taken off again and may outlive the test's body, so it shares ownership of
  // the counter.
  const auto landed = std::make_shared<int>(0);
  TesselGame::GetDataDispatcher().RegisterDataListener(
      GameEvents::EVENT_AFTER_FLYMONEY, ShareableDataListener([landed](int, int64_t tag, IShareableData*) {
        if (tag == kGoldId) ++*landed;
      }));
  const int shown = ShownGold();
  game.TapCell({28, 60});
  game.Widget("ResourceBoxItem");
  game.TapMapObject("chest");
  game.RunUntil([&] { return *landed > 0; });
  game.RunFor(0.3);
  // The label may lag behind the icons that have landed but never run ahead of them, as it would
  // if the whole sum were added at once.
  EXPECT_LE(ShownGold() - shown, *landed);

  game.RunUntil([&] { return *landed == coins; }, 30);
  game.RunFor(1);
  EXPECT_EQ(ShownGold(), shown + coins);
}

TEST_F(Buildings, AHenCatchesUpOnceHoweverOftenThePlayerReturns) {
  Place(kGrainFeeder, {25, 66});
  Place(kHen, {26, 60});
  game.RunFor(3);
  game.SkipTime(3600);

  // No time is skipped between the two visits, so the second must find the same three products and
  // the same feed. Counting the missed hour again would change both.
  for (int visit = 0; visit < 2; ++visit) {
    game.LogInAgain();
    game.RunFor(3);
    EXPECT_EQ(Find(kHen).As<MapItemAnimal>()->ProductCnt(), 3);
    ASSERT_TRUE(Find(kGrainFeeder));
    EXPECT_EQ(Find(kGrainFeeder)->Durability(), 2);
  }
}

TEST_F(Buildings, ClosingTheWindowSavesWhatWasHeldBack) {
  const auto hen = Place(kHen, {26, 60}).As<MapItemAnimal>();
  hen->AddProduct(2);
  game.CurrentScene().TrySaveAnimal(/*force=*/true);
  // The forced save above still has the products on the hen. What is gathered after it is held
  // back, and only closing the game can bring the egg into the save, which is read straight from
  // the backend.
  hen->Gather({});
  game.Quit();

  const auto save = nlohmann::json::parse(game.Backend().ExportSave(game.Account()));
  EXPECT_EQ(save["bag"][ToText(kEgg)].value("n", 0), 1);
}

TEST_F(Buildings, SteppingAsideDoesNotRepeatTheLastArrival) {
  const Ref<MapItemMainPlayer> player = game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false);
  int arrivals = 0;
  player->MoveToTarget(30, 62, Action([&] { ++arrivals; }));
  game.RunUntil([&] { return arrivals == 1; });

  // Leads the press from (36, 56) to (29, 61), next to the player at (30, 62), who has to make
  // way. That walk must not call the action of the finished one again.
  Carry(game.MapObject("press"), {-7, 5});
  Press("Menu5");
  ASSERT_FALSE(game.IsOpen(UIPanel::BuildPlace));
  game.RunFor(4);
  EXPECT_NE(CellOf(player), GridIndex(30, 62));
  EXPECT_EQ(arrivals, 1);
}

}  // namespace
}  // namespace Tessel
