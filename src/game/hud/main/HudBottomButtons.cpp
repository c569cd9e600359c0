/*
 * Places the buttons along the bottom edge, slides them in and out, and runs the arrow that points
 * at one of three targets. OnInit must come first, because it fills the handles and the slider
 * table that the other methods walk. ApplyState decides which buttons are active and compares the
 * state's showFun with the last one to choose a slide in, a slide out or a plain reset.
 * RefreshMarketBtn sets x and the sliders set y, so neither disturbs the other. OnPointOut merely
 * arms a countdown; OnFrameUpdate later shows the arrow and hides it again.
 */
#include "game/hud/main/HudBottomButtons.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/MainUIStatePara.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/orders/market/MarketModule.h"
#include "game/ui/UICollection.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Local x in the bottom right zone.
struct Places {
  float bag;
  float bomb;
  float giftBagBesideBomb;
};
// Both rows keep the same spacing. Without the map's button everything moves 221.6 to the right,
// as the bag does from -328.6 to -107.
constexpr Places kBesideMap{-328.6f, -506.9f, -684.6f};
constexpr Places kWithoutMap{-107, -285.3f, -463};

constexpr float kRightBtnPosY = 102;
constexpr float kMapBtnPosY = 122;
constexpr float kBackToMainBtnPosY = 122.6f;
constexpr float kShopBtnPosY = 132.4f;
constexpr float kSinkDepth = 260;
constexpr float kSunkShopBtnPosY = 130 - kSinkDepth;
constexpr float kHideSeconds = 0.083f;

constexpr int kArrowDelay = 500;
constexpr int kArrowTime = 5000;
constexpr int kHomeSceneId = 1;

int GiftCount() {
  return FindModule<GiftBagModule>(GameModule::GiftBag)->GiftCnt();
}

void PlaceAt(Node& button, float x) {
  button.SetLocalPosition({x, button.LocalPosition().y, 0});
}

// True in the frame in which the time runs out.
bool CountDown(std::optional<int>& time, int delta) {
  // An empty time never fires. With 500 left and frames of 200 ms, the third call reaches -100,
  // empties the time and returns true, so the caller acts once.
  if (!time) return false;

  *time -= delta;
  if (*time > 0) return false;
  time.reset();
  return true;
}

}  // namespace

void HudBottomButtons::Slider::JumpTo(float y) const {
  // A slide still running would pull the button away from the new height on its next step.
  tween.Kill();
  RectTransform& rect = *button->GetRectTransform();
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y});
}

void HudBottomButtons::OnInit() {
  Bind(_shopBtn, "ShopBtn");
  Bind(_backToMainBtn, "BackToMainBtn");
  Bind(_boomBtn, "BoomBtn");
  Bind(_bagBtn, "BagBtn");
  Bind(_giftBagBtn, "GiftBagBtn");
  Bind(_mapBtn, "MapBtn");
  Bind(_shopRedImg, "ShopRedImg");
  Bind(_shopCntLbl, "ShopCntLbl");
  Bind(_giftRedImg, "GiftRedImg");
  Bind(_giftCnt, "GiftCnt");
  Bind(_arrow, "Arrow_UV");
  _arrowAnchors = {GetUIGameObject("arrow_Map"), GetUIGameObject("arrow_bomb"), GetUIGameObject("arrow_home")};

  BindGuardedButton("ShopBtn", {this, &HudBottomButtons::OnShopClick});
  BindGuardedButton("BackToMainBtn", OnBackToMainClick);
  BindGuardedButton("BagBtn", OnBagClick);
  BindGuardedButton("GiftBagBtn", OnGiftBagClick);
  BindGuardedButton("MapBtn", {this, &HudBottomButtons::OnMapClick});

  // After the button come restY, showSeconds, showDelay and hideDelay. Among the buttons that
  // slide out, the last to come in is the first to leave: the gift bag waits 0.44 s and then 0.1
  // s, the map's button 0.333 s and then 0.233 s.
  _sliders = {
      {_boomBtn, kRightBtnPosY, 0.083f, 0.417f, 0.15f},
      {_giftBagBtn, kRightBtnPosY, 0.1f, 0.44f, 0.1f},
      {_bagBtn, kRightBtnPosY, 0.1f, 0.383f, 0.2f},
      {_mapBtn, kMapBtnPosY, 0.117f, 0.333f, 0.233f},
      {_backToMainBtn, kBackToMainBtnPosY, 0.117f, 0.333f, 0.233f},
      {_shopBtn, kShopBtnPosY, 0.15f, 0.267f, 0},
  };
}

