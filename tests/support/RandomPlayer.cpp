/*
 * Plays the game by weighted chance: each pass of Play rolls for one kind of move, makes it and
 * lets a few frames run. Moves on widgets list the handlers that a raycast can reach and let
 * Choose pick one; moves on objects pick a sprite outside the fog and turn the view to it before
 * measuring its place on the screen. All chance is drawn from _random in sequence, so adding or
 * reordering a draw changes what a seed plays. _uses counts picks by path across all moves and
 * steers both the choice and the boredom. ReturnToTheMap works apart from the roll and clears the
 * screen until the map stays free.
 */
#include "tests/support/RandomPlayer.h"

#include <algorithm>
#include <map>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/device/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/net/NetManager.h"
#include "game/story/StoryMoudle.h"
#include "game/story/player/OperaEnv.h"
#include "game/story/script/BasePlayInstruction.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace support {
namespace {

using namespace Tessel;

constexpr double kQuickDragSeconds = 0.2;
constexpr double kLongPressSeconds = 1.6;
// An exclusive bound: Choose makes 0 to 7 further draws.
constexpr int kMostExtraDraws = 8;
constexpr int kUsesUntilBored = 3;

// Another account has another save.
constexpr std::string_view kLeftAlone[] = {"AccountPanel/", "LoginPanel/"};
// Matched as a part of the node's own name, so CloseBtn counts as a way out.
constexpr std::string_view kWaysOut[] = {"Close", "Cancel", "Skip", "Back"};

bool ContainsAny(const std::string& text, std::span<const std::string_view> parts) {
  return std::ranges::any_of(parts, [&](std::string_view part) { return Contains(text, part); });
}

bool IsWayOut(const Node& control) {
  return ContainsAny(control.Name(), kWaysOut);
}

// The slash limits this to nodes below the panel.
bool IsOfHud(const Node& control) {
  return Contains(control.FullPath(), "MainUIPanel/");
}

void Note(const std::string& move) {
  Log::Info(Format("frame {0}: the player {1}", Clock::FrameCount(), move));
}

// The middle, or else a point near a corner: a backdrop is covered by its dialog.
std::optional<Vec2> ReachablePlace(const Node& control) {
  const Handle<RectTransform> rect = control.GetRectTransform();
  if (!rect) return std::nullopt;

  const Rect area = rect->LocalRect();
  // At 0.45 the place lies 5% of the size in from two edges: for a control of 200 by 100 it is 90
  // and 45 from the centre, 10 and 5 from the edges.
  for (const float outward : {0.0f, 0.45f}) {
    const Vec2 place = Canvas::LocalToScreen(control, area.Center() + outward * Vec2(area.width, area.height));
    if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(place)) continue;
    // The hit may be a child, such as a label on a button. A hit outside the control means that
    // something else covers this place.
    if (const Handle<Node> hit = EventSystem::Raycast(place); hit && hit->IsInside(control)) return place;
  }
  return std::nullopt;
}

template <class Handler>
void CollectHandlers(Node& node, std::vector<Handle<Node>>& found) {
  // Nothing below an inactive node is active either, so the descent ends here.
  if (!node.IsActiveInHierarchy()) return;

  if (node.FindComponent<Handler>()) found.emplace_back(&node);
  for (const Ref<Node>& child : node.Children()) CollectHandlers<Handler>(*child, found);
}

// By static id, so that a field of grass is no likelier than the one mill.
std::map<int, std::vector<int>> SpritesInTheClear(MSpriteType type) {
  std::map<int, std::vector<int>> kinds;
  for (const auto& [spriteId, sprite] : MapHelper::GetSpriteInfoDicByType(type)) {
    if (!MapCommon::IsFogAtPoint(sprite->RowIndex(), sprite->ColIndex())) kinds[sprite->ResId()].push_back(spriteId);
  }
  return kinds;
}

// Where a story that holds the screen has got to.
std::string StoryState() {
  // Empty for any other popup, so that the failure message simply leaves the story out.
  if (!PopTaskManager::CurrentIsType(PopTaskType::TaskStory)) return {};

  StoryMoudle& stories = StoryMoudle::Get();
  const Ref<BasePlayInstruction> last = stories.Opera()->Script().CurrentInstruction();
  if (!stories.Opera()->IsPlaying()) return Format(" (story {0}, not playing)", stories.StoryID());
  return Format(" (story {0}, last taken instruction of type {1})", stories.StoryID(),
                last ? last->InsType() : InstructionType::None);
}

}  // namespace

