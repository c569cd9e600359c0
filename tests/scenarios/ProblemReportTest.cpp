/*
 * Checks the problem report from the gesture or key that opens it to the files that reach the test
 * backend. The fixture makes the swipes and reads back what was stored in the reports folder.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "engine/device/Input.h"
#include "engine/render/Bitmap.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/net/login/PlayerModule.h"
#include "game/ui/UIIds.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

class ProblemReport : public support::Scenario {
 protected:
  // The fingers start 40 apart in a column, finger 2 at (400, 280). They go down, move and lift
  // together, with two frames between, so that the game sees each phase with all of them.
  void Swipe(int fingers, Vec2 by) {
    const auto start = [](int finger) { return Vec2(400, 200 + 40 * finger); };
    for (int i = 0; i < fingers; ++i) Input::QueueTouchDown(i, start(i));
    game.RunFrames(2);
    for (int i = 0; i < fingers; ++i) Input::QueueTouchMove(i, start(i) + by);
    game.RunFrames(2);
    for (int i = 0; i < fingers; ++i) Input::QueueTouchUp(i, start(i) + by);
    game.RunFor(0.5);
  }

  std::vector<std::string> Reports() {
    const std::string folder = game.backendSettings.dataDir / "reports";
    std::vector<std::string> contents;
    for (const std::string& name : Files::List(folder)) contents.push_back(*Files::Read(Path::Join(folder, name)));
    return contents;
  }
};

TEST_F(ProblemReport, OpensOnlyForThreeFingersThatSlideFarSideways) {
  game.Start(support::Save::AfterTutorial);
  // The limit lies between 256, which is too short, and 257, which opens the panel to the left as
  // well. Three fingers moving along y or four moving sideways do nothing.
  Swipe(3, {0, 300});
  Swipe(3, {256, 0});
  Swipe(4, {300, 0});
  EXPECT_FALSE(game.IsOpen(UIPanel::MultiFinger));

  Swipe(3, {-257, 0});
  game.Tap("MultiFingerPanel/BackBtn");
  EXPECT_FALSE(game.IsOpen(UIPanel::MultiFinger));
  EXPECT_TRUE(Reports().empty());
}

TEST_F(ProblemReport, UploadsTheScreenAndTheLogUnderThePlayersWords) {
  game.Start(support::Save::AfterTutorial);
  game.Errors().Allow("the mill jammed");
  Debug::LogError("the mill jammed");
  // The space, &, = and # would break up a request that did not escape them.
  GameManager::GetPlayerModule().SetName("wren &uid=#1");

  Input::QueueKey(Key::F12, /*isDown=*/true);
  game.Tap("MultiFingerPanel/LogTip");
  game.Type("No flour came out.");
  game.Screenshot("problem_report");
  game.Tap("MultiFingerPanel/OpBtn");
  game.RunFor(1);

  std::vector<std::string> reports = Reports();
  ASSERT_EQ(reports.size(), 2u);
  // The order of the listed files is not relied on: whichever decodes as a picture goes first.
  if (!Bitmap::Decode(reports[0])) std::swap(reports[0], reports[1]);
  const std::optional<Bitmap> picture = Bitmap::Decode(reports[0]);
  ASSERT_TRUE(picture);
  // 1024 wide, the height cut down to whole pixels: 576 on the default screen, 460 on 2400 x 1080.
  const int height = static_cast<int>(static_cast<float>(game.window.height) * 1024 / game.window.width);
  EXPECT_EQ(Vec2(picture->Width(), picture->Height()), Vec2(1024, height));
  EXPECT_TRUE(reports[1].starts_with("No flour came out.\r\n"));
  EXPECT_TRUE(Contains(reports[1], "the mill jammed"));
  Files::Write(support::ScreenshotPath("problem_report_upload"), picture->EncodePng());
}

}  // namespace
}  // namespace Tessel