void HudBottomButtons::OnShow() {
  RefreshGiftRed();
  RefreshShopRed();
  RefreshMarketBtn();
  Listen({GameEvents::EVENT_MARKET_ITEM_NEW_CHANGE_MAIN_UI}, {this, &HudBottomButtons::RefreshShopRed});
  ListenForTag(GameEvents::EVENT_POINT_OUT, {this, &HudBottomButtons::OnPointOut});
}

void HudBottomButtons::ApplyState(const MainUIStatePara& state, const SceneInfo& scene) {
  _mapBtn->SetActive(state.showMap && MainUIPanelLogic::IsAnnounced(FunctionType::Map));
  _backToMainBtn->SetActive(state.showMap && GameManager::GetFunctionOpen(FunctionType::Map) && !scene.IsMainScene());
  _bagBtn->SetActive(state.showBag);
  _giftBagBtn->SetActive(state.showGiftBagBtn && GiftCount() > 0 && scene.IsMainSceneOrExploreScene());
  _shopBtn->SetActive(scene.IsMainScene() && state.showMarket && MainUIPanelLogic::IsAnnounced(FunctionType::Market));
  _boomBtn->SetActive(state.showBomb && GameManager::GetFunctionOpen(FunctionType::Bomb));

  // Stores the new value and hands back the old one. A repeated true puts the buttons at rest and
  // ends a slide in that is under way, while a repeated false lets the slide out finish. Since the
  // field starts as true, a first state with showFun places the buttons without a slide.
  const bool wasShown = std::exchange(_lastShowFun, state.showFun);
  if (state.showFun && wasShown) RefreshBtnPos();
  if (state.showFun && !wasShown) ShowMenuUIHandler();
  if (!state.showFun && wasShown) HideMenuUI();
}

void HudBottomButtons::RefreshMarketBtn() {
  const Places& places = GameManager::GetFunctionOpen(FunctionType::Map) ? kBesideMap : kWithoutMap;
  PlaceAt(*_bagBtn, places.bag);
  PlaceAt(*_boomBtn, places.bomb);
  // With the bomb locked, the gift bag moves into its place: -506.9 instead of -684.6 beside the
  // map.
  PlaceAt(*_giftBagBtn, GameManager::GetFunctionOpen(FunctionType::Bomb) ? places.giftBagBesideBomb : places.bomb);
  _hud.Arrivals().RefreshMainUIBtnPosX();
}

void HudBottomButtons::ShowMenuUIHandler() {
  for (Slider& slider : _sliders) {
    // Starts each slide from the bottom, even if the button was still on its way down, and kills
    // the old tween before its handle is overwritten below.
    slider.JumpTo(slider.restY - kSinkDepth);
    slider.tween = Tweens::AnchoredMoveY(*slider.button, slider.restY, slider.showSeconds).SetDelay(slider.showDelay);
  }
}

void HudBottomButtons::HideMenuUI() {
  AutoHideArrow();
  for (Slider& slider : _sliders) {
    // The shop's button drops at once, without a tween.
    if (slider.button == _shopBtn) {
      slider.JumpTo(kSunkShopBtnPosY);
      continue;
    }
    // The button stays at its present height here, so an interrupted slide in turns round from
    // where it was.
    slider.tween.Kill();
    slider.tween =
        Tweens::AnchoredMoveY(*slider.button, slider.restY - kSinkDepth, kHideSeconds).SetDelay(slider.hideDelay);
  }
}

