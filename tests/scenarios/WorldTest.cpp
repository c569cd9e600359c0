#include <gtest/gtest.h>

#include "engine/device/Screen.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

class World : public support::Scenario {
 protected:
  void Record(std::initializer_list<int> dataIds) {
    for (const int dataId : dataIds) {
      TesselGame::GetDataDispatcher().RegisterDataListener(
          dataId, {&listener, [this](int id, int64_t, IShareableData*) { events.push_back(id); }});
    }
  }

  Object listener;
  std::vector<int> events;
};

TEST_F(World, ATapOnTheGroundClicksAndADragDoesNot) {
  game.Start(Save::AfterTutorial);
  ASSERT_TRUE(game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false));
  Record({GameEvents::EVENT_MAP_CLICK_MAP, GameEvents::EVENT_MAP_CLICK_OBJECT, GameEvents::EVENT_MAP_TOUCH_END,
          GameEvents::EVENT_ON_MAP_DRAG});

  const Vec2 centre = Screen::Size() / 2.0f;
  game.TapAt(centre);
  EXPECT_EQ(std::exchange(events, {}),
            (std::vector<int>{GameEvents::EVENT_MAP_CLICK_MAP, GameEvents::EVENT_MAP_CLICK_OBJECT,
                              GameEvents::EVENT_MAP_TOUCH_END}));

  game.Drag(centre, centre + Vec2(40, 0));
  EXPECT_EQ(std::exchange(events, {}), std::vector<int>{GameEvents::EVENT_MAP_TOUCH_END});

  game.Drag(centre, centre + Vec2(200, 0));
  EXPECT_TRUE(Contains(events, GameEvents::EVENT_ON_MAP_DRAG));
  EXPECT_FALSE(Contains(events, GameEvents::EVENT_MAP_CLICK_OBJECT));
}

TEST_F(World, TheMapLoadsAgainAfterANewLoginEvenWithoutTheServersMapData) {
  game.Start(Save::AfterTutorial);
  game.Backend().Inject({.service = "GetMapData", .kind = backend::FaultKind::Refuse});
  game.LogInAgain();

  EXPECT_EQ(game.Backend().RequestCount("EnterMap"), 2);
  EXPECT_FALSE(ModuleConst::Isloading);
  EXPECT_TRUE(game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false));
}

}  // namespace
}  // namespace Tessel
