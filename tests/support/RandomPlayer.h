#pragma once

#include <map>
#include <vector>

#include "engine/base/Random.h"
#include "tests/support/GameDriver.h"

namespace support {

// A player without a plan, who works whatever is on the screen. Each move is noted in the scenario's log.
class RandomPlayer {
 public:
  RandomPlayer(GameDriver& game, uint64_t seed) : _game(game), _random(seed) {}

  void Play(int moves);
  // Answers and closes whatever is open until the map lies free. Fails the scenario when something will not go away.
  void ReturnToTheMap();

 private:
  struct Control {
    engine::Handle<engine::Node> node;
    engine::Vec2 place;
  };

  void MakeMove();

  void TapControl();
  void HoldControl();
  void DragControl();
  void Dismiss();
  void TapObject();
  void MoveObject();
  void TapAnywhere();
  void DragAnywhere();
  void Zoom();
  void Wait();
  void SkipTime();
  void Travel();
  bool TapWhatTheStorySeeks();

  // Those that a finger can reach and that have a handler of this kind.
  template <class Handler>
  std::vector<Control> Controls() const;
  std::optional<Control> Choose(std::vector<Control> controls, const char* purpose);
  std::optional<engine::Vec2> PlaceOfSomeObject();
  engine::Vec2 SomePlace();
  bool IsMapFree() const;
  bool OneIn(int count) { return _random.Next(count) == 0; }

  GameDriver& _game;
  engine::Random _random;
  std::map<std::string, int> _uses;  // By a control's path.
};

}  // namespace support
