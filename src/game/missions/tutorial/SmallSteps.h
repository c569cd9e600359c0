/*
 * Gives names to the pairs of step and small step that code refers to, and records where each name
 * is defined. Constructing a constant adds its pair, file and line to one registry, which
 * Definitions() hands out for checking. The constants are static inline members, so the program
 * has one object for each name however many files include this header, and each registers once.
 * Code compares them with a running SmallStep or takes their smallStep as the place to resume.
 */
#pragma once

#include <source_location>
#include <string_view>
#include <vector>

#include "game/missions/tutorial/NewHandInfo.h"

namespace Tessel {

// A small step that code speaks of, named once below. The content build checks every name against the tutorial
// table and stops at the line of one that has no row.
class NamedSmallStep : public SmallStep {
 public:
  // Holds only the plain pair, cut out of the NamedSmallStep, together with the place of its
  // definition for an error message.
  struct Definition {
    SmallStep pair;
    std::string_view file;
    int line;
  };

  // The location has to be a default argument: it is then evaluated where the constructor is
  // called, and gives the line of the constant instead of this one.
  NamedSmallStep(int step, int smallStep, std::source_location where = std::source_location::current());
  // A copy carries the pair but adds no definition, because only the constructor above writes to
  // the registry.
  NamedSmallStep(const NamedSmallStep&) = default;

