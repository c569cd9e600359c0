/*
 * Plays the farm's production by touch, from sowing and queueing recipes to feeding animals, and
 * checks the bag, the map objects and the free workers afterwards. The main fixture starts from
 * the save after the tutorial with a small set of goods, and its helpers wrap the gestures that
 * the tests repeat. Many tests skip time and log in again, which makes the game rebuild its
 * objects from what was saved and catch up on the time away. Objects are therefore looked up anew
 * after a login, and counts read then also prove that a change was saved.
 */
#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/data/MapItemDataExchange.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/production/animals/MapItemPoultryYard.h"
#include "game/production/crops/MapItemPlant.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/exchange/SlotInfo.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/ui/UIIds.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Player.h"

namespace Tessel {
namespace {

using support::Save;

constexpr int kWood = 201001;
constexpr int kWheat = 201021;
constexpr int kStrawberry = 201025;
constexpr int kPumpkin = 201026;
constexpr int kEgg = 201031;
constexpr int kGrass = 201003;
constexpr int kFlour = 201041;
constexpr int kCornmeal = 201042;
constexpr int kPlank = 201071;
constexpr int kFertiliser = 201081;
constexpr int kHourglass = 201082;
constexpr int kHenHouse = 202016;
constexpr int kBarn = 202014;
constexpr int kGrainFeeder = 202023;
constexpr int kHen = 203101;
constexpr int kHenStatue = 203121;
constexpr int kCow = 203102;
constexpr int kHayFeeder = 202024;
constexpr int kMilk = 201032;
constexpr int kWoodenChest = 10002500;
constexpr double kHour = 3600;

// The counts are the starting points of the sums in the tests: 10 wheat (201021), 5 strawberries
// (201025), one fertiliser, one hourglass, 100 gold and 50 diamonds. Three harvested fields at 2
// wheat each make 10 + 6 = 16, for example.
constexpr char kFarmer[] = R"({
  "role": {"role_data": {"level": 3, "gold": 100, "diamond": 50, "phy": 100}},
  "bag": {"201021": {"n": 10}, "201023": {"n": 2}, "201025": {"n": 5}, "201081": {"n": 1}, "201082": {"n": 1}}
})";

// The gesture helpers run on for a second or two before they return, so the next gesture starts
// after panels and flying goods have had time to settle.
class Production : public support::Scenario {
 protected:
  void SetUp() override { game.Start(Save::AfterTutorial, kFarmer); }

  template <class T>
  Ref<T> Object(std::string_view tag) {
    return game.MapObject(tag).As<T>();
  }

  // Drags a seed or the sickle over the fields, in that order.
  void Stroke(std::string_view tool, std::initializer_list<const char*> fields) {
    game.PressAt(game.PlaceOf(game.Widget(tool)));
    // The place of a field is worked out just before the finger goes there, so a map that has
    // moved meanwhile does not spoil the aim. The point lies 0.6 above the field's bottom, inside
    // it and not on its lower edge.
    for (const char* tag : fields)
      game.MoveFingerTo(game.OnScreen(game.MapObject(tag)->BottomPos() + Vec3(0, 0.6f, 0)));
    game.Release();
    game.RunFor(1);
  }

  // The tap on the first field brings up the sickle, and the stroke then crosses all the fields,
  // the first included. The list needs at least one tag, since its first element is read
  // unchecked.
  void Harvest(std::initializer_list<const char*> fields) {
    game.TapMapObject(*fields.begin());
    game.RunFor(0.5);
    Stroke("SickleImg", fields);
  }

  void Open(std::string_view tag, UIPanel panel) {
    game.TapMapObject(tag);
    game.WaitFor(panel);
    game.RunFor(1);
  }

  void Close(const std::string& panel) {
    game.Tap(panel + "/CloseBtn");
    game.RunFor(1);
  }

  // Drags straight up or down, keeping x, from the recipe to the height of the product box. The
  // index counts from 0.
  void DropRecipe(int index) {
    const Vec2 from = game.PlaceOf(game.Widget(Format("ProductBar/ProduceItem[{0}]", index)));
    game.Drag(from, {from.x, game.PlaceOf(game.Widget("ProductBoxItem")).y});
    game.RunFor(2);
  }

  // Puts a building on the map without the build menu. The sprite comes first because the map
  // object is made from it, and the building enters the scene last. The cell is not checked here,
  // so the caller has to choose one that suits the building.
  Ref<MapItemFunc> Place(int buildingId, int row, int col) {
    Ref<MapItemFunc> building =
        game.CurrentScene().AddMapBuilding(GameWorld::GetIns().AddSprite(MSpriteType::Building, buildingId, row, col));
    MapItemHelper::MarketPlace(kGoldId, 1, building);
    building->FirstAddToScene();
    game.RunFor(1);
    return building;
  }

  static int FreeWorkers() { return FindModule<WorkerModule>(GameModule::Worker)->FreeWorkersCount(); }
};

