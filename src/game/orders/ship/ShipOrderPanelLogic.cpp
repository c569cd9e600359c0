/*
 * Shows the ship's order in one panel and asks about its departure in a second. Neither keeps
 * order data of its own: they read the ship module when they draw and pass the player's choices
 * back to it. The main panel redraws on the module's broadcasts and closes when the ship stops
 * being open for loading. It opens the hint panel once every line is full, or when delivery is
 * asked for too early. The hint panel can then send the ship off and close both.
 */
#include "game/orders/ship/ShipOrderPanelLogic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/framework/util/ComUtils.h"
#include "game/inventory/items/SuperItem.h"
#include "game/orders/TradePrompts.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const PanelRegistration<ShipOrderPanelLogic> kOrder(UIPanel::ShipOrder);
const PanelRegistration<ShipOrderHintPanelLogic> kHint(UIPanel::ShipOrderHint);

struct HintTexts {
  int title;
  int first;
  int second;
};
constexpr HintTexts kFullTexts{1161, 1305, 1306};
constexpr HintTexts kUnfinishedTexts{1307, 1308, 1309};

ShipOrderModule& Ship() {
  return GameManager::GetShipOrderModule();
}

void OnSpeedClick() {
  // The price is handed over as a method, not a number, because it falls as the wait runs down.
  // SureSpeed works it out again and checks the state when the player agrees.
  TradePrompts::AskToSpeedUp({&Ship(), &ShipOrderModule::DiamondSpeedCnt}, [] { Ship().SureSpeed(); });
}

}  // namespace

void ShipOrderPanelLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_bg, "BackGround");
  Bind(_normalPart, "NormalPart");
  Bind(_normalTimeLeftTxt, "NormalPart/TimeLeftTxt");
  Bind(_waitPart, "WaitPart");
  Bind(_waitTimeLeftTxt, "WaitPart/TimeLeftTxt");
  Bind(_speedCostTxt, "SpeedCostTxt");
  Bind(_speedIcon, "SpeedBtn/Image");
  for (int index = 0; index < Count(_nextItems); ++index) BindNextItem(index);
  _shipOrderItems.Init(UIItem::ShipOrderItem, GetUIGameObject("OrderGrid"));
  _shipRewardItems.Init(UIItem::ShipRewardItem, GetUIGameObject("RewardGrid"));

  BindButton("BackGround", {this, &ShipOrderPanelLogic::OnCloseClick});
  BindButton("CloseBtn", {this, &ShipOrderPanelLogic::OnCloseClick});
  BindButton("Delivery", {this, &ShipOrderPanelLogic::OnDeliveryClick});
  BindButton("SpeedBtn", &OnSpeedClick);
}

void ShipOrderPanelLogic::BindNextItem(int index) {
  // The nodes are numbered from 1 and the goods from 0: index 0 is NextItem1.
  Bind(_nextItems[index], Format("NextItem{0}", index + 1));
  const Handle<LongPressButton> button = _nextItems[index]->GetNode().GetComponent<LongPressButton>();
  // The goods are looked up at the moment of the press, so the tip fits the current order although
  // the button is bound only once.
  button->onDown.Add(
      Action([button, index] { TradePrompts::ShowHeldItemTip(Ship().GetMaterial(index), button->GetNode()); }));
  button->onUp.Add(&GameManager::HideCommonHint);
}

void ShipOrderPanelLogic::OnShow() {
  RefreshUI();
  // Opening the panel with a full load offers the delivery again, in case the player dismissed the
  // hint earlier.
  ShowFullHint();
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  RefreshWhileShown({GameEvents::EVENT_SHIP_EXCHANGE_STATE_CHANGE}, {this, &ShipOrderPanelLogic::ExchangeStateChange});
  RefreshWhileShown({GameEvents::EVENT_SHIP_STATE_CHANGE}, {this, &ShipOrderPanelLogic::StateChange});
  // Only redraws. Going through ExchangeStateChange would bring up the hint for a full ship
  // whenever an item changes.
  RefreshWhileShown({GameEvents::EVENT_UPDATE_ITEM}, {this, &ShipOrderPanelLogic::RefreshUI});
}

void ShipOrderPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  // The time is rewritten when the ticker fires, not on each frame.
  if (_ticker.Tick(delta)) RefreshTime();
}

void ShipOrderPanelLogic::RefreshUI() {
  RefreshOrderItem();
  RefreshRight();
  RefreshTime();
}

void ShipOrderPanelLogic::RefreshOrderItem() {
  _shipOrderItems.Show(ShipOrderModule::kLineCnt, [](ShipOrderItemLogic& item, int line) { item.RefreshUI(line); });
}

// The tiers that a full load earns while the ship waits to be filled, and what it asks for next while it is away.
void ShipOrderPanelLogic::RefreshRight() {
  // In the remaining states both parts are hidden and neither is filled.
  const ShipState state = Ship().State();
  _normalPart->SetActive(state == ShipState::Ship_Wait_Fill);
  _waitPart->SetActive(state == ShipState::Ship_Wait_Order);
  if (state == ShipState::Ship_Wait_Fill) ShipRwardItemLogic::ShowTiers(_shipRewardItems);
  if (state == ShipState::Ship_Wait_Order) RefreshWaitPart();
}

