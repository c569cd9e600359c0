/*
 * Turns the map's input events into game events. Each handler picks the sprite under the pointer,
 * stores it in MapMoudle and then broadcasts a bare event id, so the storing has to come first. A
 * drag serves one of three purposes, tried in this order: working crops, moving the edited object,
 * scrolling the map. While a story plays, touches and clicks pass only if StoryClick lets them.
 */
#include "game/world/GameWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/device/Screen.h"
#include "engine/scene/Node.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/editor/MEditorObject.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/MMapView.h"
#include "game/world/input/GameWorldInput.h"
#include "game/world/input/MapPicking.h"
#include "game/world/map/MapMoudle.h"

namespace Tessel {
namespace {

// An object held near the screen's edge scrolls the map.
constexpr float kEdgeScrollFactor = 0.1f;
constexpr float kEdgeScrollSeconds = 0.1f;
// Of the screen's height: no field is so narrow.
constexpr float kCropScanSpacingOfHeight = 1 / 48.0f;

void Broadcast(int dataId) {
  TesselGame::GetDataDispatcher().BroadcastData(dataId);
}

}  // namespace

Vec3 GameWorld::TouchPos() const {
  return _mapInput ? Vec3(_mapInput->TouchPos(), 0) : Vec3(0);
}

Handle<Node> GameWorld::RayCastObject() const {
  return MapPicking::RayCastAllObject();
}

bool GameWorld::StoryClick(const Ref<MSpriteInfo>& sprite) {
  if (!MapHelper::GetStoryIsPlaying()) return true;

  UIDataModule& ui = GameManager::GetUIDataModule();
  // A touch on bare ground has no sprite and is refused as well.
  if (!sprite || !ui.WaitForClick || sprite->SpriteId() != ui.WaitForClickSpriteId) return false;

  // Ending the wait here means that a further touch is refused until the story waits again.
  ui.WaitForClick = false;
  ui.WaitForClickSpriteId = 0;
  return true;
}

void GameWorld::_onInputEvent(const MMapEvent& event) {
  switch (event.EventType) {
    case MEventType::Touch: return _onTouch();
    case MEventType::Click: return _onClick();
    case MEventType::Draging: return _onDraging(event);
    case MEventType::ShortTouch: return _onPress(GameEvents::EVENT_MAP_SHORT_PRESS_OBJECT);
    case MEventType::LongTouch: return _onPress(GameEvents::EVENT_MAP_LONG_PRESS_OBJECT);
    case MEventType::Scale: return Broadcast(GameEvents::EVENT_ON_MAP_SCALE);
    case MEventType::TouchOver: return _onEndTouch();
    default: return;
  }
}

void GameWorld::_onTouch() {
  const Handle<Node> picked = RayCastObject();
  const Ref<MSpriteInfo> sprite = MapPicking::SpriteOf(picked);
  // Something other than a sprite was hit, so the touch is left to it and the hold on the edited
  // object does not change.
  if (picked && !sprite) return;

  // ActiveEditting raises the ignore count, so an object that was just picked up is held even if
  // the finger is not on it.
  _isEdittingObj = _checkIsEdittingObj(sprite) || MapCommon::UIIgnore() > 0;
  if (_isEdittingObj) _currEdi->InitOffset(_mapInput->MouseX(), _mapInput->MouseY());
  if (!sprite) return;

  if (_isEdittingObj) MapCommon::SetIsDragingMap(false);
  _mapView->HideOnePoint(PointType::Arrow, sprite.Get());
  if (!StoryClick(sprite)) return;

  MapMoudle::Get().SetTouchInfo(sprite);
  Broadcast(GameEvents::EVENT_MAP_TOUCH);
}

void GameWorld::_onClick() {
  const GridIndex cell = CellUnderPointer();
  const Ref<MSpriteInfo> sprite = MapPicking::SpriteOf(RayCastObject());
  if (sprite) _mapView->HideOnePoint(PointType::Arrow, sprite.Get());
  if (!StoryClick(sprite)) return;

  // The sprite is null for a click on bare ground; the cell then tells where it was.
  MapMoudle::Get().SetPressInfo(sprite);
  MapMoudle::Get().SetClickGridIndex(cell);
  Broadcast(GameEvents::EVENT_MAP_CLICK_OBJECT);
}

void GameWorld::_onDraging(const MMapEvent& event) {
  if (MapCommon::CropsActive) return OnCheckCrops();
  if (IsEditorActive() && _isEdittingObj) return DragEdittingObj();

  dragDelta += Vec2(event.X, event.Y);
  // Small moves add up until the longer axis passes the limit: 3 across and 4 down count as 4.
  // Once the map is being dragged, every further move is reported.
  const float distance = std::max(std::abs(dragDelta.x), std::abs(dragDelta.y));
  if (!MapCommon::IsDragingMap() && distance <= MMapConst::dragLimit_PIXELS) return;

  MapCommon::SetIsDragingMap(true);
  Broadcast(GameEvents::EVENT_ON_MAP_DRAG);
}

void GameWorld::DragEdittingObj() {
  Vec2 push;
  if (MapCommon::MoveCamera(_mapInput->TouchPos(), push)) {
    ViewPositionOffSet(Vec3(push * kEdgeScrollFactor, 0), kEdgeScrollSeconds);
  }
  // Runs with or without a scroll, so the object keeps up with the finger.
  UpdateEdittingPos();
}

// A slow frame sees the finger far from where the last one did, so the way between is scanned too, in the order the
// finger went: every field it crossed is worked, and the tapped one still comes first.
void GameWorld::OnCheckCrops() {
  const Vec2 finger = _mapInput->TouchPos();
  const Vec2 from = _cropStrokeAt.value_or(_pointerBefore);
  _cropStrokeAt = finger;

  const float spacing = kCropScanSpacingOfHeight * static_cast<float>(Screen::Height());
  // On a screen 960 pixels high the spacing is 20, so a move of 50 gives 3 steps, at a third, two
  // thirds and the end. A finger at rest still gives one.
  const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, finger) / spacing)));
  std::vector<Ref<MSpriteInfo>> scanned;
  // Step 0 is left out: within a stroke it is the point where the last call ended.
  for (int step = 1; step <= steps; ++step) {
    for (const Ref<MSpriteInfo>& sprite :
         MapPicking::AllSpritesAt(glm::mix(from, finger, static_cast<float>(step) / static_cast<float>(steps)))) {
      // Neighbouring steps often hit the same field; only its first hit counts, which keeps the
      // order of the stroke.
      if (std::ranges::find(scanned, sprite) == scanned.end()) scanned.push_back(sprite);
    }
  }

  // Reported only after the whole scan, so what listeners change on the map cannot affect which
  // fields are found.
  for (const Ref<MSpriteInfo>& sprite : scanned) {
    MapMoudle::Get().SetScanInfo(sprite);
    Broadcast(GameEvents::EVENT_MAP_SCAN_OBJECT);
  }
}

void GameWorld::_onPress(int dataId) {
  const Ref<MSpriteInfo> sprite = MapPicking::SpriteOf(RayCastObject());
  if (!sprite) return;

  // Short and long presses share this slot; only the event id tells them apart.
  MapMoudle::Get().SetLongPressInfo(sprite);
  Broadcast(dataId);
}

void GameWorld::_onEndTouch() {
  // Otherwise the rest of this touch would count towards the drag limit of the next.
  dragDelta = Vec2(0);
  Broadcast(GameEvents::EVENT_MAP_TOUCH_END);
}

bool GameWorld::_checkIsEdittingObj(const Ref<MSpriteInfo>& sprite) const {
  return sprite && sprite == MapMoudle::Get().EdittingSprite();
}

GridIndex GameWorld::CellUnderPointer() const {
  const Ref<MLayerInfo> layer = _mapView ? _mapView->CurrentLayer() : nullptr;
  // Without a view or layer the answer is GridIndex::Zero, which a caller cannot tell from a real
  // cell of that index.
  return layer ? layer->getGridIndex(_mapInput->MouseX(), _mapInput->MouseY()) : GridIndex::Zero;
}

}  // namespace Tessel