TEST_F(Production, FieldsAreHarvestedSownAndRipenWhileAway) {
  Harvest({"field1", "field2", "field3"});
  EXPECT_EQ(game.Count(kWheat), 16);

  Open("field1", UIPanel::SelectCrop);
  game.PressAt(game.PlaceOf(game.Widget("CropItem")));
  game.RunFor(0.5);
  game.Screenshot("production_seeds");
  game.Release();
  Stroke("CropItem", {"field1", "field2"});
  EXPECT_FALSE(game.IsOpen(UIPanel::SelectCrop));
  EXPECT_EQ(game.MapObject("field2")->State(), MapItemState::Plant_Seed);
  const int goldLeft = game.Count(kGoldId);
  EXPECT_LT(goldLeft, 100);

  // Ten seconds take a seed to the sprout but not to ripeness, so the login has to work out a
  // stage in between.
  game.SkipTime(10);
  game.LogInAgain();
  ASSERT_EQ(game.MapObject("field2")->State(), MapItemState::Plant_Sprout);
  game.TapMapObject("field1");
  game.RunFor(0.6);
  game.Screenshot("production_field");
  // Ripens this field at once for the single fertiliser in the bag; the other field is left to
  // ripen by time alone.
  game.Tap("ManureSpeedBtn");
  EXPECT_TRUE(Object<MapItemPlant>("field1")->IsRipe());

  game.SkipTime(kHour);
  game.LogInAgain();
  EXPECT_TRUE(Object<MapItemPlant>("field2")->IsRipe());
  EXPECT_EQ(game.Count(kFertiliser), 0);
  // Compared after two logins: the gold paid for the seeds stays paid, and it is not taken a
  // second time.
  EXPECT_EQ(game.Count(kGoldId), goldLeft);
  EXPECT_EQ(game.Count(kWheat), 16);
}

// The time already spent in a stage still counts after a login partway through it.
// The tutorial's hands pass over the fields by the number after the first five letters of their tags, and a tag
// without one counts as 0.
TEST_F(Production, TheTutorialTakesTheFieldsInTheOrderOfTheNumbersInTheirTags) {
  // The tags are shuffled so that neither the order of the fields nor that of the text gives the
  // right answer. "field10" counts as 10, "field2" as 2 and "field3" as 3. "fiel" is shorter than
  // five letters, "field" has nothing after them and "fieldx" has no digit there, so these three
  // count as 0.
  const std::pair<const char*, const char*> retags[] = {
      {"field1", "field10"}, {"field2", "field2"}, {"field3", "fiel"},
      {"field4", "fieldx"},  {"field5", "field3"}, {"field6", "field"},
  };
  for (const auto& [tag, retag] : retags) {
    const Ref<MapItemPlant> field = Object<MapItemPlant>(tag);
    ASSERT_EQ(field->State(), MapItemState::Plant_Ripe) << tag;
    field->MsInfo()->SetTag(retag);
  }

  SceneModule& scenes = GameManager::GetSceneModule();
  scenes.RefreshCurArrowAnimPlant(MapItemState::Plant_Ripe);
  std::vector<std::string> order;
  for (const Ref<MapItemPlant>& field : scenes.CurHandAnimList) order.emplace_back(field->MsInfo()->Tag());
  ASSERT_EQ(order.size(), std::size(retags));
  // Sorted as text, "field10" would come before "field2".
  EXPECT_EQ(std::vector(order.begin() + 3, order.end()), (std::vector<std::string>{"field2", "field3", "field10"}));
  // The three tags that count as 0 have no set order among themselves, so they are sorted here
  // before the comparison.
  std::ranges::sort(order.begin(), order.begin() + 3);
  EXPECT_EQ(std::vector(order.begin(), order.begin() + 3), (std::vector<std::string>{"fiel", "field", "fieldx"}));
}

TEST_F(Production, ACropLeftMidStageRipensOnTime) {
  Harvest({"field1"});
  Open("field1", UIPanel::SelectCrop);
  Stroke("CropItem", {"field1"});
  // Taken before the login, so that it is the moment promised at sowing. If the login began the
  // current stage afresh, the crop would still be unripe when the server's time passes this stamp.
  const int64_t ripeAt = Object<MapItemPlant>("field1")->EndStamp();

  game.SkipTime(14);
  game.LogInAgain();
  ASSERT_FALSE(Object<MapItemPlant>("field1")->IsRipe());
  game.RunUntil([&] { return GameManager::ServerTime() > ripeAt; });
  EXPECT_TRUE(Object<MapItemPlant>("field1")->IsRipe());
}

// After weeks of one session the game clock is past what 32 bits of milliseconds hold; a harvest still waits its
// moment and is saved.
TEST_F(Production, AHarvestIsSavedAfterWeeksOfPlay) {
  // 25 days are 2,160,000,000 milliseconds, above the 2,147,483,647 that a signed 32-bit number
  // holds; 24 days would still fit.
  game.SkipTime(25 * 24 * kHour);
  Harvest({"field1", "field2", "field3"});
  EXPECT_EQ(game.Count(kWheat), 16);

  game.LogInAgain();
  EXPECT_EQ(game.Count(kWheat), 16);
}

