/*
 * Shows one entry of the animal home panel and lets the player drag its icon out onto the map.
 * AnimalHomeItemLogic fills in name, price and held count, and hands the same MarketInfo to the
 * drag logic. That logic lifts the icon on press, follows the pointer once it has moved far
 * enough, and on leaving the panel stores the MarketInfo and broadcasts that the drag has ended
 * there. Two callbacks tie the drag to the tutorial's feeding step, hiding its hand at the start
 * and completing the step or showing the hand again at the end.
 */
#include "game/production/animalhome/AnimalHomeItemLogic.h"
#include "engine/base/Clock.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/placement/BuildPlaceSource.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/orders/market/MarketInfo.h"
#include "game/production/ProductionUtils.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<AnimalHomeItemLogic> kRegistration(UIItem::AnimalHomeItem);

constexpr int kHeldCountText = 1019;
constexpr float kPressedLift = 10;
constexpr float kDragDistance = 20;
constexpr float kLongClickSeconds = 0.2f;
// Where the panel ends, seen from the icon's place.
constexpr float kPanelHalfWidth = 270;
constexpr float kPanelTop = 160;

bool IsTaughtToFeed() {
  return NewHandManager::CheckCurStep(MarketLesson::kDragFeeder);
}

// Receives true when the drag left the panel with something that can be bought; any other end
// brings the hand back so the player can try again.
void AfterDrag(bool isHandedOver) {
  if (!IsTaughtToFeed()) return;

  if (isHandedOver) {
    NewHandManager::CurGuideComplete(false);
  } else {
    NewHandManager::ShowHandAnim();
  }
}

}  // namespace

void AnimalHomeDragIconLogic::Init(Node& icon, Node& arrow) {
  _icon = &icon;
  _arrow = &arrow;
}

// Also puts the icon back, so an entry reused for other goods doesn't keep a half-finished press
// or drag.
void AnimalHomeDragIconLogic::Reset(Ref<MarketInfo> marketInfo) {
  _marketInfo = std::move(marketInfo);
  PutBack();
}

void AnimalHomeDragIconLogic::OnPointerDown(const PointerEvent& /*event*/) {
  if (_marketInfo->CanBuy()) {
    if (const auto object = MapObjectEx::GetMapObjByBuildingId(_marketInfo->BuildingID(), 0)) {
      // Loads the prefab at the press already, to have it at hand by the time the icon is dragged
      // onto the map.
      GameObjectManager::GetIns().PerLoadSth(object->res_path + ".prefab", ResourceType::AssetType_prefab);
    }
    _arrow->SetActive(true);
  }
  _icon->SetLocalPosition({0, kPressedLift, 0});
  // A set _pressTime means that a press is being timed; PutBack clears it.
  _pressTime = 0.0f;
}

// Times the press and reports a long click once, as the time is cleared before the callback. With
// frames of 0.06 seconds it fires on the fourth, at 0.24. A running drag suspends it.
void AnimalHomeDragIconLogic::OnUpdate() {
  if (!_pressTime || _isDraing) return;

  *_pressTime += Clock::DeltaTime();
  if (*_pressTime <= kLongClickSeconds) return;

  _pressTime.reset();
  LongClickCallback();
}

void AnimalHomeDragIconLogic::OnPointerUp(const PointerEvent& /*event*/) {
  PutBack();
}

void AnimalHomeDragIconLogic::OnBeginDrag(const PointerEvent& event) {
  _isDraing = false;
  _isEnd = false;
  _startDragPos = PointerBeside(*_icon, event);
}

// Movement is measured from where the drag began, but the panel's edge from the icon's place. One
// fast move can therefore start the drag and leave the panel in the same event.
void AnimalHomeDragIconLogic::OnDrag(const PointerEvent& event) {
  if (_isEnd) return;

  const Vec2 pointer = PointerBeside(*_icon, event);
  const Vec2 moved = pointer - _startDragPos;
  // Sideways either way or upwards starts a drag; downwards doesn't. A move of 15 right and 25 up
  // does, while 15 right and 40 down does not.
  if (!_isDraing && (std::abs(moved.x) > kDragDistance || moved.y > kDragDistance)) StartDragging();
  if (_isDraing) Follow(*_icon, event);
  if (std::abs(pointer.x) > kPanelHalfWidth || pointer.y > kPanelTop) LeavePanel();
}

void AnimalHomeDragIconLogic::OnEndDrag(const PointerEvent& /*event*/) {
  // LeavePanel has already reported the end of this drag, so the flag is used up here and the
  // callback isn't called twice.
  if (std::exchange(_isEnd, false)) return;

  PutBack();
  EndDragCallback(false);
}

