#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/GameDriver.h"
#include "tests/support/Newcomer.h"

namespace Tessel {
class BaseMissionInfo;
class MapItemAnimal;
class MapItemProduceMachine;
class MapItemResource;
class MapItemRepaireBuilding;
class MissionActionBase;
class MSpriteInfo;
class RecipePlus;
class SuperItem;
enum class SceneTipType;
}  // namespace Tessel

namespace support {

// A patient player who knows the game and spends no diamonds. Every move is made with the finger, and ends with
// nothing open but the map.
//
// By default it taps the exact place of a thing as soon as the thing is at rest. With `asAPerson` it plays as a person
// does, lessons too: it looks before each touch and then taps the middle of the thing wherever it is by then.
class Player {
 public:
  explicit Player(GameDriver& game) : _game(game) {}

  void PlayAsAPerson() {
    _asAPerson = true;
    _pupil.asAPerson = true;
  }

  // Reads what is told, does as lessons show, takes what is given and closes what pops up, until the screen stays
  // quiet.
  void Settle();
  // Lets time pass in long frames.
  void WaitUntil(const std::function<bool()>& condition, std::string_view what);
  void TravelTo(int sceneId);

  // Missions.

  // Claims a reward, or else follows the hint of an open condition and does one piece of its work.
  void AdvanceMissions();

  // Land.

  void Clear(const GameDriver::MapItem& resource);
  // Clears the cheapest way there, until the fog has left the cell.
  void ClearWayTo(Tessel::GridIndex cell);
  // The energy that the cheapest way takes until the fog leaves the cell: 0 when it lies in the open, none when no way
  // leads there.
  std::optional<int> EnergyOfCheapestWayTo(Tessel::GridIndex cell) const;

  struct Road {
    int energy = 0;
    int cleared = 0;
    // The clearings after which the fog stayed where it was, each as "resource ID at ROW COL".
    std::vector<std::string> openedNothing;
  };
  // What a hint draws on the map, where it is drawn.
  struct Mark {
    Tessel::GridIndex cell;
    // Where it stands on the map, in world units.
    engine::Vec3 place;
    // One of the marks that lead along a way through the fog, rather than one on a target.
    bool isOnAWay = false;
    // The arrow over a thing to tap.
    bool isAnArrow = false;
    // Drawn with the arrow's picture, which a person takes for the arrow over a thing to tap, whatever the mark is.
    bool looksLikeAnArrow = false;
  };
  // As a person who has asked the hint for a place or a thing under the fog and sees its marks, and does what its
  // arrow shows: taps what stands under the arrow and clears it, and then what it moves on to, until the fog has left
  // the cell. Fails when no arrow shows, or when what a tap under it meets is not a thing out of the fog to clear.
  // `beforeEach` is given each piece of the road before it is cleared, while she still stands where the piece before
  // left her.
  Road FollowTheArrowTo(Tessel::GridIndex cell, std::vector<Mark> marks,
                        const std::function<void(const GameDriver::MapItem& piece)>& beforeEach = {});
  // The marks that show on the map now: the hints' arrows, rings and points.
  std::vector<Mark> MarksOnTheMap() const;
  // What a person's tap under the tip of an arrow there meets on the map: null for nothing.
  engine::Ref<Tessel::MSpriteInfo> TakerOfATapUnder(engine::Vec3 tip) const;

  // Farm.

  // Gathers, grows or makes what is missing.
  void Obtain(int itemId, int count);
  void Repair(const engine::Ref<Tessel::MapItemRepaireBuilding>& site);
  void DeliverAnOrder();

  // Leaves build/screenshots/<prefix><name>.png of hints and scenes; empty for none.
  std::string picturePrefix;
  int SecondsWaitedForEnergy() const { return _secondsWaitedForEnergy; }
  // The energy in hand before the first clearing made in a scene, and the least left after one there.
  struct EnergyInHand {
    int beforeTheFirst = 0;
    int least = 0;
  };
  const std::map<int, EnergyInHand>& EnergyByScene() const { return _energyByScene; }

 private:
  static constexpr int kYieldOfAField = 2;

  void Pass(double seconds);
  void Touch(std::string_view path);
  void Touch(engine::Node& widget);
  void TouchAt(engine::Vec2 point);
  void TouchMapObject(const GameDriver::MapItem& item);
  void TouchMapObject(std::string_view tag) { TouchMapObject(_game.MapObject(tag)); }
  void LookBeforeDragging();
  void Photograph(const std::string& name);
  bool AnswerScreen();
  bool FollowLesson();
  bool TapWhatTheStorySeeks();
  bool TapIfShown(std::string_view path);
  void Open(const GameDriver::MapItem& item, Tessel::UIPanel panel);
  void SailTo(int sceneId);
  // Agrees if the game asks, and waits for the other map.
  void Board();

  engine::Ref<Tessel::MapItemResource> FirstObstacleTo(Tessel::GridIndex cell) const;
  // Clears a piece of the road and counts it, and whether any fog lifted. While the fog lifts, she looks on until
  // `lookUntil` holds, for a few seconds at most.
  void ClearOnTheRoad(Road& road, const engine::Ref<Tessel::MapItemResource>& obstacle,
                      const std::function<bool()>& lookUntil = {});

  std::string RowOf(const Tessel::BaseMissionInfo& mission);
  void Claim(const Tessel::BaseMissionInfo& mission);
  void AskTheWay(const Tessel::BaseMissionInfo& mission, int condition);
  void BuyPointedCard();
  void Meet(const Tessel::MissionActionBase& condition);

  void Select(const GameDriver::MapItem& resource);
  // The item's own bubble of that kind, once it shows: the one nearest to it may be a neighbour's, as a hen's eggs
  // drawn over the cow beside her.
  engine::Node& BubbleOf(const Tessel::MapItemBase& item, Tessel::SceneTipType kind);
  // The target of the last hint, once the way to it is clear.
  GameDriver::MapItem ReachPointedObject();
  // The same, or null when what the hint last lit is not on this map, as when an earlier hint lit it.
  GameDriver::MapItem ReachPointedObjectIfHere();

  // One round of work at something that yields the item.
  void WorkAt(const GameDriver::MapItem& source, int itemId, int wanted);
  void Obtain(const std::vector<engine::Ref<Tessel::SuperItem>>& goods);
  void Grow(int cropId, int wanted);
  void Stroke(engine::Node& tool, const std::vector<GameDriver::MapItem>& fields);
  void Produce(const engine::Ref<Tessel::MapItemProduceMachine>& machine, int itemId, int wanted);
  void Tend(const engine::Ref<Tessel::MapItemAnimal>& animal);
  void PlaceNear(engine::Node& card, Tessel::GridIndex cell);

  GameDriver& _game;
  bool _asAPerson = false;
  Newcomer _pupil{_game};
  std::string _lastPicture;
  int _secondsWaitedForEnergy = 0;
  std::map<int, EnergyInHand> _energyByScene;
};

}  // namespace support