TEST_F(Production, AQueueIsSavedOnLeavingCatchesUpAndIsGatheredNewestFirst) {
  const int workers = FreeWorkers();
  Open("windmill", UIPanel::Produce);
  game.Tap("ProduceItem/Icon");
  game.RunFor(0.5);
  game.Screenshot("production_recipe");
  DropRecipe(0);
  DropRecipe(2);
  // The windmill has two slots at the start, and the first two recipes fill them, so this one must
  // be turned away without taking wheat.
  DropRecipe(0);
  game.Screenshot("production_machine");
  EXPECT_EQ(game.Count(kWheat), 8) << "the third recipe has no slot";
  Close("ProducePanel");

  game.LogInAgain();
  // The login takes one worker for the busy windmill. If idle machines gave one back while they
  // were rebuilt, the count would come out too high.
  EXPECT_EQ(FreeWorkers(), workers - 1) << "idle machines have no workers to return";

  game.SkipTime(kHour);
  game.LogInAgain();
  EXPECT_EQ(FreeWorkers(), workers);
  // Flour was queued first and cornmeal second. One tap gathers one product, the cornmeal that
  // finished last, and leaves the flour on the mill.
  game.TapMapObject("windmill");
  game.RunFor(0.5);
  game.Screenshot("production_products");
  EXPECT_EQ(game.Count(kCornmeal), 1);
  EXPECT_EQ(game.Count(kFlour), 0);

  // Hiding the scene is the leaving that has to save the gathering. The login must then find one
  // product on the mill, not two.
  game.CurrentScene().Hide();
  game.LogInAgain();
  EXPECT_EQ(Object<MapItemProduceMachine>("windmill")->ProductCnt(), 1);
}

TEST_F(Production, AWorkerIsLentOnceHoweverOftenThePlayerTravels) {
  const int workers = FreeWorkers();
  Open("windmill", UIPanel::Produce);
  DropRecipe(2);
  Close("ProducePanel");

  game.TravelTo(2);
  // The way back rebuilds the windmill while it is still working. Taking a worker again at that
  // point would leave two fewer than at the start.
  game.TravelTo(1);
  ASSERT_TRUE(Object<MapItemProduceMachine>("windmill")->IsProducing());
  EXPECT_EQ(FreeWorkers(), workers - 1);

  // This time the recipe ends while the player is on the other island, so the return has to hand
  // the worker back.
  game.TravelTo(2);
  game.SkipTime(kHour);
  game.TravelTo(1);
  EXPECT_EQ(FreeWorkers(), workers);
}

TEST_F(Production, DiamondsBuyASlotAndFinishARecipe) {
  Open("windmill", UIPanel::Produce);
  game.Tap("Cost");
  game.Tap("IconBtn");
  game.RunFor(1);
  DropRecipe(0);
  // Finishes the recipe at once for diamonds. The flour must end up in the bag: after the login
  // the mill is idle and holds no product.
  game.Tap("ProducePanel/SpeedBtn");
  game.Tap("IconBtn");
  game.RunFor(3);
  Close("ProducePanel");

  game.LogInAgain();
  const auto mill = Object<MapItemProduceMachine>("windmill");
  EXPECT_EQ(mill->CurTotalSlotCnt(), 3);
  EXPECT_FALSE(mill->IsProducing());
  EXPECT_EQ(mill->ProductCnt(), 0);
  EXPECT_EQ(game.Count(kFlour), 1);
  // Out of the 50 diamonds, 5 and 2 pay for the slot and for the finishing, which leaves 43. A
  // payment lost or repeated at the login would show here.
  EXPECT_EQ(game.Count(kDiamondId), 50 - 5 - 2);
}

TEST_F(Production, TheRowPagesToALockedRecipeAndMissingMaterialsAreBought) {
  Open("workshop", UIPanel::Produce);
  game.Tap("RightArrow");
  game.Tap("ProduceItem[6]/Icon");
  game.RunFor(0.5);
  game.Screenshot("production_locked");
  EXPECT_EQ(game.TextOf("MaterialLockTip/DescTxt"), "LV.8");

  game.Tap("LeftArrow");
  // The farmer has no wood, so the drop brings up a box that offers what is missing for diamonds,
  // and IconBtn pays. The bought wood goes straight into the recipe, which is why none is left in
  // the bag while the workshop is running.
  DropRecipe(0);
  game.Tap("IconBtn");
  game.RunFor(3);
  Close("ProducePanel");

  game.LogInAgain();
  EXPECT_TRUE(Object<MapItemProduceMachine>("workshop")->IsProducing());
  EXPECT_EQ(game.Count(kWood), 0);
  EXPECT_LT(game.Count(kDiamondId), 50);
}

TEST_F(Production, AMissingMaterialsFindButtonLeadsOutOfThePanel) {
  Open("workshop", UIPanel::Produce);
  game.Tap("ProduceItem/Icon");
  // The bag lacks the material, so its cell carries the find button. The search leads to the map,
  // and the panel has to make way for it.
  game.Tap("MaterialGroup/GlassImg");
  EXPECT_FALSE(game.IsOpen(UIPanel::Produce));
}

