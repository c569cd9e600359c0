/*
 * Queues raw touch, key, wheel and text events and checks how Input spreads them over frames. Each
 * Input::Sample call moves on by one frame, and the getters then describe that frame. The queue
 * and the state behind it are reached through static calls, so events a test leaves unplayed could
 * show up in the next one.
 */
#include "engine/device/Input.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum TouchPhase;
using testing::ElementsAre;

// The first touch of every frame, until all is quiet.
std::vector<Touch> PlayOut() {
  // Samples before the first look, so a frame the caller has already sampled is not in the result.
  // It stops at the first frame without touches.
  std::vector<Touch> seen;
  for (Input::Sample(); Input::TouchCount() > 0; Input::Sample()) seen.push_back(Input::GetTouch(0));
  return seen;
}

std::vector<TouchPhase> Phases(const std::vector<Touch>& touches) {
  std::vector<TouchPhase> phases;
  phases.reserve(touches.size());
  for (const Touch& touch : touches) phases.push_back(touch.phase);
  return phases;
}

TEST(Input, GesturesFasterThanAFrameLoseNoPhase) {
  Input::QueueTouchDown(0, {10, 10});
  Input::QueueTouchUp(0, {10, 10});
  Input::QueueTouchDown(0, {20, 20});
  Input::QueueTouchMove(0, {25, 20});
  Input::QueueTouchUp(0, {30, 20});

  const std::vector<Touch> seen = PlayOut();
  ASSERT_THAT(Phases(seen), ElementsAre(Began, Ended, Began, Moved, Ended));
  EXPECT_EQ(seen[2].position, Vec2(20, 20));
  // The move to 25 and the release at 30 share one frame: the delta is 30 - 20 = 10, and the end
  // follows a frame later.
  EXPECT_EQ(seen[3].deltaPosition, Vec2(10, 0));
  EXPECT_EQ(Input::PointerPosition(), Vec2(30, 20));
}

TEST(Input, LosingTheFocusCancelsTouchesAndKeys) {
  Input::QueueKey(Key::D, true);
  Input::QueueTouchDown(0, {});
  Input::QueueCancel();
  // The touch is already cancelled here, so this late release must add no second ending.
  Input::QueueTouchUp(0, {});

  Input::Sample();
  EXPECT_TRUE(Input::WasPressed(Key::MouseLeft));
  EXPECT_EQ(Input::Axes(), Vec2(1, 0));
  // The Sample above used up the frame in which the touch began, which leaves only the
  // cancellation to play out.
  EXPECT_THAT(Phases(PlayOut()), ElementsAre(Canceled));
  EXPECT_FALSE(Input::AnyKeyHeld());
}

TEST(Input, WheelIsAPinchOfFiftyPixelsANotchThatNeverLeavesOneFinger) {
  for (const float notches : {1.0f, -3.0f}) {
    Input::QueueWheel(notches);
    float spread = 0;
    for (Input::Sample(); Input::TouchCount() > 0; Input::Sample()) {
      ASSERT_EQ(Input::TouchCount(), 2);
      // Positive when the fingers move apart. The strides add up to 50 for one notch and to -150
      // for -3 notches.
      const float stride = Input::GetTouch(1).deltaPosition.x - Input::GetTouch(0).deltaPosition.x;
      EXPECT_EQ(Input::GetTouch(0).phase == Moved, std::abs(stride) > 5);
      spread += stride;
    }
    EXPECT_NEAR(spread, 50 * notches, 0.01);
  }
}

TEST(Input, ClickEndsAWheelPinchFirst) {
  Input::QueueWheel(10);
  Input::Sample();
  Input::QueueTouchDown(0, {});
  Input::QueueTouchUp(0, {});

  const std::vector<Touch> seen = PlayOut();
  // The pinch is already under way when the click is queued, so its end takes a frame of its own
  // before the click begins.
  ASSERT_THAT(Phases(seen), ElementsAre(Ended, Began, Ended));
  EXPECT_TRUE(seen[0].isWheelPinch);
  EXPECT_FALSE(seen[1].isWheelPinch);
}

TEST(Input, TextNeverOvertakesAKeyStroke) {
  Input::QueueText("a");
  Input::QueueKey(Key::Backspace, true);
  Input::QueueText("b");
  Input::QueueKey(Key::Backspace, false);

  Input::Sample();
  EXPECT_EQ(Input::TypedText(), "a");
  EXPECT_THAT(Input::KeyStrokes(), ElementsAre(Key::Backspace));
  // The "b" was typed after Backspace. In the same frame as "a" it would look as if it came before
  // the key, so it waits for the next one.
  Input::Sample();
  EXPECT_EQ(Input::TypedText(), "b");
}

}  // namespace
}  // namespace engine