void HudBottomButtons::RefreshBtnPos() {
  for (const Slider& slider : _sliders) slider.JumpTo(slider.restY);
}

Vec3 HudBottomButtons::RestPosOf(const Node& button) const {
  // Local and anchored heights differ by a fixed offset, so the distance left to the rest height
  // can be added to the local one. A bag button sunk to -158 gets 102 + 158 = 260 added. A node
  // without a slider yields its present position.
  Vec3 pos = button.LocalPosition();
  for (const Slider& slider : _sliders) {
    if (slider.button.Get() == &button) pos.y += slider.restY - button.GetRectTransform()->AnchoredPosition().y;
  }
  return button.Parent()->ToWorld(pos);
}

void HudBottomButtons::RefreshShopRed() {
  const int count = GameManager::GetMarketModule().NewCnt();
  _shopRedImg->SetActive(count > 0);
  _shopCntLbl->SetText(ToText(count));
}

void HudBottomButtons::RefreshGiftRed() {
  _giftRedImg->SetActive(GiftCount() > 0);
  _giftCnt->SetText(ToText(GiftCount()));
}

// The tags 1 to 3 stand for the map's button, the bomb's and the one that leads home.
void HudBottomButtons::OnPointOut(int tag) {
  if (FindModule<GetWayMoudule>(GameModule::GetWay)->CurrGetType() != WayType::MainUI) {
    _arrowleftTime.reset();
    return AutoHideArrow();
  }
  // Tag 1 is index 0. A tag without an anchor leaves the arrow and its times as they are.
  if (!IsIndexOf(_arrowAnchors, tag - 1)) return;

  _arrow->SetParent(_arrowAnchors[tag - 1].Get());
  // Position and rotation are cleared relative to the new parent, so the anchor alone decides
  // where the arrow sits and which way it points.
  _arrow->SetLocalEulerAngles({});
  _arrow->GetRectTransform()->SetAnchoredPosition({});
  _arrowDelayShowTime = kArrowDelay;
  // Restarts the time of an arrow that is already counting. An empty time stays empty until
  // AutoShowArrow fills it, so the arrow's time does not begin during the delay.
  if (_arrowleftTime) _arrowleftTime = kArrowTime;
}

void HudBottomButtons::OnFrameUpdate(int delta) {
  // The delay goes first, so a time that AutoShowArrow has just armed already loses this frame's
  // delta.
  if (CountDown(_arrowDelayShowTime, delta)) AutoShowArrow();
  if (CountDown(_arrowleftTime, delta)) AutoHideArrow();
}

// A countdown already armed by an earlier request goes on from that request.
void HudBottomButtons::AutoShowArrow() {
  _arrowleftTime = _arrowleftTime.value_or(kArrowTime);
  _arrow->SetActive(true);
}

void HudBottomButtons::AutoHideArrow() {
  _arrow->SetActive(false);
}

void HudBottomButtons::OnShopClick() {
  if (RefuseIfOff(StaticDataConst::MarketOff)) return;
  GameManager::OpenMarketUI();
  CheckEditAndPlant();
  RefreshShopRed();
}

void HudBottomButtons::OnMapClick() {
  AutoHideArrow();
  UICollection::GetIns().OpenUI(UIPanel::SwitchMap, /*anim=*/true);
  CheckEditAndPlant();
}

void HudBottomButtons::OnBackToMainClick() {
  GameManager::GetSceneModule().SwitchScene(kHomeSceneId);
}

void HudBottomButtons::OnBagClick() {
  if (NewHandManager::IsGuilding()) return;
  UICollection::GetIns().OpenUI(UIPanel::Bag, /*anim=*/true);
  CheckEditAndPlant();
}

void HudBottomButtons::OnGiftBagClick() {
  if (NewHandManager::IsGuilding() || RefuseIfOff(StaticDataConst::GiftBoxOff)) return;
  UICollection::GetIns().OpenUI(UIPanel::GiftBag, /*anim=*/true);
  CheckEditAndPlant();
}

}  // namespace Tessel