// A farmer who has reached the nails.
class ProductionOfNails : public Production {
 protected:
  void SetUp() override { game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 4, "phy": 200}}})"); }
};

// What the workshop's recipes take from the land lies beyond the farm. The find button of a missing one shows where it
// is dug or broken, in the open, in sight and in reach of a tap, and again after each, for as much as the line's
// missions at home make of it: three bricks, and the nails that it asks for and those of the lantern.
TEST_F(ProductionOfNails, TheFindButtonOfAMaterialFromTheLandShowsWhereItLiesForAllThatTheLineMakes) {
  // The recipe is a place in the workshop's row, counted from 0. The source is the kind of map
  // object that the search must point at, and forTheLine is the amount to gather before the case
  // ends.
  struct Case {
    const char* material;
    int recipe;
    int itemId;
    int source;
    int forTheLine;
  };
  // Three bricks at 2 clay each make 6, and four nails at 2 ore each make 8.
  const Case cases[] = {{"clay for bricks", 2, 201004, 200123, 3 * 2},
                        {"copper ore for nails", 3, 201006, 200124, 4 * 2}};
  support::Player player{game};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.material);
    // What is dug goes into the workshop's runs, so the material is missing again at the next.
    for (int found = 0, gathered = 0; gathered < c.forTheLine; ++found) {
      // Counts the searches, not the units: one source may give several, so the number of rounds
      // depends on what each gives.
      SCOPED_TRACE(Format("{0} found before", found));
      Open("workshop", UIPanel::Produce);
      game.Tap(Format("ProduceItem[{0}]/Icon", c.recipe));
      game.RunFor(0.5);
      game.Tap("MaterialGroup/GlassImg");
      game.RunFor(1);
      game.Screenshot(Format("production_find_{0}_{1}", c.source, found));

      EXPECT_FALSE(game.IsOpen(UIPanel::Produce));
      // The search leaves behind the id of the sprite it points at. The checks build on one
      // another: a sprite has to exist before its kind and its fog can be read, and the map object
      // has to exist before the tap on it is tried. They are fatal because Clear needs a real
      // source.
      const Ref<MSpriteInfo> shown = MapHelper::GetSpriteInfoById(GetWayMoudule::Get().CurFindSpriteSpriteID());
      ASSERT_TRUE(shown) << "the search shows nothing";
      ASSERT_EQ(shown->ResId(), c.source);
      ASSERT_FALSE(shown->IsInFog()) << "it shows " << shown->RowIndex() << " " << shown->ColIndex() << " in the fog";
      const auto source = game.CurrentScene().FindItemByUniqueID(shown->SpriteId());
      ASSERT_TRUE(source);
      ASSERT_TRUE(support::GameDriver::Reaches(game.OnScreen(source->NiceMidPos()), *source))
          << "what is shown at " << shown->RowIndex() << " " << shown->ColIndex() << " stands behind something else";
      player.Clear(source);
      // The bag is emptied of the material in each round, so the count is what this source alone
      // gave.
      gathered += game.Count(c.itemId);
      GameManager::UseItem(c.itemId, game.Count(c.itemId), "test");
    }
  }
}

// A player who holds a missing material to read what it is, and lets go, goes straight on to its magnifier. The item's
// tip is still fading out over the top of the cell then, and the tap belongs to the magnifier all the same.
TEST_F(ProductionOfNails, TheMagnifierTakesTheTapThatFollowsTheReleaseOfItsCell) {
  Open("workshop", UIPanel::Produce);
  game.Tap("ProduceItem[2]/Icon");
  Node& glass = game.Widget("MaterialGroup/GlassImg");
  Node& clay = *glass.Parent();
  // Read before the press, while the tip is not yet lying over the cell.
  const Vec2 magnifier = game.PlaceOf(glass);

  game.PressAt(game.PlaceOf(*clay.Find("ItemImg")));
  game.RunFor(1);
  ASSERT_TRUE(game.IsOpen(UIPanel::CommonTip)) << "holding the cell shows what the material is";
  game.Release();
  // Presses by place and straight after the release, with no waiting in between, so that the
  // fading tip is still there to get in the way.
  game.LongPressAt(magnifier, support::GameRun::kPressSeconds);
  game.RunFor(1);

  EXPECT_FALSE(game.IsOpen(UIPanel::Produce)) << "the tap did not reach the magnifier";
  const Ref<MSpriteInfo> shown = MapHelper::GetSpriteInfoById(GetWayMoudule::Get().CurFindSpriteSpriteID());
  ASSERT_TRUE(shown) << "the search shows nothing";
  EXPECT_EQ(shown->ResId(), 200123);
}

