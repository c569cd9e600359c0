/*
 * Runs the order board panel: the list of orders, the details of the selected one, its delivery
 * and its wait after a deletion. The selection lives in UIDataModule, not here, and item,
 * selection and order events all lead to RefreshUI, which redraws the page and then either the
 * materials or the wait. Each frame moves the delivery fill, and once a second the countdown is
 * rewritten and may end the wait. Paying to end the wait goes through a message box and comes back
 * in PayForSpeedUp.
 */
#include "game/orders/board/OrderBoardPanelLogic.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/orders/TradePrompts.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/resources/icons/IconEx.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Npc.h"
#include "game/transactions/CommonHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/tips/CommonHintItemLogic.h"

namespace Tessel {
namespace {

const PanelRegistration<OrderBoardPanelLogic> kRegistration(UIPanel::OrderBoard);

constexpr int kStillDeliveringText = 1078;
// Larger than the other hints.
constexpr int kDeliveringHintSize = 40;
const Vec3 kHintPos(10, -180, 0);
// Milliseconds after which the panel can be closed even if the end of its opening animation is not
// reported.
constexpr int kLongestOpening = 2000;

// The deliver button's x and width: alone, and beside the delete button.
const Vec2 kLoneButton(-274, 420);
const Vec2 kPairedButton(-188, 332);

// The tutorial's steps that happen here.
constexpr int kSpecialOrderStep = NewHandID::ORDER_SP;

Ref<PlayerOrder>& SelectedOrder() {
  return GameManager::GetUIDataModule().SelectedOrder;
}

// Seconds by the server's clock, negative once the finish time has passed.
int64_t WaitLeft(const PlayerOrder& order) {
  return order.ResetFinishTime() - GameManager::ServerTime();
}

// The middle of the target goes from its own space to world space and then into that of the top
// root, where the tutorial's position is registered. Target and position are both set before the
// ready notice goes out.
void OfferAsTutorialTarget(const Handle<Node>& target, const SmallStep& at) {
  const Vec2 middle = target->GetRectTransform()->LocalRect().Center();
  const Vec3 pos = UICollection::GetIns().TopRoot()->ToLocal(target->ToWorld(Vec3(middle, 0)));
  NewHandManager::SetTargetUIObj(target, NewHandPassEventType::Down2Click);
  NewHandManager::RegisterPos(at, pos.x, pos.y);
  NewHandManager::TargetUIReadyNotify();
}

}  // namespace

void OrderBoardPanelLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_bg, "BackGround");
  Bind(_rightInfo, "Right");
  Bind(_head, "HeadImg");
  Bind(_shalou, "ShalouImg");
  Bind(_npcName, "NpcNameTxt");
  Bind(_line, "LineImg");
  Bind(_materialList, "MaterialList");
  Bind(_btnGroup, "ButtonGroup");
  Bind(_deleteBtn, "DeleteBtn");
  Bind(_deliveryBtn, "Delivery");
  Bind(_deliverMask, "Delivery/Mask");
  Bind(_deliverCover, "Mask/DeliverCover");
  Bind(_resetDetail, "Right/ResetDetail");
  Bind(_speedCostTxt, "NeedPriceTxt");
  Bind(_resetTime, "TimeTxt");
  _pageItems.Init(UIItem::OrderPageItem, GetUIGameObject("OrderGrid"));
  _materialItems.Init(UIItem::OrderMaterialItem, GetUIGameObject("MaterialGroup"));

  BindButton("BackGround", {this, &OrderBoardPanelLogic::OnCloseClick});
  BindButton("CloseBtn", {this, &OrderBoardPanelLogic::OnCloseClick});
  BindButton("DeleteBtn", {this, &OrderBoardPanelLogic::OnResetOrder});
  BindButton("Delivery", {this, &OrderBoardPanelLogic::OnDeliveryOrder});
  BindButton("SpeedBtn", {this, &OrderBoardPanelLogic::OnResetSpeed});

  // The position is looked up when the step is shown, because the page has no notes yet at this
  // point. The step is captured by value, as the loop variable is gone by then.
  for (const SmallStep& at : {SpecialOrderLesson::kExplainOrder, SpecialOrderLesson::kExplainChest}) {
    NewHandManager::RegisterOnShowFunc(at, {this, [this, at] { PointAtSpecialOrder(at); }});
  }
}

void OrderBoardPanelLogic::OnShow() {
  _openUIDelay = kLongestOpening;
  RefreshWhileShown({GameEvents::EVENT_UPDATE_ITEM, GameEvents::EVENT_ORDER_SELECTED, GameEvents::EVENT_REFRESH_ORDER},
                    {this, &OrderBoardPanelLogic::RefreshUI});
  // An earlier selection is kept when the panel opens again. Without one the first order is taken,
  // which may still be null.
  if (!SelectedOrder()) SelectedOrder() = GameManager::GetOrderModule().GetOrdersByIdx(0);
  RefreshUI();
  // This looks through the notes on the page, so it has to follow the refresh that fills them.
  CheckNeedAssGuide();
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
}

