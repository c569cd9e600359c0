#pragma once

#include <string>
#include <vector>

#include "tests/support/GameDriver.h"

namespace support {

// A player who knows nothing: reads stories, takes rewards, and does what the tutorial's hand and arrow show.
// Small steps are named as "4.2".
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

  // Leaves build/screenshots/tutorial_<small step>.png of each.
  bool takesPictures = false;

 private:
  void WaitForASmallStep(GameRun::Caller caller);
  void DoAsShown();

  GameDriver& _game;
  std::string _seen;
};

}  // namespace support