TEST_F(Production, ThePressFillsCoolsDownAndKeepsItsLeftover) {
  const int energy = game.Count(kPhyId);
  Open("press", UIPanel::Conversion);
  // One wheat adds 2 and a strawberry 12, and a slot is full at 12. The wheat and two strawberries
  // make 26: both slots fill, for 10 energy each, and 2 are left over. The last tap finds both
  // slots resting and must take nothing, so 3 of the 5 strawberries remain.
  for (const int recipe : {0, 4, 4, 4}) {
    game.Tap(Format("ConverMaterialItem[{0}]/ConverOffset", recipe));
    game.RunFor(2);
  }
  EXPECT_EQ(game.Count(kStrawberry), 3) << "a resting machine takes nothing";
  // Spends the hourglass to end the rest of the first slot. The leftover 2 show up there as its
  // progress, while the second slot goes on resting.
  game.Tap("MachineItem/SpeedBtn");
  game.RunFor(1.5);
  game.Screenshot("production_press");
  Close("ConvertPanel");

  game.LogInAgain();
  EXPECT_EQ(game.Count(kPhyId), energy + 20);
  EXPECT_EQ(game.Count(kHourglass), 0);
  EXPECT_EQ(Object<MapItemExchangeMachine>("press")->GetSlotInfoByIndex(0)->CurProgress(), 2);
  EXPECT_FALSE(Object<MapItemExchangeMachine>("press")->GetSlotInfoByIndex(1)->IsIdle());

  game.SkipTime(kHour);
  game.LogInAgain();
  EXPECT_TRUE(Object<MapItemExchangeMachine>("press")->GetSlotInfoByIndex(1)->IsIdle());
}

TEST_F(Production, HoldingAMaterialRepeatsItsUseUntilNoneIsLeft) {
  const int energy = game.Count(kPhyId);
  Open("press", UIPanel::Conversion);
  // Holding for five seconds has to use up all 10 wheat, which add 20. The first slot takes 12 of
  // them and pays 10 energy, and the other 8 go into the second slot.
  game.LongPressAt(game.PlaceOf(game.Widget("ConverMaterialItem/ConverOffset")), 5);
  game.RunFor(2);

  game.LogInAgain();
  EXPECT_EQ(game.Count(kWheat), 0);
  EXPECT_EQ(game.Count(kPhyId), energy + 10);
  EXPECT_EQ(Object<MapItemExchangeMachine>("press")->GetSlotInfoByIndex(1)->CurProgress(), 8);
}

TEST_F(Production, ThePressSavesItsLastUseOnLeaving) {
  Open("press", UIPanel::Conversion);
  game.Tap("ConverMaterialItem/ConverOffset");
  // Follows the tap without any waiting, so the last use has to be saved by the leaving itself and
  // not by something that runs later.
  game.CurrentScene().Hide();

  game.LogInAgain();
  EXPECT_EQ(game.Count(kWheat), 9);
  EXPECT_EQ(Object<MapItemExchangeMachine>("press")->ExchangeData()->GetSlotIndex(1), 1);
  EXPECT_EQ(Object<MapItemExchangeMachine>("press")->GetSlotInfoByIndex(0)->CurProgress(), 2);
}

// A panel loads at its first opening; a player who sets off for another island meanwhile must not find it there,
// working a machine that was taken down with the island left.
TEST_F(Production, AMachinesPanelStaysBehindWhenThePlayerTravelsWhileItLoads) {
  game.OpenIsland(2);
  for (const auto& [machine, panel] : {std::pair{"press", UIPanel::Conversion}, {"windmill", UIPanel::Produce}}) {
    SCOPED_TRACE(machine);
    game.TapMapObject(machine);
    // Proves that the panel is still loading at this point. Were it open already, the journey
    // below would not test anything.
    ASSERT_FALSE(game.IsOpen(panel));
    game.TravelTo(2);
    game.RunFor(2);
    EXPECT_FALSE(game.IsOpen(panel));
    game.TravelTo(1);
  }

  game.LogInAgain();
  // All 10 wheat are still there, so no machine took any along the way.
  EXPECT_EQ(game.Count(kWheat), 10);
}

TEST_F(Production, ASlotThatOnlyTheOverflowFillsShowsItsCoolDown) {
  Open("press", UIPanel::Conversion);
  // Both slots stand at 6. The strawberry adds 12 to the first, which needs 6, and the other 6
  // fill the second. Both must then show the button that goes with a resting slot, although the
  // second got only the overflow.
  for (const int slot : {0, 1}) Object<MapItemExchangeMachine>("press")->GetSlotInfoByIndex(slot)->SetCurProgress(6);
  game.Tap("ConverMaterialItem[4]/ConverOffset");
  game.RunFor(2);
  EXPECT_TRUE(game.IsShown("MachineItem[0]/SpeedBtn"));
  EXPECT_TRUE(game.IsShown("MachineItem[1]/SpeedBtn"));
}

TEST_F(Production, TheYardsEggsAreGatheredOnce) {
  game.LookAt(game.MapObject("yard")->MidPos());
  game.Tap("PoultryYardGainPanel/BackImg");
  // Logs in right after the gathering. If the yard were restored with its eggs, or the eggs were
  // credited again, one of the two checks below would fail.
  game.LogInAgain();
  EXPECT_EQ(game.Count(kEgg), 6);
  EXPECT_EQ(Object<MapItemPoultryYard>("yard")->ProductCnt(), 0);

  game.TapMapObject("yard");
  game.RunFor(1);
  game.Screenshot("production_yard");
}