void ShipOrderPanelLogic::RefreshWaitPart() {
  // There is a fixed number of icons. Those beyond the order's goods are hidden, so an order of
  // two kinds leaves the third one out.
  for (int index = 0; index < Count(_nextItems); ++index) {
    const Ref<SuperItem> goods = Ship().GetMaterial(index);
    UIEx::SetActiveEx(_nextItems[index], static_cast<bool>(goods));
    if (goods) GameManager::SetUISprite(goods->Icon(), _nextItems[index].Get());
  }
  _speedCostTxt->SetText(ToText(Ship().DiamondSpeedCnt()));
  GameManager::SetUISprite(GameManager::GetMoneyIconStr(kDiamondId), _speedIcon.Get());
}

void ShipOrderPanelLogic::RefreshTime() {
  // Loading and waiting share one timer in the module, so a single value serves whichever part is
  // visible.
  const std::string time = ComUtils::SecondsToString(Ship().LeftTime());
  if (Ship().State() == ShipState::Ship_Wait_Fill) _normalTimeLeftTxt->SetText(time);
  if (Ship().State() == ShipState::Ship_Wait_Order) _waitTimeLeftTxt->SetText(time);
}

void ShipOrderPanelLogic::ExchangeStateChange() {
  RefreshUI();
  ShowFullHint();
}

void ShipOrderPanelLogic::ShowFullHint() {
  if (Ship().IsFull()) UIManager().OpenUI(UIPanel::ShipOrderHint, /*anim=*/true);
}

void ShipOrderPanelLogic::FindItem(int index) {
  const Ref<SuperItem> goods = Ship().GetMaterial(index);
  if (!goods) return;

  Debug::Log("点击商船材料物品");
  const bool isFound = TradePrompts::FindSourceOrDescribe(goods->ID());
  // The panel makes way only when a source was found; otherwise it stays open.
  if (isFound) CloseSelf(/*anim=*/false);
  Debug::Log(Format("点击查找不足兑换物品{0}", isFound ? "True" : "False"));
}

void ShipOrderPanelLogic::StateChange() {
  // Only docking keeps the panel open. If the loading time runs out while it is shown, the ship
  // leaves and the panel closes, whether or not a reward was earned.
  Ship().State() == ShipState::Ship_Wait_Fill ? RefreshUI() : OnCloseClick();
}

void ShipOrderPanelLogic::OnDeliveryClick() {
  // A full ship leaves without a further question. Before that the player first sees what the load
  // would earn, as the unfilled lines are lost on departure.
  if (!Ship().IsFull()) return UIManager().OpenUI(UIPanel::ShipOrderHint, /*anim=*/true);

  Ship().Delivery();
  OnCloseClick();
}

void ShipOrderPanelLogic::OnCloseClick() {
  // Sent first, so that a tip opened from a box does not outlive the panel.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_CLOSE_TIP_UI);
  CloseSelf();
}

void ShipOrderHintPanelLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_bg, "BackGround");
  Bind(_titleText, "TitleText");
  Bind(_leftText1, "LeftText1");
  Bind(_leftText2, "LeftText2");
  _shipRewardItems.Init(UIItem::ShipRewardItem, GetUIGameObject("RewardGrid"));

  BindCloseButton("BackGround");
  _keepLoadingBtn = BindCloseButton("KeepLoadingBtn");
  // Both delivery buttons do the same thing; OnShow picks which of them is visible.
  _devlerGreenBtn = BindButton("DevlerGreenBtn", {this, &ShipOrderHintPanelLogic::OnDeliveryClick});
  _devlerRedBtn = BindButton("DevlerRedBtn", {this, &ShipOrderHintPanelLogic::OnDeliveryClick});
}

void ShipOrderHintPanelLogic::OnShow() {
  // Decided once on opening. A full load gets the green button alone, an unfinished one the red
  // button and the choice to keep loading.
  const bool isFull = Ship().IsFull();
  const HintTexts& texts = isFull ? kFullTexts : kUnfinishedTexts;
  _titleText->SetText(Localization::Get(texts.title));
  _leftText1->SetText(Localization::Get(texts.first));
  _leftText2->SetText(Localization::Get(texts.second));
  UIEx::SetActiveEx(_keepLoadingBtn, !isFull);
  UIEx::SetActiveEx(_devlerRedBtn, !isFull);
  UIEx::SetActiveEx(_devlerGreenBtn, isFull);
  ShipRwardItemLogic::ShowTiers(_shipRewardItems);
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
}

void ShipOrderHintPanelLogic::OnDeliveryClick() {
  // Does nothing if the ship has already left while the question was open; both panels close in
  // either case. Without a full line the ship leaves with no reward and a new order is drawn.
  Ship().Delivery();
  UIManager().CloseUI(UIPanel::ShipOrder, /*anim=*/true);
  CloseSelf();
}

}  // namespace Tessel