void RandomPlayer::Play(int moves) {
  constexpr int kLongestPauseFrames = 12;
  for (int i = 0; i < moves; ++i) {
    MakeMove();
    _game.RunFrames(_random.Next(kLongestPauseFrames));
  }
}

void RandomPlayer::MakeMove() {
  struct Move {
    void (RandomPlayer::*make)();
    int shareOnTheMap;
    int shareElsewhere;
  };
  // Each column adds up to 100, to match the roll; with a smaller sum some rolls would make no
  // move. A roll of 30 on the map goes to 4, 3 and then -13, which is DragControl; elsewhere it
  // falls below 0 at once, which is TapControl. A share of 0 can never be the one that takes the
  // roll below 0.
  static constexpr Move kMoves[] = {
      {&RandomPlayer::TapControl, 26, 62}, {&RandomPlayer::HoldControl, 1, 4},  {&RandomPlayer::DragControl, 16, 13},
      {&RandomPlayer::Dismiss, 1, 9},      {&RandomPlayer::TapObject, 33, 0},   {&RandomPlayer::MoveObject, 3, 0},
      {&RandomPlayer::TapAnywhere, 4, 5},  {&RandomPlayer::DragAnywhere, 3, 2}, {&RandomPlayer::Zoom, 1, 1},
      {&RandomPlayer::Wait, 6, 2},         {&RandomPlayer::SkipTime, 3, 2},     {&RandomPlayer::Travel, 3, 0},
  };

  // The map counts as in play only where no widget catches a ray at this one point, so a dialog
  // there switches to the other column.
  const bool isOnTheMap = !ModuleConst::Isloading && !_game.IsOpen(UIPanel::BuildPlace) &&
                          !EventSystem::Raycast(Screen::Size() * Vec2(0.5f, 0.7f));
  int roll = _random.Next(100);
  for (const Move& move : kMoves) {
    roll -= isOnTheMap ? move.shareOnTheMap : move.shareElsewhere;
    if (roll < 0) return (this->*move.make)();
  }
}

void RandomPlayer::ReturnToTheMap() {
  constexpr int kAttempts = 200;
  constexpr double kCalmSeconds = 2;

  // Each attempt that does not return runs at least half a second of the game, so the player is
  // given 100 seconds or more before the scenario fails.
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (IsMapFree()) {
      // One free moment is not enough: the map must stay free for two seconds, and whatever covers
      // it sooner is dealt with by the next attempts.
      if (!_game.TryRunUntil([&] { return !IsMapFree(); }, kCalmSeconds)) return;
    } else if (TapWhatTheStorySeeks()) {
    } else if (OneIn(5)) {
      // A blind tap can get past a screen that Dismiss finds no click handler on.
      TapAnywhere();
    } else {
      Dismiss();
    }
    _game.RunFor(0.5);
  }

  const Ref<PopTaskBase> popup = PopTaskManager::Current();
  const Handle<Node> cover = EventSystem::Raycast(Screen::Size() / 2.0f);
  _game.Fail(Format("the player is stuck: popup kind {0}{1}, under {2}, with the network {3} and {4}",
                    popup ? popup->TaskType() : PopTaskType::TaskNone, StoryState(),
                    cover ? cover->FullPath() : "nothing", NetManager::NetClose ? "closed" : "open",
                    TransactionManagerNew::IsIdle() ? "nothing to save" : "changes waiting to be saved"));
}

// A lesson of the tutorial rightly waits until it is done.
bool RandomPlayer::IsMapFree() const {
  if (PopTaskManager::CurrentIsType(PopTaskType::TaskNewHand)) return true;

  // Both points must be covered, so a widget that lies over only one of them does not count as a
  // cover.
  const bool isCovered = EventSystem::Raycast(Screen::Size() * Vec2(0.3f, 0.7f)) &&
                         EventSystem::Raycast(Screen::Size() * Vec2(0.7f, 0.4f));
  return !isCovered && !ModuleConst::Isloading && !PopTaskManager::Current() && !_game.IsOpen(UIPanel::BuildPlace) &&
         _game.IsShown("MainUIPanel");
}

