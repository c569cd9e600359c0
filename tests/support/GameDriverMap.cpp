#include <algorithm>
#include <optional>
#include <vector>

#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/world/GameWorld.h"
#include "game/world/input/MapPicking.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace support {
namespace {

using namespace Tessel;

constexpr float kCameraSeconds = 0.1f;
constexpr Vec2 kHalfCellInWorldUnits{0.32f, 0.16f};

// Points around an object's middle, in world units, nearest first.
std::vector<Vec3> PointsToTry() {
  constexpr int kReach = 10;
  constexpr float kSpacing = 0.15f;

  std::vector<Vec3> points;
  for (int y = -kReach; y <= kReach; ++y) {
    for (int x = -kReach; x <= kReach; ++x) points.emplace_back(x * kSpacing, y * kSpacing, 0);
  }
  std::ranges::stable_sort(points, {}, [](Vec3 point) { return glm::length(point); });
  return points;
}

}  // namespace

// Picking looks under the mouse, so the mouse goes there first.
bool GameDriver::Reaches(Vec2 screenPoint, const MapItemBase& item) {
  if (!Rect::FromCorners({0, 0}, Screen::Size()).Contains(screenPoint) || EventSystem::Raycast(screenPoint))
    return false;

  Input::QueueTouchMove(0, screenPoint);
  Input::Sample();
  return MapPicking::SpriteOf(MapPicking::RayCastAllObject()) == item.MsInfo();
}

SceneInfo& GameDriver::CurrentScene() const {
  return *GameManager::GetSceneModule().CurSceneInfo();
}

void GameDriver::OpenIsland(int sceneId) {
  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(sceneId);
  if (pass->Locked()) pass->SetState(SceneState::Open);
}

void GameDriver::TravelTo(int sceneId, Caller caller) {
  OpenIsland(sceneId);
  if (!GameManager::GetSceneModule().SwitchScene(sceneId)) Tap("MessageBoxPanel/OkBtn", caller);
  RunUntil([&] { return GameManager::CurSceneID() == sceneId; }, 5, caller);
  WaitForTheMap(caller);
}

GameDriver::MapItem GameDriver::FindMapObject(std::string_view tag) const {
  for (const MSpriteType type : {MSpriteType::Building, MSpriteType::MapRes}) {
    if (MapItem item = CurrentScene().FindItemByTag(tag, type)) return item;
  }
  return nullptr;
}

GameDriver::MapItem GameDriver::MapObject(std::string_view tag, Caller caller) {
  if (!HasMapObject(tag)) Fail(Format("the map has no object tagged {0}", tag), caller);
  return FindMapObject(tag);
}

Vec2 GameDriver::PlaceOfMapObject(const MapItem& item, Caller caller) {
  constexpr double kPatienceSeconds = 3;
  BringIntoView(item->MidPos());

  Vec2 place;
  const auto isReachable = [&] {
    return std::ranges::any_of(PointsToTry(),
                               [&](Vec3 offset) { return Reaches(place = OnScreen(item->MidPos() + offset), *item); });
  };
  if (!TryRunUntil(isReachable, kPatienceSeconds))
    Fail(Format("no tap reaches the map object {0}", item->ID()), caller);
  return place;
}

Vec2 GameDriver::PlaceOfCell(GridIndex cell) {
  const Vec3 middle(kHalfCellInWorldUnits * Vec2(cell.Col - cell.Row, cell.Row + cell.Col + 1), 0);
  BringIntoView(middle);
  return OnScreen(middle);
}

void GameDriver::LookAt(Vec3 worldPoint) {
  GameWorld::GetIns().ViewPosition(worldPoint, kCameraSeconds);
  RunFor(5 * kCameraSeconds);
}

Vec2 GameDriver::OnScreen(Vec3 worldPoint) const {
  return Camera::Main()->WorldToScreenPoint(worldPoint);
}

// A person taps the middle of what shows of it, past a bubble or a roof that lies over its middle.
// What wanders, such as the fox, or a bubble that comes and goes, may stand in front of the thing for a moment: a
// person waits for it to pass, and taps the middle all the same when it does not.
void GameDriver::TapMapObjectAsAPerson(const MapItem& item) {
  constexpr double kSecondsForAClearView = 3;
  BringIntoView(item->MidPos());
  const auto reachingPlace = [&]() -> std::optional<Vec2> {
    const Vec3 middle = item->NiceMidPos();
    for (const Vec3 offset : PointsToTry()) {
      if (Reaches(OnScreen(middle + offset), *item)) return OnScreen(middle + offset);
    }
    return std::nullopt;
  };
  TryRunUntil([&] { return reachingPlace().has_value(); }, kSecondsForAClearView);
  TapAsAPerson([&] { return reachingPlace().value_or(OnScreen(item->NiceMidPos())); });
}

void GameDriver::TapMapObject(std::string_view tag, Caller caller) {
  TapMapObject(MapObject(tag, caller), caller);
}

// The middle of the screen is clear of the HUD.
void GameDriver::BringIntoView(Vec3 worldPoint) {
  const Rect middle = Rect::FromCorners(Screen::Size() * 0.2f, Screen::Size() * 0.8f);
  if (!middle.Contains(OnScreen(worldPoint))) LookAt(worldPoint);
}

}  // namespace support
