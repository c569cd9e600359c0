/*
 * Drives a started game through the static helpers that other code calls for common jobs: finding
 * modules, spending and adding items, showing hints, pop-ups and effects. Each test calls a
 * helper, lets game time pass through the driver, and then reads counts, widgets or scene nodes to
 * see what came of it. Checks for leftovers compare the nodes shown under a layer before and
 * after, so the first count has to be taken before the helper runs.
 */
#include "game/framework/gamemanager/GameManager.h"

#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/mapitems/MapItemUtils.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

class Shortcuts : public support::Scenario {
 protected:
  // GoogleTest builds a new fixture for each test, so each one starts its own game from this save.
  Shortcuts() { game.Start(Save::AfterTutorial); }

  // Looks at direct children only and at their own active flag, so a child that is hidden but
  // still attached does not count as left behind.
  static std::vector<Handle<Node>> ShownUnder(const Handle<Node>& layer) {
    std::vector<Handle<Node>> shown;
    for (const Ref<Node>& child : layer->Children()) {
      if (child->IsActiveSelf()) shown.push_back(child.Get());
    }
    return shown;
  }
};

TEST_F(Shortcuts, EveryModuleIsFoundAndOnlyTheTimedOnesAreTicked) {
  using enum GameModule;
  const std::vector<GameModule> ticked = {UIData,      Player, Role,         Bag,      Scene,     Mission,
                                          Assets,      Story,  Order,        Mail,     ShipOrder, BgMusic,
                                          OnlineAward, Buff,   FunctionOpen, Activity, Passport,  PreDownloadScene};
  // The range ends at DiscountPro inclusive; a module numbered after it would go unchecked.
  for (int number = 0; number <= static_cast<int>(DiscountPro); ++number) {
    const auto id = static_cast<GameModule>(number);
    const Handle<IGameModule> module = TesselGame::GetModuleManager().FindModule(id);
    EXPECT_EQ(!module, id == Commondig || id == AssistGuide) << number;
    // The null test comes first because two ids have no module; for them the left side is false,
    // which fits their absence from the list.
    EXPECT_EQ(module && module->IsNeedFrameUpdate() && module->IsActive(), Contains(ticked, id)) << number;
  }
}

TEST_F(Shortcuts, MissingGoldIsOfferedForDiamondsAndTheTradeIsSaved) {
  const int gold = game.Count(kGoldId);
  const int diamonds = game.Count(kDiamondId);

  // Asks for 50 more than is held, so the use is refused whole and the shortfall on offer is 50.
  EXPECT_FALSE(GameManager::UseItem(kGoldId, gold + 50, "test"));
  EXPECT_EQ(game.Count(kGoldId), gold);
  game.WaitFor(UIPanel::MessageBox);
  game.RunFor(1);
  game.Screenshot("buy_gold");
  game.Tap("MessageBoxPanel/IconBtn");
  game.RunUntil([&] { return game.Count(kGoldId) > gold; });

  game.LogInAgain();
  // Counted after a new login, so the numbers come from what was kept. The 50 bought stay unspent:
  // the refused use is not repeated.
  EXPECT_EQ(game.Count(kGoldId), gold + 50);
  EXPECT_EQ(game.Count(kDiamondId), diamonds - 3);  // 20 gold each, rounded up.
}

TEST_F(Shortcuts, AFlightEndsAtTheCounterAndLeavesNothingBehind) {
  const Handle<Node> layer = MapItemUtils::FlyRoot();
  const auto before = ShownUnder(layer);
  for (const ItemFlyType flyType : {ItemFlyType::Normal, ItemFlyType::Up}) {
    ModuleTool::SetFlyStartPos(kGoldId, layer->Position());
    GameManager::AddItem(kGoldId, 10, "test", /*showAnim=*/true, flyType);

    const auto flying = ShownUnder(layer);
    // Must stop the test on failure: one node more than before guarantees that the search below
    // finds a new one to dereference.
    ASSERT_EQ(flying.size(), before.size() + 1);
    const Handle<Node> icon = *std::ranges::find_if(flying, [&](const auto& node) { return !Contains(before, node); });
    game.RunUntil([&] { return !icon->IsActiveSelf(); }, /*seconds=*/1.2);

    // The icon's position is relative to the layer, so the target is brought into the same space
    // before measuring.
    const Vec2 counter(layer->ToLocal(ModuleTool::GetFlyTargetPos(kGoldId)));
    EXPECT_LT(glm::distance(Vec2(icon->LocalPosition()), counter), 5);
    EXPECT_EQ(ShownUnder(layer).size(), before.size());
  }
}

// The one hint item is reused, so a size that a caller asked for once must not stay with it.
TEST_F(Shortcuts, AFloatingHintIgnoresTheNextUntilItHasGoneAndTakesTheThemeSizeByDefault) {
  constexpr int kLargerSize = 40;
  constexpr int kThemeSize = 31;
  const auto fontSize = [&] { return game.Widget("CommonHintItem/Text").GetComponent<Text>()->FontSize(); };
  GameManager::ShowHint("First", kLargerSize);
  GameManager::ShowHint("Second");
  EXPECT_EQ(game.TextOf("CommonHintItem/Text"), "First");
  EXPECT_EQ(fontSize(), kLargerSize);

  // The hint has to be gone first, or the third would be ignored as the second was.
  game.RunUntil([&] { return !game.IsShown("CommonHintItem"); }, /*seconds=*/2);
  GameManager::ShowHint("Third");
  EXPECT_EQ(game.TextOf("CommonHintItem/Text"), "Third");
  EXPECT_EQ(fontSize(), kThemeSize);
}

TEST_F(Shortcuts, PopUpsAndEffectsRemoveThemselves) {
  const Handle<Node> layer = MapItemUtils::EffectRoot();
  const size_t before = ShownUnder(layer).size();
  const std::string icon = GameManager::GetMoneyIconStr(kPhyId);

  GameManager::ShowCommonConsume(layer.Get(), Vec3(-200, 0, 0), "-5", icon);
  GameManager::ShowCommonDownMaterial(layer.Get(), Vec3(200, 0, 0), icon);
  GameManager::ShowEffectByUIPos("Effects/effects_circle/effects_circle", layer.Get(), Vec3(0));
  EXPECT_GE(ShownUnder(layer).size(), before + 2);
  game.RunFor(0.2);
  // No frame runs before the file is looked for, so it must be written by the time this call
  // returns.
  ComUtils::CaptureScreen(Rect{0, 0, 64, 64}, game.DataFolder() + "/shots", "corner.png");
  EXPECT_TRUE(Files::Exists(game.DataFolder() + "/shots/corner.png"));
  game.Screenshot("pop_ups");

  game.RunFor(3);
  EXPECT_EQ(ShownUnder(layer).size(), before);
}

}  // namespace
}  // namespace Tessel