// A story that waits for the player to find an object points at it, and refuses every other tap on the map.
bool RandomPlayer::TapWhatTheStorySeeks() {
  const UIDataModule& ui = GameManager::GetUIDataModule();
  if (!ui.WaitForClick) return false;

  const GameDriver::MapItem item = _game.CurrentScene().FindItemByUniqueID(ui.WaitForClickSpriteId);
  // Returning false here lets ReturnToTheMap try a tap or a dismissal instead.
  if (!item) return false;

  Note(Format("taps object {0}, which the story points at", ui.WaitForClickSpriteId));
  _game.TapMapObject(item);
  return true;
}

void RandomPlayer::TapControl() {
  std::vector<Control> controls = Controls<ClickHandler>();
  // Three times in four the ways out are set aside, so that an open panel gets used before it is
  // closed.
  if (!OneIn(4)) std::erase_if(controls, [](const Control& control) { return IsWayOut(*control.node); });

  const std::optional<Control> control = Choose(std::move(controls), "taps");
  if (!control) return;

  // Choose has already counted this pick, so boredom starts with the fourth one, 4 > 3. Holds and
  // drags of the same path count too. It is read before the tap, which may take the node away.
  const bool isBored = _uses[control->node->FullPath()] > kUsesUntilBored;
  _game.TapAt(control->place);
  if (OneIn(8)) _game.TapAt(control->place);

  if (isBored && OneIn(2)) {
    // What the tap opened gets time to appear before Dismiss lists the controls.
    _game.RunFor(0.5);
    Dismiss();
  }
}

void RandomPlayer::HoldControl() {
  if (const auto control = Choose(Controls<PressHandler>(), "holds")) _game.LongPressAt(control->place, 0.8);
}

// Seeds, tools and recipes are carried to the object in view and swept over its neighbours.
void RandomPlayer::DragControl() {
  const std::optional<Control> control = Choose(Controls<DragHandler>(), "drags");
  // Choose has counted and noted the pick by now, so a drag in the log may have been dropped here.
  if (!control || (IsOfHud(*control->node) && !OneIn(6))) return;

  _game.PressAt(control->place);
  _game.MoveFingerTo(Screen::Size() / 2.0f, kQuickDragSeconds);
  if (OneIn(2)) _game.MoveFingerTo(SomePlace(), kQuickDragSeconds);
  _game.Release();
}

void RandomPlayer::Dismiss() {
  std::vector<Control> controls = Controls<ClickHandler>();
  // Tapping the HUD would close nothing.
  std::erase_if(controls, [](const Control& control) { return IsOfHud(*control.node); });

  const auto isWayOut = [](const Control& control) { return IsWayOut(*control.node); };
  // Seven times in eight a way out is taken if there is one. Otherwise any control outside the HUD
  // may be tapped, which also answers dialogs that offer only a choice.
  if (std::ranges::any_of(controls, isWayOut) && !OneIn(8)) std::erase_if(controls, std::not_fn(isWayOut));
  if (const auto control = Choose(std::move(controls), "leaves by")) _game.TapAt(control->place);
}

// Most objects are selected by one tap and used by the next.
void RandomPlayer::TapObject() {
  const std::optional<Vec2> place = PlaceOfSomeObject();
  if (!place) return;

  for (int taps = _random.Range(1, 4); taps > 0; --taps) {
    _game.TapAt(*place);
    _game.RunFrames(6);
  }
  // Gives whatever the taps brought up time to appear, so that DragControl can find it.
  _game.RunFor(0.4);
  if (OneIn(2)) DragControl();
}

void RandomPlayer::MoveObject() {
  const std::optional<Vec2> place = PlaceOfSomeObject();
  if (!place) return;

  // The object meant was named by the note in PlaceOfSomeObject.
  Note("tries to move it");
  _game.PressAt(*place);
  // The finger rests on the object before it moves, which sets this apart from a quick drag of the
  // map.
  _game.RunFor(kLongPressSeconds);
  _game.MoveFingerTo(SomePlace(), kQuickDragSeconds);
  _game.Release();
}

void RandomPlayer::TapAnywhere() {
  Note("taps somewhere");
  _game.TapAt(SomePlace());
}

void RandomPlayer::DragAnywhere() {
  Note("drags somewhere");
  // Drawn before the call, since C++ leaves the order of evaluating arguments open and the two
  // ends could otherwise swap for the same seed.
  const Vec2 from = SomePlace();
  _game.Drag(from, SomePlace(), kQuickDragSeconds);
}

void RandomPlayer::Zoom() {
  Note("turns the wheel");
  _game.TurnWheel(_random.Range(-3.0f, 3.0f));
}

void RandomPlayer::Wait() {
  _game.RunFor(_random.Range(0.5f, 3.0f));
}

