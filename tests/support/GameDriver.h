#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/map/model/GridIndex.h"
#include "game/ui/UIIds.h"
#include "tests/support/GameRun.h"

namespace Tessel {
class MapItemBase;
class SceneInfo;
}  // namespace Tessel

namespace support {

enum class Save {
  // A first start, with the opening story and the tutorial.
  New,
  // The files of tests/scenarios/saves/after-tutorial/ joined. The tutorial is off unless the changes have its group.
  AfterTutorial,
};

// Plays the game as a player would.
class GameDriver : public GameRun {
 public:
  using MapItem = engine::Ref<Tessel::MapItemBase>;

  // Boots, logs in and waits until the map is uncovered. `changes` is merged into the save, member by member:
  // R"({"bag": {"201001": {"n": 20}}})".
  void Start(Save save, std::string_view changes = "{}", Caller caller = Caller::current());
  // Lets the server confirm every change, then leaves the world and rebuilds it from the server's save.
  void LogInAgain(Caller caller = Caller::current());
  // After a start, a login or a map switch. Presses the start button if the game shows it.
  void WaitForTheMap(Caller caller = Caller::current());
  // As the mission that leads there would.
  void OpenIsland(int sceneId);
  // Opens the island, goes there as the chart does, and agrees when the game asks first.
  void TravelTo(int sceneId, Caller caller = Caller::current());
  void WaitUntilSaved(Caller caller = Caller::current());

  // How many the player has of an item or currency.
  int Count(int itemId) const;
  bool IsOpen(Tessel::UIPanel panel) const;
  void WaitFor(Tessel::UIPanel panel, Caller caller = Caller::current());

  // Map objects, by the tag that the map gives them.

  Tessel::SceneInfo& CurrentScene() const;
  MapItem FindMapObject(std::string_view tag) const;
  bool HasMapObject(std::string_view tag) const { return static_cast<bool>(FindMapObject(tag)); }
  MapItem MapObject(std::string_view tag, Caller caller = Caller::current());

  // These two bring their target into view first. An object is pressed where nothing else covers it.
  engine::Vec2 PlaceOfMapObject(const MapItem& item, Caller caller = Caller::current());
  engine::Vec2 PlaceOfCell(Tessel::GridIndex cell);
  // Whether a tap there would go to the object, and to no widget or other object.
  static bool Reaches(engine::Vec2 screenPoint, const Tessel::MapItemBase& item);
  void LookAt(engine::Vec3 worldPoint);
  engine::Vec2 OnScreen(engine::Vec3 worldPoint) const;

  void TapMapObject(const MapItem& item, Caller caller = Caller::current()) { TapAt(PlaceOfMapObject(item, caller)); }
  void TapMapObject(std::string_view tag, Caller caller = Caller::current());
  void TapCell(Tessel::GridIndex cell) { TapAt(PlaceOfCell(cell)); }
  // At the middle of the object as it is drawn after the look, whatever covers it; brought into view first, as a
  // player scrolls.
  void TapMapObjectAsAPerson(const MapItem& item);

 private:
  void BringIntoView(engine::Vec3 worldPoint);
};

// The fixture of every scenario.
class Scenario : public testing::Test {
 protected:
  GameDriver game;
};

}  // namespace support
