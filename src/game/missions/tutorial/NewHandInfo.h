#pragma once

#include "game/Prelude.h"

namespace Tessel {

class NewHand;

// The tutorial's steps. Each is a chain of small steps, counted from 1. The first five open a new game; those from 21
// on are reminders that a panel asks for.
struct NewHandID {
  static constexpr int CLEAR_1 = 1;
  static constexpr int CLEAR_2 = 2;
  static constexpr int REPAIR_ORDER = 3;
  static constexpr int PLANT_ORDER_LEVELUP = 4;
  static constexpr int MISSION = 5;
  static constexpr int PRODUCE = 6;
  static constexpr int MARKET = 7;
  static constexpr int HOUSE = 8;
  static constexpr int SWITCH_MAP = 9;
  static constexpr int ORDER_SP = 10;
  static constexpr int MAPBOMB = 11;
  static constexpr int PARTNER = 12;
  static constexpr int LIMIT_MAP = 13;
  static constexpr int EXCHANGE_ASS = 21;
  static constexpr int PRODUCE_ASS = 22;
  static constexpr int PLANT_ASS = 23;
  static constexpr int PHY_ASS = 24;
};

// A small step of a step: the key of a row of the tutorial table. Those that code speaks of have names in
// SmallSteps.h.
struct SmallStep {
  int step = 0;
  int smallStep = 0;

  bool operator==(const SmallStep&) const = default;
};

// The first number of a row's trigger. The second is a story, a function or a building.
enum class NewHandTrigger { None, Story, FunctionUnlock, RepairBuilding };

// In the order in which a small step passes through them.
enum class NewHandState {
  None,
  BeginAndShowMask,
  WaitingTargetUI,
  TargetUIReady,
  DelayPlay,
  Playing,
  DelayEnd,
  End,
  Disposed,
};

enum class NewHandPrepareState {
  // The small step cannot run, and its whole step is given up.
  None,
  // Whoever holds the target will call TargetUIReadyNotify.
  Success,
  AllReady,
};

enum class NewHandPassEventType { None, Down2Click };

// The small step that is running.
struct NewHandInfo {
  void reset() { *this = {}; }
  void init(int step, int smallstep, NewHandState state, Ref<NewHand> data) {
    *this = {std::move(data), step, smallstep, state};
  }
  bool isCurrentStep(int step, int smallstep) const { return Step == step && SmallStep == smallstep; }

  Ref<NewHand> NewHandData;
  int Step = -1;
  int SmallStep = -1;
  NewHandState State = NewHandState::None;
};

}  // namespace Tessel
