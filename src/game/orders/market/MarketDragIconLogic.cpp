/*
 * Turns a touch on a market card into a long press, a scroll of the list or a drag that hands the
 * building over. OnPointerDown starts the timer that OnUpdate counts, and OnDrag either moves the
 * lifted icon or passes the event to the list. A drag ends in OnEndDrag, or earlier in ReachTop;
 * both go through PutBack. After ReachTop, `_isEnd` mutes the rest of the gesture, so
 * endDragCallback is called once per drag.
 */
#include "game/orders/market/MarketDragIconLogic.h"

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/orders/market/MarketInfo.h"
#include "game/orders/market/MarketTutorial.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {
namespace {

const Vec3 kRestPos(-4.19f, 70.78f, 0);
const Vec3 kPressedPos(-4.19f, 64.78f, 0);
// How far a drag must rise to lift the icon, and the height in the card at which it ends.
constexpr float kLiftDistance = 20;
constexpr float kTopY = 250;
constexpr float kLongPressSeconds = 0.2f;
constexpr int kLiftedOrder = 99;
constexpr int kRestOrder = 5;

}  // namespace

void MarketDragIconLogic::Init(Handle<Node> icon, Handle<Node> arrow) {
  _icon = std::move(icon);
  _arrow = std::move(arrow);
}

void MarketDragIconLogic::Show(int index, Ref<MarketInfo> info, Handle<ScrollRect> list) {
  _index = index;
  _marketInfo = std::move(info);
  _scrollRect = std::move(list);
  ResetState();
}

void MarketDragIconLogic::OnUpdate() {
  if (!_pressTime || _isDraing || _isEnd) return;

  *_pressTime += Clock::DeltaTime();
  if (*_pressTime <= kLongPressSeconds) return;

  // Stopped before the callback, so one press gives at most one long press.
  _pressTime.reset();
  longClickCallback();
}

void MarketDragIconLogic::ResetState() {
  _pressTime.reset();
  _arrow->SetActive(false);
  _icon->SetLocalPosition(kRestPos);
}

bool MarketDragIconLogic::IsBarredByTutorial() const {
  // During this tutorial step only the card at index 0 responds to presses and drags.
  return _index != 0 && NewHandManager::CheckCurStep(MarketLesson::kDragHome);
}

Vec2 MarketDragIconLogic::PointerPos(const PointerEvent& event) const {
  return Canvas::ScreenToLocal(*GetNode().Parent(), event.position);
}

void MarketDragIconLogic::OnPointerDown(const PointerEvent& /*event*/) {
  if (IsBarredByTutorial()) return;

  _icon->SetLocalPosition(kPressedPos);
  _pressTime = 0.0f;
  // A card whose CanBuy is false still sinks in and counts towards a long press, but shows no
  // arrow and loads nothing ahead.
  if (!_marketInfo->CanBuy()) return;

  _arrow->SetActive(true);
  if (const Ref<MapObjectProperty> object = MapObjectEx::GetMapObjById(_marketInfo->BuildingData(), 0)) {
    GameObjectManager::GetIns().PerLoadSth(object->res_path + ".prefab", ResourceType::AssetType_prefab);
  }
}

void MarketDragIconLogic::OnPointerUp(const PointerEvent& /*event*/) {
  ResetState();
  pointerUpCallback();
}

void MarketDragIconLogic::OnBeginDrag(const PointerEvent& event) {
  _isDraing = false;
  _isEnd = false;
  _startDragPos = PointerPos(event);
  if (_scrollRect->IsEnabled()) _scrollRect->OnBeginDrag(event);
}

void MarketDragIconLogic::OnDrag(const PointerEvent& event) {
  if (_isEnd || IsBarredByTutorial()) return;

  const Vec2 pos = PointerPos(event);
  // A drag that starts at a height of 30 lifts the icon once it passes 50. If CanBuy is false,
  // `_isDraing` stays false and the list goes on scrolling.
  if (!_isDraing && pos.y > _startDragPos.y + kLiftDistance) Lift();

  if (_isDraing) {
    _icon->SetLocalPosition({pos.x, pos.y, 0});
  } else if (_scrollRect->IsEnabled()) {
    _scrollRect->OnDrag(event);
  }
  if (pos.y > kTopY) ReachTop(event);
}

void MarketDragIconLogic::OnEndDrag(const PointerEvent& event) {
  // Reads and clears the flag in one step: ReachTop has already put the icon back and called the
  // callback.
  if (std::exchange(_isEnd, false)) return;

  PutBack(event);
  endDragCallback(false);
}

void MarketDragIconLogic::Lift() {
  _arrow->SetActive(false);
  if (_marketInfo->CanBuy()) {
    _isDraing = true;
    const Handle<Canvas> canvas = _icon->GetComponent<Canvas>();
    // Draws the icon by its own order while it is lifted; PutBack undoes this.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kLiftedOrder);
  }
  realStartDragCallback();
}

void MarketDragIconLogic::PutBack(const PointerEvent& event) {
  // The list was given the start of this drag, so it needs the end even if the icon was lifted in
  // between.
  _scrollRect->OnEndDrag(event);
  _isDraing = false;

  const Handle<Canvas> canvas = _icon->GetComponent<Canvas>();
  canvas->SetOverrideSorting(false);
  canvas->SetSortingOrder(kRestOrder);
  ResetState();
}

void MarketDragIconLogic::ReachTop(const PointerEvent& event) {
  // Read first, because PutBack clears `_isDraing`.
  const bool wasLifted = _isDraing;
  PutBack(event);
  _isEnd = true;
  if (wasLifted) {
    UIDataModule& ui = GameManager::GetUIDataModule();
    ui.CurBuildPlaceSource = BuildPlaceSource::MarketDrag;
    // Set before the broadcast, so that listeners find the building and its source in place.
    ui.CurDragMarketInfo = _marketInfo;
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MARKET_DRAG_END);
  }
  endDragCallback(wasLifted);
}

}  // namespace Tessel