// Once its eggs are gathered, the yard shows what its birds do, and a login finds it as the player left it.
TEST_F(Production, TheEmptyYardFollowsItsHensAcrossLogins) {
  // Looks the yard up at each call, because the logins in between replace the map's objects.
  const auto yard = [this] { return Object<MapItemPoultryYard>("yard")->State(); };
  game.LookAt(game.MapObject("yard")->MidPos());
  game.Tap("PoultryYardGainPanel/BackImg");
  ASSERT_EQ(yard(), MapItemState::PoultryYard_Empty);

  Place(kHen, 26, 60);
  EXPECT_EQ(yard(), MapItemState::PoultryYard_Product);
  // Waits for the save before the login, so the login is tested on the state just checked and not
  // on an older one.
  game.WaitUntilSaved();
  game.LogInAgain();
  EXPECT_EQ(yard(), MapItemState::PoultryYard_Product);

  // With no feeder on the map, the hen goes hungry after the run that ends while the player is away.
  game.SkipTime(kHour);
  game.LogInAgain();
  EXPECT_EQ(yard(), MapItemState::PoultryYard_SearchFood);
  game.WaitUntilSaved();
  game.LogInAgain();
  EXPECT_EQ(yard(), MapItemState::PoultryYard_SearchFood);

  // The hen's last run ends, and its last egg turns it into a statue.
  const auto spent = game.CurrentScene().FindItemById(kHen, MSpriteType::Building).As<MapItemAnimal>();
  spent->SetDurability(0);
  spent->SetState(MapItemState::Animal_WaitGather);
  spent->Gather({});
  game.RunFor(1);
  EXPECT_EQ(yard(), MapItemState::PoultryYard_Empty);
}

TEST_F(Production, AHenStarvesEatsYieldsAndLeavesAStatue) {
  const Ref<MapItemFunc> home = Place(kHenHouse, 29, 63);
  const auto hen = Place(kHen, 26, 60).As<MapItemAnimal>();
  // Two points of durability are two runs, hence two eggs before the hen turns into a statue.
  hen->SetDurability(2);
  game.TapMapObject(hen);
  game.RunFor(0.6);
  game.Screenshot("production_hen");
  // Pays to end the first run. With that egg gathered and no feeder on the map, the hen must then
  // report that it lacks food.
  game.Tap("DiamondSpeedBtn");
  game.Tap("AnimalProductItem/Icon1");
  game.RunUntil([&] { return hen->State() == MapItemState::Animal_FoodLack; });

  game.TapMapObject(home);
  game.RunFor(1);
  game.Screenshot("production_home");

  const Vec2 card = game.PlaceOf(game.Widget("DragPart"));
  game.PressAt(card);
  // Pulls the card sideways out of its row first and then carries it over the map to a spot just
  // below the hen house.
  game.MoveFingerTo(card + Vec2(300, 0));
  game.MoveFingerTo(game.OnScreen(home->BottomPos() + Vec3(0, -1, 0)));
  game.Release();
  game.Screenshot("production_feeder");
  game.Tap("BuildPlacePanel/Menu5");
  game.RunFor(1);
  // This button is not shown in every case after the placing, so it is tapped only if it is there.
  if (game.IsShown("BuildPlacePanel/Menu1")) game.Tap("BuildPlacePanel/Menu1");
  game.RunUntil([&] { return hen->State() == MapItemState::Animal_WaitGather; });
  game.LookAt(hen->MidPos());
  game.Tap("AnimalProductItem/Icon1");
  game.RunFor(0.5);
  game.Screenshot("production_statue");
  game.RunFor(3);

  game.LogInAgain();
  EXPECT_EQ(game.Count(kEgg), 2);
  EXPECT_FALSE(game.CurrentScene().FindItemById(kHen, MSpriteType::Building));
  // The statue counts as a map resource and no longer as a building, so both kinds are searched:
  // the hen must be gone from one and the statue present in the other.
  EXPECT_TRUE(game.CurrentScene().FindItemById(kHenStatue, MSpriteType::MapRes));
  EXPECT_EQ(game.CurrentScene().FindItemById(kGrainFeeder, MSpriteType::Building)->Durability(), 3);
}

TEST_F(Production, ACowEatsOnWhileThePlayerIsAway) {
  Place(kHayFeeder, 25, 66);
  Place(kCow, 26, 60);
  game.WaitUntilSaved();
  game.RunFor(3);
  // The hour away is caught up at the first login. The second one follows after three seconds and
  // must not count that hour again.
  game.SkipTime(kHour);
  game.LogInAgain();
  game.RunFor(3);
  game.LogInAgain();

  const auto cow = game.CurrentScene().FindItemById(kCow, MSpriteType::Building).As<MapItemAnimal>();
  // A cow's first run needs no hay, so three products stand for two feeds from the hay feeder. The
  // tap at the end gathers one of the three.
  EXPECT_EQ(cow->ProductCnt(), 3);
  EXPECT_EQ(game.CurrentScene().FindItemById(kHayFeeder, MSpriteType::Building)->Durability(), 2);
  game.LookAt(cow->MidPos());
  game.Screenshot("production_cow");
  game.Tap("AnimalProductItem/Icon1");
  EXPECT_EQ(game.Count(kMilk), 1);
}