void OrderBoardPanelLogic::CheckNeedAssGuide() {
  _hasAssGuide = !NewHandManager::CheckNewHandOver(kSpecialOrderStep) && FirstSpecialOrder();
}

void OrderBoardPanelLogic::OnHide() {
  GameManager::HideCommonHint();
  // Closing the panel in the middle of the special order's lesson counts that lesson as done.
  // Other steps are left as they are.
  if (NewHandManager::CurStep() != kSpecialOrderStep) return;

  NewHandManager::SetNewHandState(kSpecialOrderStep, true);
  NewHandManager::CloseNewHand();
}

void OrderBoardPanelLogic::OnInAnim() {
  // The panel is in, so closing is allowed from now on, even if the longest opening time has not
  // run out.
  _openUIDelay = 0;
  // At most one lesson starts here. The two that are already running come before the special
  // order's, which is only queued.
  if (NewHandManager::CheckCurStep(RepairLesson::kFindMaterial)) {
    if (const Handle<OrderMaterialItemLogic> material = _materialItems.At(0)) {
      OfferAsTutorialTarget(material->NewHandObj(), RepairLesson::kFindMaterial);
    }
  } else if (NewHandManager::CheckCurStep(PlantingLesson::kDeliver)) {
    OfferAsTutorialTarget(&_deliveryBtn->GetNode(), PlantingLesson::kDeliver);
  } else if (_hasAssGuide) {
    NewHandManager::TryPushNewHand2TaskQueue(SpecialOrderLesson::kExplainOrder, /*force=*/false, /*rightNow=*/false);
  }
}

void OrderBoardPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  // The fill is updated in each frame to move smoothly, while the texts of the wait change only
  // once a second.
  RefreshDeliverStatus();
  if (_ticker.Tick(delta)) RefreshResetTime();
  // With frames of 16 ms, the 2000 ms run out after 125 frames. The value may end below zero,
  // which OnCloseClick also takes as over.
  if (_openUIDelay > 0) _openUIDelay -= delta;
}

Handle<OrderPageItemLogic> OrderBoardPanelLogic::FirstSpecialOrder() const {
  for (const Handle<OrderPageItemLogic>& item : _pageItems.Shown()) {
    if (item->IsSpOrder()) return item;
  }
  return nullptr;
}

// Nothing is registered if the page has no special order when the step is shown.
void OrderBoardPanelLogic::PointAtSpecialOrder(const SmallStep& at) const {
  const Handle<OrderPageItemLogic> item = FirstSpecialOrder();
  if (!item) return;

  const auto pos = NewHandManager::WorldPos2NewHandPos(item->NewHandPos());
  NewHandManager::RegisterPos(at, pos.x, pos.y);
}

void OrderBoardPanelLogic::RefreshOrderPage() {
  const std::vector<Ref<PlayerOrder>> orders = GameManager::GetOrderModule().GetValidOrders();
  _pageItems.Show(Count(orders), [&](OrderPageItemLogic& item, int index) { item.RefreshUI(orders[index]); });
}

void OrderBoardPanelLogic::RefreshUI() {
  // The page is redrawn even when no order is selected; only the details on the right are then
  // left as they were.
  RefreshOrderPage();

  const Ref<PlayerOrder> order = SelectedOrder();
  if (!order) return;

  RefreshNpc(*order);
  const std::vector<Ref<SuperItem>>& materials = order->Materials();
  _materialItems.Show(Count(materials),
                      [&](OrderMaterialItemLogic& item, int index) { item.RefreshUI(materials[index]); });

  const bool isWaiting = order->Status() == OrderStatus::Reseting;
  _resetDetail->SetActive(isWaiting);
  UIEx::SetActiveEx(_npcName, !isWaiting);
  for (const Handle<Node>& part : {_line, _materialList, _btnGroup}) part->SetActive(!isWaiting);
  // Only the visible half needs work: the countdown and its price during a wait, the button layout
  // otherwise.
  isWaiting ? RefreshResetTime() : RefreshBtn();
}

void OrderBoardPanelLogic::RefreshNpc(const PlayerOrder& order) {
  // During a wait there is no customer. A missing row is treated the same way: the head is hidden,
  // the name is empty and the other image takes its place.
  const Ref<Npc> npc = order.Status() == OrderStatus::Reseting ? nullptr : StaticDataFactory::findNpc(order.NpcId());
  UIEx::SetActiveEx(_head, static_cast<bool>(npc));
  _shalou->SetActive(!npc);
  _npcName->SetText(npc ? Localization::Get(npc->getName()) : "");
  if (npc) GameManager::SetUISprite(IconEx::GetIconPathByIconId(npc->getSmallPic()), _head.Get());
}

void OrderBoardPanelLogic::RefreshBtn() {
  const bool canDelete = GameManager::Level() >= Options::GetIntOption(OptionId::OP_DELETE_ORDER_MIN_LEVEL);
  // The pair holds an x and a width, not a point: place.y is the width, and the button keeps its
  // own y. From the minimum level on, the button shrinks from 420 to 332 to make room for the
  // delete button.
  const Vec2 place = canDelete ? kPairedButton : kLoneButton;
  _deleteBtn->SetActive(canDelete);
  _deliveryBtn->SetAnchoredPosition({place.x, _deliveryBtn->AnchoredPosition().y});
  _deliveryBtn->SetWidth(place.y);
  _deliverCover->SetWidth(place.y);
}

