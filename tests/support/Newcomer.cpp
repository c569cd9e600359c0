#include "tests/support/Newcomer.h"

#include "engine/ui/Canvas.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/tutorial/NewHandManager.h"

namespace support {
namespace {

using namespace engine;
using Tessel::NewHandManager;
using Tessel::UIPanel;

constexpr char kHand[] = "NewHandPanel/HandImg";
constexpr char kArrow[] = "NewHandPanel/Arrow_UV";
constexpr Vec2 kAnywhere{300, 400};
constexpr Vec2 kBeyondTheArrow{0, -60};
constexpr double kReadingSeconds = 1;
constexpr int kMostSmallSteps = 60;

std::string Current() {
  return Format("{0}.{1}", NewHandManager::CurStep(), NewHandManager::CurSmallStep());
}

bool IsShowing() {
  return NewHandManager::CurState() == Tessel::NewHandState::Playing;
}

}  // namespace

std::string Newcomer::Next(GameRun::Caller caller) {
  do {
    WaitForASmallStep(caller);
    _game.RunFor(kReadingSeconds);
  } while (!IsShowing());
  return Current();
}

void Newcomer::FollowTo(const std::string& smallStep, GameRun::Caller caller) {
  for (int i = 0; i < kMostSmallSteps; ++i) {
    if (Next(caller) == smallStep) return;
    DoAsShown();
  }
  _game.Fail("the tutorial goes round in circles: " + _seen, caller);
}

void Newcomer::FollowThrough(const std::string& smallStep, GameRun::Caller caller) {
  FollowTo(smallStep, caller);
  DoAsShown();
}

void Newcomer::WaitForASmallStep(GameRun::Caller caller) {
  constexpr int kMostGlances = 240;
  for (int glance = 0; !IsShowing(); ++glance) {
    if (glance == kMostGlances) _game.Fail("nothing leads on after " + _seen, caller);

    _game.RunFor(0.25);
    if (_game.IsShown("NPCTalkPanelNew/ArrowImg") || _game.IsOpen(UIPanel::Conversation)) _game.TapAt(kAnywhere);
    if (_game.IsShown("RewardShow/ClaimBtn")) _game.TapAt(Canvas::LocalToScreen(_game.Widget("RewardShow/ClaimBtn")));
  }
}

void Newcomer::DoAsShown() {
  const std::string smallStep = Current();
  _seen += (_seen.empty() ? "" : " ") + smallStep;
  if (takesPictures) _game.Screenshot("tutorial_" + smallStep);

  if (_game.IsShown("NewHandPanel/NextImg")) {
    _game.TapAt(kAnywhere);
  } else if (_game.IsShown("NewHandPanel/HandDragImg")) {
    DragAlong(WatchTheHand());
  } else if (_game.IsShown(kHand)) {
    _game.PlaceOf(_game.Widget(kHand));
    _game.TapAt(Canvas::LocalToScreen(_game.Widget(kHand)));
  } else if (_game.IsShown(kArrow)) {
    _game.TapAt(Canvas::LocalToScreen(_game.Widget(kArrow), kBeyondTheArrow));
  } else {
    _game.Fail(smallStep + " shows nothing to follow");
  }

  if (IsShowing() && Current() == smallStep) _game.RunFor(kReadingSeconds);
  if (IsShowing() && Current() == smallStep) _game.Fail("doing as " + smallStep + " shows does not end it");
}

std::vector<Vec2> Newcomer::WatchTheHand() {
  constexpr float kJump = 60;  // Pixels: no drag goes so far in a frame.
  const Node& hand = _game.Widget(kHand);
  const auto watchUntilItJumpsBack = [&] {
    std::vector<Vec2> path = {Canvas::LocalToScreen(hand)};
    _game.RunUntil([&] {
      const Vec2 place = Canvas::LocalToScreen(hand);
      if (glm::distance(place, path.back()) > kJump) return true;
      path.push_back(place);
      return false;
    });
    return path;
  };
  watchUntilItJumpsBack();
  return watchUntilItJumpsBack();
}

void Newcomer::DragAlong(const std::vector<Vec2>& path) {
  _game.PressAt(path.front());
  for (const Vec2 place : path) _game.MoveFingerTo(place, GameRun::kFrameSeconds);
  _game.Release();
}

}  // namespace support