void AnimalHomeDragIconLogic::StartDragging() {
  _arrow->SetActive(false);
  // Goods that can't be bought leave this false, so their icon stays in place while the callback
  // still runs.
  _isDraing = _marketInfo->CanBuy();
  SetOnTop(*_icon, _isDraing);
  RealStartDragCallback();
}

void AnimalHomeDragIconLogic::LeavePanel() {
  // Read before PutBack, which clears _isDraing.
  const bool wasDragging = _isDraing;
  PutBack();
  _isEnd = true;

  if (wasDragging) {
    // The source and the goods are stored before the broadcast, so its listeners can read them.
    UIData().CurBuildPlaceSource = BuildPlaceSource::MarketDrag;
    UIData().CurDragMarketInfo = _marketInfo;
    ProductionUtils::Broadcast(GameEvents::EVENT_ANIMAL_HOME_DRAG_END);
  }
  EndDragCallback(wasDragging);
}

// Ends press and drag alike and may be called at any time, even twice in a row. It leaves _isEnd
// alone, because OnEndDrag still needs it.
void AnimalHomeDragIconLogic::PutBack() {
  _pressTime.reset();
  _isDraing = false;
  _arrow->SetActive(false);
  SetOnTop(*_icon, false);
  _icon->SetLocalPosition({});
}

void AnimalHomeItemLogic::OnInit() {
  Bind(_nameTxt, "NameTxt");
  Bind(_icon, "Icon");
  Bind(_buyPart, "BuyPart");
  Bind(_buyIcon, "BuyIcon");
  Bind(_buyTxt, "BuyTxt");
  Bind(_otherPart, "OtherPart");
  Bind(_otherTxt, "OtherTxt");
  _searchBtn = BindButton("SearchBtn", {this, &AnimalHomeItemLogic::OnSearchBtn});

  _iconDragLogic = GetUIGameObject("DragPart")->GetOrAddComponent<AnimalHomeDragIconLogic>();
  _iconDragLogic->Init(_icon->GetNode(), *GetUIGameObject("Arrow"));
  // Both callbacks are set once here, as they ask for the tutorial step when called and don't
  // depend on the goods shown.
  _iconDragLogic->EndDragCallback = &AfterDrag;
  _iconDragLogic->RealStartDragCallback = [] {
    if (IsTaughtToFeed()) NewHandManager::HideHandAnim();
  };
}

void AnimalHomeItemLogic::RefreshUI(const Ref<MarketInfo>& marketInfo) {
  _marketInfo = marketInfo;
  _iconDragLogic->Reset(marketInfo);
  _nameTxt->SetText(marketInfo->Name());
  GameManager::SetUISprite(marketInfo->Icon(), _icon.Get());

  const int held = GameManager::GetItemCnt(marketInfo->BuildingID());
  // The price shows when none is held and MaxCnt is negative. With one or more held, the count
  // shows instead; with none held and MaxCnt at 0 or above, neither part does.
  const bool isForSale = marketInfo->CanBuy() && held <= 0 && marketInfo->MaxCnt() < 0;
  _otherPart->SetActive(marketInfo->CanBuy() && held > 0);
  _otherTxt->SetText(Localization::Get(kHeldCountText, held));
  _buyPart->SetActive(isForSale);
  UIEx::SetActiveEx(_searchBtn, isForSale);
  if (!isForSale) return;

  _buyTxt->SetText(ToText(marketInfo->Price()));
  GameManager::SetMoneyIcon(marketInfo->MoneyType(), _buyIcon.Get(), /*nativeSize=*/false);
}

// Looks for the first building that makes the goods and does nothing if there is none. The panel
// closes from the callback, so it stays open when the search finds nothing.
void AnimalHomeItemLogic::OnSearchBtn() const {
  const std::vector<int> makers = MapBuildingEx::GetItemProduceSource(_marketInfo->ID());
  if (makers.empty()) return;

  const auto closeIfFound = [](bool isFound) {
    if (isFound) UICollection::GetIns().CloseUI(UIPanel::AnimalHome, /*anim=*/false);
  };
  GetWayMoudule::Get().FindWays(WayType::Building, GameManager::CurSceneID(), makers.front(), /*findInFog=*/false,
                                /*moveCamera=*/true, WayFindData::kUsualLightTime, /*onlyLight=*/false, closeIfFound);
}

}  // namespace Tessel