// The button fills from the left while the last delivery is on its way.
void OrderBoardPanelLogic::RefreshDeliverStatus() {
  OrderModule& board = GameManager::GetOrderModule();
  const float left = board.DeliveryFinishTime() - Clock::RealTime();
  // The end of a delivery is noticed here, by polling. The flag is cleared before the refresh, and
  // the width below then reads it as finished.
  if (board.Delivering() && left <= 0) {
    board.SetDelivering(false);
    RefreshUI();
  }

  const float width = _deliveryBtn->Width();
  const auto total = static_cast<float>(Options::GetIntOption(OptionId::OP_ORDER_COMPLETE_TIME));
  // With a button 420 wide, a total time of 10 and 4 left, the fill is 420 - 0.4 * 420 = 252. With
  // no delivery under way it covers the full width.
  _deliverMask->SetWidth(board.Delivering() ? width - left / total * width : width);
}

void OrderBoardPanelLogic::RefreshResetTime() {
  const Ref<PlayerOrder> order = SelectedOrder();
  if (!order || order->Status() != OrderStatus::Reseting) return;

  const int64_t left = WaitLeft(*order);
  // At exactly 0 the texts are still written, and the wait ends on a later tick. RefreshUI comes
  // back here while the order is Reseting, so the module's ResetFinish must end that status, or
  // the two would call each other without end.
  if (left < 0) return ResetFinish();

  _resetTime->SetText(ComUtils::SecondsToString(static_cast<int>(left)));
  _speedCostTxt->SetText(ToText(PlayerOrder::SpeedCost(left)));
}

void OrderBoardPanelLogic::ResetFinish() {
  GameManager::GetOrderModule().ResetFinish();
  RefreshUI();
}

void OrderBoardPanelLogic::OnCloseClick() {
  // Clicks during the opening are ignored. OnDeliveryOrder closes through here too, so an order
  // delivered that early leaves the panel open.
  if (_openUIDelay < 1) CloseSelf();
}

void OrderBoardPanelLogic::OnResetOrder() {
  GameManager::GetOrderModule().ResetOrder();
  RefreshUI();
}

void OrderBoardPanelLogic::OnDeliveryOrder() {
  const Ref<PlayerOrder> order = SelectedOrder();
  // An empty slot lacks nothing, and would count as a delivery.
  if (!order || order->Status() != OrderStatus::Valid) return;

  OrderModule& board = GameManager::GetOrderModule();
  // The order of these cases matters: a delivery under way blocks the next, a complete order is
  // delivered, missing goods that can be bought are offered for diamonds, and only then are the
  // locks explained.
  if (board.Delivering()) {
    // The returned hint is kept and passed back in on the next call.
    _hint = GameManager::ShowCommonHint(_hint, _rightInfo.Get(), kHintPos, Localization::Get(kStillDeliveringText),
                                        kDeliveringHintSize);
  } else if (order->OK()) {
    board.DeliveryOrder(order);
    DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::CompleteOrder, 1);
    OnCloseClick();
  } else if (order->HasCanBuy()) {
    TradePrompts::OfferMissing(order->AllCanBuyMetarials(), order->CanBuyLackNeedDiamond(),
                               {UIPanel::OrderBoard, UIPanel::MessageBox}, ItemSource::produceBuyMaterial);
  } else if (std::ranges::none_of(_materialItems.Shown(), [](const auto& item) { return item->TryLockHint(); })) {
    Debug::LogError("所有的都没有提示！！！！！！！！！");
  }
}

void OrderBoardPanelLogic::OnResetSpeed() {
  const Ref<PlayerOrder> order = SelectedOrder();
  if (!order || WaitLeft(*order) <= 0) return;

  // The price is tied to this order, not to the selection, and is worked out from the time left at
  // each call, so it follows the wait down.
  const Callback<int()> price(this, [order] { return PlayerOrder::SpeedCost(WaitLeft(*order)); });
  TradePrompts::AskToSpeedUp(price, {this, [this, order] { PayForSpeedUp(order); }});
}

// The box is queued, so the wait may be over, or another order selected, by the time the player confirms.
void OrderBoardPanelLogic::PayForSpeedUp(const Ref<PlayerOrder>& order) {
  if (order->Status() != OrderStatus::Reseting) return TradePrompts::ShowWaitIsOver();

  // The time left is read once and before the wait is ended, so the price checked, the price
  // passed on and the time passed on belong together.
  const int64_t left = WaitLeft(*order);
  const int price = PlayerOrder::SpeedCost(left);
  if (!TradePrompts::CheckDiamonds(price)) return;

  // ResetFinish is given no order, so the one being paid for is selected first; the player may
  // have picked another while the box was open.
  SelectedOrder() = order;
  ResetFinish();
  CommonHelper::OrderSpeed(order, kDiamondId, price, left);
}

}  // namespace Tessel
