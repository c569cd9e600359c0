/*
 * Plays the tutorial by doing what the screen shows, one small step at a time. Next waits until a
 * step is showing, DoAsShown finds its cue and taps or drags accordingly, and FollowTo repeats the
 * two until the wanted step comes up. `asAPerson` chooses between direct input and input with a
 * look before it. Each step that is acted on is added to `_seen`, which the failure messages print
 * as the trail so far.
 */
#include "tests/support/Newcomer.h"

#include "engine/device/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/tutorial/NewHandEvent.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/rows/NewHand.h"
#include "game/ui/UICollection.h"

namespace support {
namespace {

using namespace engine;
using Tessel::NewHandEvent;
using Tessel::NewHandManager;
using Tessel::UICollection;
using Tessel::UIPanel;

constexpr char kHand[] = "NewHandPanel/HandImg";
constexpr char kArrow[] = "NewHandPanel/Arrow_UV";
// In screen pixels, for moments when the place of the tap does not matter.
constexpr Vec2 kAnywhere{300, 400};
// In the arrow's own coordinates, converted to the screen together with it.
constexpr Vec2 kBeyondTheArrow{0, -60};
constexpr double kReadingSeconds = 1;
constexpr int kMostSmallSteps = 60;

// Step and small step joined by a dot, such as "3.2"; FollowTo compares its argument with this
// form.
std::string Current() {
  return Format("{0}.{1}", NewHandManager::CurStep(), NewHandManager::CurSmallStep());
}

bool IsShowing() {
  return NewHandManager::CurState() == Tessel::NewHandState::Playing;
}

// A step may draw its target above the cover instead of cutting a hole.
Handle<Node> RaisedTarget() {
  const auto row = NewHandManager::CurNewHand();
  if (!row || row->getBtnShow() != 1) return nullptr;

  const Handle<Node> highlight = NewHandManager::TargetHighLightUIObj();
  // The highlighted object comes first, and the plain target stands in when there is none.
  return highlight ? highlight : NewHandManager::TargetUIObj();
}

}  // namespace

// The step can end while it is being read, in which case the wait starts over. The step returned
// is thus one that is showing now.
std::string Newcomer::Next(GameRun::Caller caller) {
  do {
    WaitForASmallStep(caller);
    _game.RunFor(kReadingSeconds);
  } while (!IsShowing());
  return Current();
}

// Stops with the wanted step showing but not yet done; FollowThrough does it as well. After 60
// other steps the scenario fails, so a tutorial that repeats itself cannot run for ever.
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
  // A glance of 0.25 s is 7.5 frames, rounded up to 8, so 240 of them give up after about 64 s of
  // game time, plus the time of any taps.
  constexpr int kMostGlances = 240;
  for (int glance = 0; !IsShowing(); ++glance) {
    if (glance == kMostGlances) _game.Fail("nothing leads on after " + _seen, caller);

    _game.RunFor(0.25);
    // Conversations and rewards can stand between two steps, and are tapped away so that the next
    // one can start.
    if (_game.IsShown("NPCTalkPanelNew/ArrowImg") || _game.IsOpen(UIPanel::Conversation)) _game.TapAt(kAnywhere);
    if (_game.IsShown("RewardShow/ClaimBtn")) _game.TapAt(Canvas::LocalToScreen(_game.Widget("RewardShow/ClaimBtn")));
  }
}