void RandomPlayer::SkipTime() {
  // Repeated entries are likelier: 60 and 300 come up twice in nine. An absence of 26 hours passes
  // a midnight whatever the hour.
  constexpr int kSeconds[] = {20, 60, 60, 300, 300, 1800, 4 * 3600, 26 * 3600, 80 * 3600};
  const int seconds = kSeconds[_random.Next(std::ssize(kSeconds))];
  Note(Format("is away for {0} s", seconds));
  _game.SkipTime(seconds);
}

void RandomPlayer::Travel() {
  // IsMapFree also holds during a tutorial lesson, so the popup is checked separately to keep the
  // player from leaving in the middle of one.
  if (!IsMapFree() || PopTaskManager::Current()) return;

  SceneModule& scenes = GameManager::GetSceneModule();
  // Index 0 is favoured: with five passes it comes up 60% of the time, half directly and a tenth
  // by the even draw.
  const Ref<PassData> target = scenes.GetPassDataAt(OneIn(2) ? 0 : _random.Next(scenes.PassCount()));
  if (!target->CanEnter() || target->ID() == GameManager::CurSceneID()) return;

  Note(Format("travels to scene {0}", target->ID()));
  scenes.SwitchScene(target->ID());
}

template <class Handler>
std::vector<RandomPlayer::Control> RandomPlayer::Controls() const {
  std::vector<Handle<Node>> nodes;
  for (const Canvas* canvas : Canvas::Roots()) CollectHandlers<Handler>(canvas->GetNode(), nodes);

  std::vector<Control> controls;
  for (const Handle<Node>& node : nodes) {
    // Ways out are kept even in these panels, so that one which has been opened can still be left.
    if (!IsWayOut(*node) && ContainsAny(node->FullPath(), kLeftAlone)) continue;
    if (const std::optional<Vec2> place = ReachablePlace(*node)) controls.push_back({node, *place});
  }
  return controls;
}

// The HUD is always there, so whatever else has appeared is preferred, and so is what has seldom been used.
std::optional<RandomPlayer::Control> RandomPlayer::Choose(std::vector<Control> controls, const char* purpose) {
  const auto isOfHud = [](const Control& control) { return IsOfHud(*control.node); };
  // When only the HUD is there nothing is removed, so this step never empties a list that had
  // controls.
  if (!std::ranges::all_of(controls, isOfHud) && !OneIn(3)) std::erase_if(controls, isOfHud);
  if (controls.empty()) return std::nullopt;

  const auto uses = [this](const Control& control) -> int& { return _uses[control.node->FullPath()]; };
  Control control = controls[_random.Next(Count(controls))];
  // The least used of the draws wins, and a tie keeps the earlier one. With uses of 5, 2 and 2 the
  // second draw stays. A path not seen before counts as 0.
  for (int draws = _random.Next(kMostExtraDraws); draws > 0; --draws) {
    const Control& other = controls[_random.Next(Count(controls))];
    if (uses(other) < uses(control)) control = other;
  }
  ++uses(control);
  Note(Format("{0} {1}", purpose, control.node->FullPath()));
  return control;
}

std::optional<Vec2> RandomPlayer::PlaceOfSomeObject() {
  const MSpriteType type = OneIn(4) ? MSpriteType::MapRes : MSpriteType::Building;
  const auto kinds = SpritesInTheClear(type);
  if (kinds.empty()) return std::nullopt;

  // A kind is entered only together with a sprite, so its list is never empty.
  const auto& [kind, sprites] = *std::next(kinds.begin(), _random.Next(Count(kinds)));
  const int spriteId = sprites[_random.Next(Count(sprites))];
  const GameDriver::MapItem item = _game.CurrentScene().FindItemByUniqueID(spriteId, type);
  if (!item) return std::nullopt;

  Note(Format("turns to object {0}, a {1}", spriteId, kind));
  const Vec3 middle = item->MidPos();
  GameWorld::GetIns().ViewPosition(middle, 0.05f);
  // The view needs these frames to move; the place on the screen is only right afterwards.
  _game.RunFrames(4);
  return _game.OnScreen(middle);
}

Vec2 RandomPlayer::SomePlace() {
  // Braces evaluate from left to right, so x is always drawn before y; parentheses would not
  // promise that. The margins keep a tenth of the screen free on each side.
  return Screen::Size() * Vec2{_random.Range(0.1f, 0.9f), _random.Range(0.1f, 0.9f)};
}

}  // namespace support