// The tip beside the feed that flies to the HUD shows the home of the animal that eats it.
TEST_F(Production, TheFeedTipShowsTheHomeOfTheAnimalThatEatsIt) {
  struct Feed {
    int recipe;
    const char* home;
  };
  const Feed feeds[] = {{.recipe = 1, .home = "hen_house_icon"}, {.recipe = 3, .home = "barn_icon"}};
  // A feed is made only where an animal that eats it has a home.
  Place(kHenHouse, 29, 63);
  Place(kBarn, 29, 58);
  for (const Feed& feed : feeds) {
    SCOPED_TRACE(feed.home);
    GameManager::AddItem(kGrass, 3, "test");
    Open("windmill", UIPanel::Produce);
    DropRecipe(feed.recipe);
    Close("ProducePanel");
    game.SkipTime(kHour);
    game.LogInAgain();
    // The tap gathers the finished feed and starts its flight. The tip is shown only along with
    // it, so it is read a second later and not after a long wait.
    game.TapMapObject("windmill");
    game.RunFor(1);
    game.Screenshot(Format("production_feed_tip_{0}", feed.recipe));

    const Ref<Sprite>& icon = game.Widget("AnimalHomeIcon").GetComponent<Image>()->GetSprite();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Name(), feed.home);
    EXPECT_EQ(game.TextOf("AnimalHomeFeedDes"), "Feed in store");
  }
}

TEST_F(Production, AnAnimalsRandomDropsAreSavedAsTheyWereGiven) {
  const auto hen = Place(kHen, 26, 60).As<MapItemAnimal>();
  *hen->CurRecipe()->GetProduct(0) = SuperItem(MissionRewardType::ResourceDrop, kWoodenChest, 1);
  // The recipe's product has just been replaced by a chest of random drops, so each of the three
  // gatherings makes a draw of its own.
  hen->AddProduct(3);
  const auto holdings = [this] {
    return std::array{game.Count(kGoldId), game.Count(kPhyId), game.Count(kPlank), game.Count(kFertiliser)};
  };
  const auto before = holdings();
  for (int i = 0; i < 3; ++i) hen->Gather({});
  const auto given = holdings();
  // The draws are random, so the test asks only that something was gained. What counts is the
  // comparison after the login, where the same amounts must return and not the result of new
  // draws.
  EXPECT_NE(given, before);

  game.RunFor(3);
  game.LogInAgain();
  EXPECT_EQ(holdings(), given);
}

TEST_F(Production, AStrokeSowsOnlyWhatTheGoldPaysFor) {
  Harvest({"field1", "field2", "field3"});
  // Leaves exactly 2 gold. A seed costs 1, so the stroke over three fields sows two, leaves the
  // third idle and ends with a box about the missing gold.
  GameManager::UseItem(kGoldId, game.Count(kGoldId) - 2, "test");
  Open("field1", UIPanel::SelectCrop);
  Stroke("CropItem", {"field1", "field2", "field3"});

  EXPECT_EQ(game.Count(kGoldId), 0);
  EXPECT_EQ(game.MapObject("field2")->State(), MapItemState::Plant_Seed);
  EXPECT_EQ(game.MapObject("field3")->State(), MapItemState::Idle);
  EXPECT_FALSE(game.IsOpen(UIPanel::SelectCrop));
  EXPECT_TRUE(game.IsOpen(UIPanel::MessageBox));
}

// The crop panel's first opening waits for its templates, and a tap on the ground meanwhile has dropped the field.
TEST_F(Production, ATapElsewhereWithdrawsACropPanelThatIsStillOnItsWay) {
  Harvest({"field1"});
  const Vec2 field = game.PlaceOfMapObject(game.MapObject("field1"));
  game.TapAt(field);
  // Makes sure that the first tap has not opened the panel yet; otherwise the second tap would
  // close an open panel instead of withdrawing one on its way.
  ASSERT_FALSE(game.IsOpen(UIPanel::SelectCrop));
  game.TapAt(field + Vec2(0, 260));
  ASSERT_FALSE(GameManager::GetUIDataModule().CurClickBuildingInfo);

  // A second gives the templates time to arrive. The panel must stay away even then, and the next
  // tap on the field must still open it.
  game.RunFor(1);
  EXPECT_FALSE(game.IsOpen(UIPanel::SelectCrop));

  Open("field1", UIPanel::SelectCrop);
  Stroke("CropItem", {"field1"});
  EXPECT_EQ(game.MapObject("field1")->State(), MapItemState::Plant_Seed);
}

