/*
 * Plays the game by touch through the driver and keeps the screen answered between moves. `Settle`
 * is the hub: it lets time pass in long frames and calls `AnswerScreen`, which tries lessons,
 * talks, story targets and known buttons in that order, until several looks in a row find nothing
 * to do. `WaitUntil` and `Board` both end in it, so a move hands back a screen at rest. Touches
 * branch on `_asAPerson` between the driver's exact and person-like taps. A journey goes by gate,
 * home button or chart, and `Board` waits out the change of map.
 */
#include "tests/support/Player.h"

#include "engine/base/Clock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapHelper.h"
#include "game/mapitems/MapItemBase.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneInfo.h"

namespace support {
namespace {

using namespace Tessel;

constexpr int kHome = 1;
constexpr double kGlanceSeconds = 0.25;
constexpr Vec2 kAnywhere{300, 300};

// In the order in which they may cover each other.
constexpr const char* kAnswers[] = {"MessageBoxPanel/CancelBtn", "MessageBoxPanel/OkBtn",
                                    "RewardShow/ClaimBtn",       "LevelUpPanel/SellBtn",
                                    "PhySavePanel/ClickBtn",     "openBtn",
                                    "ChoosePanel/Grid/lab",      "CloseBtn"};

}  // namespace

// Rounds up to whole glances: 1 second is four frames of 0.25, and 0.3 seconds is two. Zero runs
// no frame.
void Player::Pass(double seconds) {
  for (double passed = 0; passed < seconds; passed += kGlanceSeconds) {
    Clock::StretchNextFrame(kGlanceSeconds);
    _game.RunFrames(1);
  }
}

void Player::Touch(std::string_view path) {
  if (_asAPerson) return _game.TapAsAPerson(path);
  _game.Tap(path);
}

void Player::Touch(Node& widget) {
  if (_asAPerson) return _game.TapAsAPerson(widget);
  _game.Tap(widget);
}

void Player::TouchAt(Vec2 point) {
  if (_asAPerson) return _game.TapAsAPerson(point);
  _game.TapAt(point);
}

void Player::TouchMapObject(const GameDriver::MapItem& item) {
  if (_asAPerson) return _game.TapMapObjectAsAPerson(item);
  _game.TapMapObject(item);
}

// A drag starts with a bare press, so the look that a person-like tap brings with it has to be
// added by hand.
void Player::LookBeforeDragging() {
  if (_asAPerson) _game.RunFor(GameRun::kLookSeconds);
}

// The condition is tested before time passes, so one that already holds costs just the settling.
// Pop-ups are not answered while it waits, and since `Settle` runs after the condition held, it
// may have changed again on return.
void Player::WaitUntil(const std::function<bool()>& condition, std::string_view what) {
  constexpr int kPatienceSeconds = 600;
  constexpr int kEagerSeconds = 8;
  const int64_t start = Clock::UnixSeconds();
  while (!condition()) {
    const int64_t waited = Clock::UnixSeconds() - start;
    if (waited > kPatienceSeconds) _game.Fail(Format("waited in vain for {0}", what));

    // Short waits end within a quarter second of their moment, and long ones stay cheap: 20
    // seconds take about 32 short frames and 12 long ones.
    Clock::StretchNextFrame(waited < kEagerSeconds ? kGlanceSeconds : 1);
    _game.RunFrames(1);
  }
  Settle();
}

void Player::Settle() {
  constexpr int kQuietGlances = 4;
  constexpr int kFramesToLoadAPanel = 8;
  constexpr int kMostGlances = 600;
  for (int glance = 0, quiet = 0; quiet < kQuietGlances; ++glance) {
    if (glance == kMostGlances) _game.Fail("the screen does not come to rest");

    Pass(kGlanceSeconds);
    _game.RunFrames(kFramesToLoadAPanel / kQuietGlances);
    // One answer starts the count over, so rest means four quiet glances in a row, which also span
    // the eight frames that a panel may need to load.
    quiet = AnswerScreen() ? 0 : quiet + 1;
  }
}

// False when there is nothing to answer or to wait for.
bool Player::AnswerScreen() {
  // One answer a glance: what a tap opens or closes is judged afresh on the next one. The lesson
  // goes first, so that no tap below gets in its way.
  if (FollowLesson()) return true;
  if (_game.IsShown("NPCTalkPanelNew/ArrowImg") || _game.IsOpen(UIPanel::Conversation)) {
    Photograph(Format("scene_after_{0}", GameManager::LastMissionID()));
    TouchAt(kAnywhere);
    return true;
  }
  if (TapWhatTheStorySeeks()) return true;
  if (std::ranges::any_of(kAnswers, [this](const char* path) { return TapIfShown(path); })) return true;

  // Nothing to tap, but the game is still busy; true keeps `Settle` from taking this for rest.
  return PopTaskManager::Current() || MapHelper::GetStoryIsPlaying() || ModuleConst::Isloading ||
         _game.CurrentScene().CurIsBombing() || _game.IsOpen(UIPanel::Dark) || _game.IsOpen(UIPanel::Loading);
}

// The steps after the last lesson are reminders, which need no answer.
bool Player::FollowLesson() {
  if (!NewHandManager::IsGuilding() || NewHandManager::CurStep() > NewHandID::LIMIT_MAP) return false;

  // A lesson between two steps is not followed yet but still counts as an answer, so `Settle`
  // waits for it.
  if (NewHandManager::CurState() == NewHandState::Playing) _pupil.FollowThrough(_pupil.Next());
  return true;
}

// The first of that name that nothing covers.
// A story that waits for the player to find an object points at it.
bool Player::TapWhatTheStorySeeks() {
  const UIDataModule& ui = GameManager::GetUIDataModule();
  if (!ui.WaitForClick) return false;

  const GameDriver::MapItem item = _game.CurrentScene().FindItemByUniqueID(ui.WaitForClickSpriteId);
  if (!item) return false;

  TouchMapObject(item);
  return true;
}

bool Player::TapIfShown(std::string_view path) {
  for (int i = 0; const Handle<Node> widget = _game.FindWidget(Format("{0}[{1}]", path, i)); ++i) {
    const Vec2 place = _game.PlaceOf(*widget);
    const Handle<Node> hit = EventSystem::Raycast(place);
    // The hit may be a part of the widget or something around it. Any other hit means that the
    // widget is covered, and the next of that name is tried.
    if (!hit || !(hit->IsInside(*widget) || widget->IsInside(*hit))) continue;

    TouchAt(place);
    return true;
  }
  return false;
}

void Player::Photograph(const std::string& name) {
  // A talk of many lines asks for the same name at each tap; only a change of name leaves a
  // picture.
  if (!picturePrefix.empty() && std::exchange(_lastPicture, name) != name) _game.Screenshot(picturePrefix + name);
}

void Player::Open(const GameDriver::MapItem& item, UIPanel panel) {
  constexpr double kPatienceSeconds = 10;
  TouchMapObject(item);
  if (!_game.TryRunUntil([&] { return _game.IsOpen(panel); }, kPatienceSeconds))
    _game.Fail(Format("a tap on map object {0} ({1}) opened no panel {2}", item->ID(), item->UniqueID(),
                      static_cast<int>(panel)));
  // `Settle` would not do here: its answers include `CloseBtn`, which could shut the panel just
  // opened. Only lessons that the panel starts are followed.
  do {
    _game.RunFor(1);
  } while (FollowLesson());
}

void Player::TravelTo(int sceneId) {
  if (sceneId == GameManager::CurSceneID()) return;

  if (const int parent = SceneEx::GetFatherMapID(sceneId); parent != 0 && parent != GameManager::CurSceneID())
    SailTo(parent);
  // An island is entered where it was left, which may be behind its gate.
  if (SceneEx::CheckSceneIsPair(GameManager::CurSceneID(), sceneId)) {
    TouchMapObject("gate");
  } else if (sceneId == kHome) {
    Touch("BackToMainBtn");
  } else if (sceneId != GameManager::CurSceneID()) {
    // `SailTo` boards by itself, so this must not fall through to the `Board` below.
    return SailTo(sceneId);
  }
  Board();
}

void Player::SailTo(int sceneId) {
  Touch("MapBtn");
  _game.WaitFor(UIPanel::SwitchMap);
  Pass(1);

  // The islands of the chapter are listed; those of live events and limited times have slots of their own.
  const auto findOnPage = [&]() -> Handle<Node> {
    std::vector<std::string> cells;
    // List cells count from 0 and the slots below from 1; each run ends at the first that is not
    // shown.
    for (int i = 0; _game.IsShown(Format("PassItem[{0}]", i)); ++i) cells.push_back(Format("PassItem[{0}]", i));
    for (const char* slots : {"ActivityPass", "TimeLimitPass"}) {
      for (int i = 1; _game.IsShown(Format("{0}{1}", slots, i)); ++i) cells.push_back(Format("{0}{1}", slots, i));
    }
    for (const std::string& cell : cells) {
      if (_game.TextOf(cell + "/NameTxt") == SceneEx::GetName(sceneId)) return _game.FindWidget(cell);
    }
    return nullptr;
  };
  // Turns one page at most, so a scene further off than the next page fails below.
  if (!findOnPage()) Touch(_game.IsShown("RightArrows") ? "RightArrows" : "LeftArrows");
  Pass(3);
  if (!findOnPage()) _game.Fail(Format("the chart does not show scene {0}", sceneId));

  Photograph(Format("chart_{0}", sceneId));
  Touch(*findOnPage());
  Board();
}

void Player::Board() {
  // The condition itself taps the box, and ends the wait with that tap or when loading starts
  // unasked.
  _game.RunUntil([&] { return TapIfShown("MessageBoxPanel/OkBtn") || ModuleConst::Isloading; }, 10);
  _game.RunFor(1);
  _game.WaitForTheMap();
  Settle();
}

}  // namespace support