void Newcomer::DoAsShown() {
  // Remembered before acting, as the current step usually changes with the tap.
  const std::string smallStep = Current();
  _seen += (_seen.empty() ? "" : " ") + smallStep;
  if (takesPictures) _game.Screenshot("tutorial_" + smallStep);

  // The order of these cases matters when several cues show at once: a drag, for instance, has to
  // be tried before the highlight, which would only be tapped.
  if (_game.IsShown("NewHandPanel/NextImg")) {
    TapAsShown(kAnywhere);
  } else if (_game.IsShown("NewHandPanel/HandDragImg")) {
    asAPerson ? _game.DragAsAPerson(WatchTheHand()) : DragAlong(WatchTheHand());
  } else if (asAPerson && Highlight()) {
    // Where it was last seen, should the step end during the look.
    Vec2 seen = *Highlight();
    _game.TapAsAPerson([&] { return seen = Highlight().value_or(seen); });
  } else if (_game.IsShown(kHand)) {
    // Called for its wait until the hand rests; the tap goes to the hand's own point and not to
    // the centre that this returns.
    _game.PlaceOf(_game.Widget(kHand));
    _game.TapAt(Canvas::LocalToScreen(_game.Widget(kHand)));
  } else if (_game.IsShown(kArrow)) {
    TapAsShown(Canvas::LocalToScreen(_game.Widget(kArrow), kBeyondTheArrow));
  } else {
    _game.Fail(smallStep + " shows nothing to follow");
  }

  // A step may need a moment to end, so it gets one more second before the same step still showing
  // counts as a failure.
  if (IsShowing() && Current() == smallStep) _game.RunFor(kReadingSeconds);
  if (IsShowing() && Current() == smallStep) _game.Fail("doing as " + smallStep + " shows does not end it");
}

void Newcomer::TapAsShown(Vec2 point) {
  asAPerson ? _game.TapAsAPerson(point) : _game.TapAt(point);
}

std::optional<Vec2> Newcomer::Highlight() const {
  for (const char* cover : {"NewHandPanel/RectMask", "NewHandPanel/CircleMask"}) {
    const Handle<Node> mask = _game.FindWidget(cover);
    const Handle<NewHandEvent> hole = mask ? mask->GetComponent<NewHandEvent>() : nullptr;
    // A mask without a hole of some width marks nothing, so the other one is tried.
    if (!hole || hole->Size.x <= 0) continue;

    const Handle<Node> raised = RaisedTarget();
    const Handle<RectTransform> rect = raised ? raised->GetRectTransform() : nullptr;
    if (rect) return Canvas::LocalToScreen(*raised, rect->LocalRect().Center());
    return Canvas::LocalToScreen(UICollection::GetIns().UICanvas()->GetNode(), hole->CenterPos);
  }

  const Handle<Node> hand = _game.FindWidget(kHand);
  // CurPos is read in the coordinates of the hand's parent, so the answer does not depend on where
  // the moving hand image is.
  if (hand && hand->Parent()) return Canvas::LocalToScreen(*hand->Parent(), NewHandManager::CurPos());
  return std::nullopt;
}

std::vector<Vec2> Newcomer::WatchTheHand() {
  // Of the screen's height: no drag goes so far in a frame, and every way back to its start is longer.
  constexpr float kJumpOfHeight = 1 / 12.0f;
  // On a screen 1080 high this is 90 pixels.
  const float jump = kJumpOfHeight * Screen::Size().y;
  const Node& hand = _game.Widget(kHand);
  const auto watchUntilItJumpsBack = [&] {
    // Starting with the present place keeps the path from ever being empty, which DragAlong relies
    // on.
    std::vector<Vec2> path = {Canvas::LocalToScreen(hand)};
    // The condition also does the recording: it is checked once a frame and adds one point each
    // time.
    _game.RunUntil([&] {
      const Vec2 place = Canvas::LocalToScreen(hand);
      if (glm::distance(place, path.back()) > jump) return true;
      path.push_back(place);
      return false;
    });
    return path;
  };
  // The first watch may begin halfway along, so its path is thrown away. It ends in the frame of
  // the jump back, and the second watch therefore records the movement from its start.
  watchUntilItJumpsBack();
  return watchUntilItJumpsBack();
}

void Newcomer::DragAlong(const std::vector<Vec2>& path) {
  _game.PressAt(path.front());
  // One frame for each recorded point repeats the hand's own pace.
  for (const Vec2 place : path) _game.MoveFingerTo(place, GameRun::kFrameSeconds);
  _game.Release();
}

}  // namespace support