// A field scrolled down to the bottom edge is brought up above the seed panel that its tap opens, where the stroke that
// sows it has to begin.
TEST_F(Production, AFieldTappedAtTheBottomEdgeStaysInSightAboveTheSeeds) {
  Harvest({"field1"});
  const auto field = game.MapObject("field1");
  const Vec3 middle = field->MidPos();
  const float height = Screen::Size().y;
  const float pixelsPerUnit = game.OnScreen(middle + Vec3(0, 1, 0)).y - game.OnScreen(middle).y;
  // The sign tells which way the screen's y runs. If it grows upwards, the bottom edge is near 0
  // and the target is 14 percent of the height; otherwise it is 86 percent.
  const float low = pixelsPerUnit > 0 ? 0.14f * height : 0.86f * height;
  // Moves the view so that the field lands on that line. With a height of 1000 and 100 pixels per
  // unit, low is 140, and (140 - 500) / 100 = -3.6, so the camera looks 3.6 units above the field,
  // which then appears 360 pixels below the middle.
  game.LookAt(middle - Vec3(0, (low - height / 2) / pixelsPerUnit, 0));
  ASSERT_NEAR(game.OnScreen(middle).y, low, 0.05f * height);
  ASSERT_TRUE(support::GameDriver::Reaches(game.OnScreen(middle), *field));

  game.TapAt(game.OnScreen(middle));
  game.WaitFor(UIPanel::SelectCrop);
  game.RunFor(1);
  game.Screenshot("production_bottom_field");
  // The view has to have moved by now: the same field, at its new place on the screen, must be
  // open to a touch and not covered by the panel.
  EXPECT_TRUE(support::GameDriver::Reaches(game.OnScreen(field->MidPos()), *field));

  Stroke("CropItem", {"field1"});
  EXPECT_EQ(field->State(), MapItemState::Plant_Seed);
}

TEST_F(Production, AnAnimalWalksBackToItsHomeAndEatsThere) {
  Place(kHenHouse, 29, 63);
  Place(kHen, 28, 36);
  game.LogInAgain();
  const Ref<MSpriteInfo> hen = game.CurrentScene().FindItemById(kHen, MSpriteType::Building)->MsInfo();
  // The hen was put at column 36 and its home at 63, so reaching column 44 shows that it is on its
  // way there after the login.
  game.RunUntil([&] { return hen->ColIndex() >= 44; });

  // The feeder comes only now, so the eating that follows has to start from a hen already on the
  // move. It gets up to 120 seconds.
  Place(kGrainFeeder, 25, 66);
  game.RunUntil([&] { return hen->BuildingStateString().starts_with("eat_"); }, 120);
}

class SeasonedFarming : public Production {
  void SetUp() override {
    game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 8, "gold": 100}}})");
    // The offers that greet a player of this level.
    while (game.TryRunUntil([this] { return game.IsShown("CloseBtn"); }, 3)) {
      // Each pass closes one offer. The loop ends when three seconds go by without a close button,
      // so the number of offers does not matter.
      game.Tap("CloseBtn");
      game.RunFor(1);
    }
  }
};

TEST_F(SeasonedFarming, ASwipeBringsTheSixthSeedIntoReach) {
  Harvest({"field1"});
  Open("field1", UIPanel::SelectCrop);
  // Drags the row by two places, from the fourth seed to the second, which brings the sixth, at
  // index 5, within reach.
  game.Drag(game.PlaceOf(game.Widget("CropItem[3]")), game.PlaceOf(game.Widget("CropItem[1]")));
  game.RunFor(1);
  game.Screenshot("production_more_seeds");

  Stroke("CropItem[5]", {"field1"});
  EXPECT_EQ(game.MapObject("field1")->State(), MapItemState::Plant_Seed);
  EXPECT_EQ(Object<MapItemPlant>("field1")->CurRecipe()->ProductID(), kPumpkin);
}

// A cow with no hay on the farm says so once her milk is gathered, and keeps saying it without being tapped.
TEST_F(Production, ACowWithoutHayShowsWhatSheWaitsForOnceHerMilkIsGathered) {
  const auto cow = Place(kCow, 26, 60).As<MapItemAnimal>();
  // Her first run needs no hay.
  game.RunFor(80);
  // She already lacks hay here, but her milk is still waiting to be gathered. The sign for the
  // missing feed is expected only after the tap below has taken it.
  ASSERT_EQ(cow->State(), MapItemState::Animal_FoodLack);
  game.LookAt(cow->MidPos());
  game.Tap("AnimalProductItem/Icon1");
  ASSERT_EQ(game.Count(kMilk), 1);

  game.RunFor(1);
  game.Screenshot("production_cow_without_hay");
  ASSERT_TRUE(game.IsShown("AnimalFoodLackItem"));
  const Handle<Image> wanted = game.Widget("AnimalFoodLackItem/Icon").GetComponent<Image>();
  EXPECT_EQ(wanted->GetSprite()->Name(), "hay_feeder_icon");
  game.RunFor(10);
  EXPECT_TRUE(game.IsShown("AnimalFoodLackItem"));
}

}  // namespace
}  // namespace Tessel
