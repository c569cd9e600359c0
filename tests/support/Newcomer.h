#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/GameDriver.h"

namespace support {

// A player who knows nothing: reads stories, takes rewards, and does what the tutorial's hand and arrow show.
// Small steps are named as "4.2".
//
// By default it taps the hand's own place and drags along the hand's path frame by frame. With `asAPerson` it plays as
// a person: it looks `GameRun::kLookSeconds` before each touch, taps the middle of what the step lights (`Highlight`)
// wherever that is by then, and drags at a finger's pace the way it saw the hand go once, over the screen as it was.
class Newcomer {
 public:
  explicit Newcomer(GameDriver& game) : _game(game) {}

  // Waits for the next small step, and reads it.
  std::string Next(GameRun::Caller caller = GameRun::Caller::current());
  // Follows until that small step is on screen, or has been done too.
  void FollowTo(const std::string& smallStep, GameRun::Caller caller = GameRun::Caller::current());
  void FollowThrough(const std::string& smallStep, GameRun::Caller caller = GameRun::Caller::current());
  // The small steps that were shown since the last call, parted by spaces.
  std::string TakeSeen() { return std::exchange(_seen, {}); }
  // The way of the dragging hand on screen, from its start to its end.
  std::vector<engine::Vec2> WatchTheHand();
  void DragAlong(const std::vector<engine::Vec2>& path);

  // The middle on screen of what the running small step lights: the hole in its cover, the button raised above the
  // cover, or else where its hand taps. None when it lights nothing.
  std::optional<engine::Vec2> Highlight() const;

  // Leaves build/screenshots/tutorial_<small step>.png of each.
  bool takesPictures = false;
  bool asAPerson = false;

 private:
  void WaitForASmallStep(GameRun::Caller caller);
  void DoAsShown();
  void TapAsShown(engine::Vec2 point);

  GameDriver& _game;
  std::string _seen;
};

}  // namespace support