  // In the order of their definition.
  static const std::vector<Definition>& Definitions();
};

struct ClearingLesson {
  static inline const NamedSmallStep kSelectFirstTree{NewHandID::CLEAR_1, 1};
  static inline const NamedSmallStep kClearFirstTree{NewHandID::CLEAR_1, 2};
  static inline const NamedSmallStep kSelectSecondTree{NewHandID::CLEAR_2, 1};
  static inline const NamedSmallStep kClearSecondTree{NewHandID::CLEAR_2, 2};
};

// A lesson cut short resumes at 1 while the board is still ruined and at 3 once it is repaired.
struct RepairLesson {
  static inline const NamedSmallStep kOpenRuinedBoard{NewHandID::REPAIR_ORDER, 1};
  static inline const NamedSmallStep kRepairBoard{NewHandID::REPAIR_ORDER, 2};
  static inline const NamedSmallStep kOpenBoard{NewHandID::REPAIR_ORDER, 3};
  static inline const NamedSmallStep kFindMaterial{NewHandID::REPAIR_ORDER, 4};
};

// From the first harvest to the first level-up.
struct PlantingLesson {
  // Resuming picks 1, 3 or 5, the taps that open a tip or a panel, and not the small steps 2, 4
  // and 6 that need it open already.
  static inline const NamedSmallStep kTapRipeField{NewHandID::PLANT_ORDER_LEVELUP, 1};
  static inline const NamedSmallStep kHarvest{NewHandID::PLANT_ORDER_LEVELUP, 2};
  static inline const NamedSmallStep kTapEmptyField{NewHandID::PLANT_ORDER_LEVELUP, 3};
  static inline const NamedSmallStep kSow{NewHandID::PLANT_ORDER_LEVELUP, 4};
  static inline const NamedSmallStep kTapBoard{NewHandID::PLANT_ORDER_LEVELUP, 5};
  static inline const NamedSmallStep kDeliver{NewHandID::PLANT_ORDER_LEVELUP, 6};
  static inline const NamedSmallStep kLevelUp{NewHandID::PLANT_ORDER_LEVELUP, 7};
};

// Resuming starts at 1 when there is a mission to guide, and otherwise at kLast, which points at
// the mission button again.
struct MissionLesson {
  static inline const NamedSmallStep kOpenMissions{NewHandID::MISSION, 1};
  static inline const NamedSmallStep kUnfold{NewHandID::MISSION, 2};
  static inline const NamedSmallStep kAskTheWay{NewHandID::MISSION, 3};
  static inline const NamedSmallStep kClearFound{NewHandID::MISSION, 4};
  static inline const NamedSmallStep kLast{NewHandID::MISSION, 5};
};

struct ProduceLesson {
  static inline const NamedSmallStep kTapMachine{NewHandID::PRODUCE, 1};
  static inline const NamedSmallStep kDragRecipe{NewHandID::PRODUCE, 2};
  static inline const NamedSmallStep kSpeedUp{NewHandID::PRODUCE, 3};
};

// The home takes small steps 1 to 3, the animal 4 to 7, the feeder 8 to 10 and the product 11 to
// 13. MarketSmallStep() resumes at the start of one of these groups, so renumbering them changes
// where a player comes back.
struct MarketLesson {
  static inline const NamedSmallStep kOpenForHome{NewHandID::MARKET, 1};
  static inline const NamedSmallStep kDragHome{NewHandID::MARKET, 2};
  static inline const NamedSmallStep kPlaceHome{NewHandID::MARKET, 3};
  static inline const NamedSmallStep kOpenForAnimal{NewHandID::MARKET, 4};
  static inline const NamedSmallStep kOpenAnimalTab{NewHandID::MARKET, 5};
  static inline const NamedSmallStep kDragAnimal{NewHandID::MARKET, 6};
  static inline const NamedSmallStep kPlaceAnimal{NewHandID::MARKET, 7};
  static inline const NamedSmallStep kTapHome{NewHandID::MARKET, 8};
  static inline const NamedSmallStep kDragFeeder{NewHandID::MARKET, 9};
  static inline const NamedSmallStep kPlaceFeeder{NewHandID::MARKET, 10};
  static inline const NamedSmallStep kTapAnimal{NewHandID::MARKET, 11};
  static inline const NamedSmallStep kSpeedUpAnimal{NewHandID::MARKET, 12};
  static inline const NamedSmallStep kGather{NewHandID::MARKET, 13};
};

// The three small steps look for the house by the tag of kTapHouse's row.
struct HouseLesson {
  static inline const NamedSmallStep kTapHouse{NewHandID::HOUSE, 1};
  static inline const NamedSmallStep kExplainWorkers{NewHandID::HOUSE, 2};
  static inline const NamedSmallStep kExplainMoreWorkers{NewHandID::HOUSE, 3};
};

struct TravelLesson {
  static inline const NamedSmallStep kOpenChart{NewHandID::SWITCH_MAP, 1};
  static inline const NamedSmallStep kPickScene{NewHandID::SWITCH_MAP, 2};
};

struct SpecialOrderLesson {
  static inline const NamedSmallStep kExplainOrder{NewHandID::ORDER_SP, 1};
  static inline const NamedSmallStep kExplainChest{NewHandID::ORDER_SP, 2};
};

struct BombLesson {
  static inline const NamedSmallStep kLightBomb{NewHandID::MAPBOMB, 1};
};

// Small steps 1 to 3 invite a companion, 4 and 5 have one follow, and 6 looks at the main player.
// Resuming enters at 1, 4 or 6.
struct PartnerLesson {
  static inline const NamedSmallStep kTapHome{NewHandID::PARTNER, 1};
  static inline const NamedSmallStep kInvite{NewHandID::PARTNER, 2};
  static inline const NamedSmallStep kGreet{NewHandID::PARTNER, 3};
  static inline const NamedSmallStep kReopenHome{NewHandID::PARTNER, 4};
  static inline const NamedSmallStep kFollow{NewHandID::PARTNER, 5};
  static inline const NamedSmallStep kMeet{NewHandID::PARTNER, 6};
};

// Has the same shape as TravelLesson, but its second small step waits for its target without a
// delay.
struct TimeLimitLesson {
  static inline const NamedSmallStep kOpenChart{NewHandID::LIMIT_MAP, 1};
  static inline const NamedSmallStep kPickScene{NewHandID::LIMIT_MAP, 2};
};

// The reminders that panels ask for have one small step each.
struct Reminder {
  static inline const NamedSmallStep kExchange{NewHandID::EXCHANGE_ASS, 1};
  static inline const NamedSmallStep kProduce{NewHandID::PRODUCE_ASS, 1};
  static inline const NamedSmallStep kPlanting{NewHandID::PLANT_ASS, 1};
  static inline const NamedSmallStep kStrength{NewHandID::PHY_ASS, 1};
};

}  // namespace Tessel
