/*
 * Fills three small widgets: an order's note, a material of the selected order, and the tick over
 * a building. The owner calls RefreshUI with the data, which each widget keeps for its later
 * clicks. A tap on a note stores the selection in UIDataModule and broadcasts it, so the panel
 * redraws from there and the note need not know the panel. Materials send their tips and searches
 * through TradePrompts.
 */
#include "game/orders/board/OrderBoardItems.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/orders/TradePrompts.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const ItemRegistration<OrderPageItemLogic> kPage(UIItem::OrderPageItem);
const ItemRegistration<OrderMaterialItemLogic> kMaterial(UIItem::OrderMaterialItem);
const ItemRegistration<BuildingOrderItemLogic> kTip(UIItem::BuildingOrderItem);

constexpr int kLockHintTime = 5000;
constexpr char kShortColor[] = "DA2F08";
constexpr char kEnoughColor[] = "7E3B26";

std::string NoteSprite(bool isSpecial, bool isSelected) {
  if (isSpecial) return isSelected ? "UI/orderboard/orderboard_di6" : "UI/orderboard/orderboard_di5";
  return isSelected ? "UI/orderboard/orderboard_di4" : "UI/orderboard/orderboard_di3";
}

}  // namespace

void OrderPageItemLogic::OnInit() {
  _orderItemBg = GetNode().GetComponent<Image>();
  GetNode().GetComponent<Button>()->onClick.Add({this, &OrderPageItemLogic::OnClickItem});
  for (int line = 0; line < Count(_rewards); ++line) {
    Bind(_rewards[line].icon, Format("Icon{0}", line + 1));
    Bind(_rewards[line].num, Format("Num{0}", line + 1));
  }
  Bind(_boxImg, "BoxImg");
  Bind(_tickImg, "TickImg");
  Bind(_resetImg, "ResetImg");
}

void OrderPageItemLogic::RefreshUI(const Ref<PlayerOrder>& order) {
  // This is set first because IsSpOrder below reads it.
  po = order;
  const bool isValid = order->Status() == OrderStatus::Valid;
  // An order that is not valid passes 0 for each reward, which hides all three lines.
  ShowReward(0, kExpId, isValid ? order->ExpNum() : 0);
  ShowReward(1, kGoldId, isValid ? order->GoldNum() : 0);
  ShowReward(2, kPhyId, isValid ? order->PhyNum() : 0);
  _boxImg->SetActive(isValid && IsSpOrder());
  _tickImg->SetActive(isValid && order->OK());
  _resetImg->SetActive(order->Status() == OrderStatus::Reseting);

  // The highlight is worked out afresh on each refresh, so the whole list has to be refreshed when
  // the selection changes, or the old note would stay highlighted.
  const bool isSelected = GameManager::GetUIDataModule().SelectedOrder == order;
  GameManager::SetUISprite(NoteSprite(isValid && IsSpOrder(), isSelected), _orderItemBg.Get());
}

// An amount of 0 or less hides both the icon and the number of that line.
void OrderPageItemLogic::ShowReward(int line, int moneyId, int amount) {
  const Reward& reward = _rewards[line];
  UIEx::SetActiveEx(reward.icon, amount > 0);
  UIEx::SetActiveEx(reward.num, amount > 0);
  reward.num->SetText(ToText(amount));
  GameManager::SetUISprite(GameManager::GetMoneyIconStr(moneyId), reward.icon.Get());
}

bool OrderPageItemLogic::IsSpOrder() const {
  return po && po->Grade() == OrderType::SpecialGrade;
}

// The tutorial points at the place of the reset image, whether or not that image is showing.
Vec3 OrderPageItemLogic::NewHandPos() const {
  return _resetImg->Position();
}

void OrderPageItemLogic::OnClickItem() {
  // The selection is stored before the broadcast, because the panel's refresh reads it from
  // UIDataModule.
  GameManager::GetUIDataModule().SelectedOrder = po;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_ORDER_SELECTED);
}

void OrderMaterialItemLogic::OnInit() {
  Bind(_materialItemImg, "IconImg");
  Bind(_bigScope, "BigScope");
  Bind(_needNumTxt, "NeedNumTxt");
  BindButton("BigScope", {this, &OrderMaterialItemLogic::OnFindItem});

  // Pressing shows the tip and letting go hides it. The tip is opened without a time limit, so the
  // release is what ends it.
  const Handle<LongPressButton> button = GetNode().GetComponent<LongPressButton>();
  button->onDown.Add({this, &OrderMaterialItemLogic::OnDown});
  button->onUp.Add(&GameManager::HideCommonHint);
}

void OrderMaterialItemLogic::RefreshUI(const Ref<SuperItem>& info) {
  _info = info;
  // The magnifier shows only while the material is short, so the search can be started only then.
  _bigScope->SetActive(!info->OK());
  _needNumTxt->SetText(Format("{0}/{1}", info->CurCnt(), info->Cnt()));
  UIEx::SetColor(*_needNumTxt, info->OK() ? kEnoughColor : kShortColor);
  GameManager::SetUISprite(info->Icon(), _materialItemImg.Get());
}

bool OrderMaterialItemLogic::TryLockHint() const {
  // HintID is 0 for a material that nothing locks. The result lets the panel go on to the next
  // material until one has something to say.
  if (!_info || _info->HintID() == 0) return false;

  TradePrompts::ShowItemTip(*_info, GetNode(), kLockHintTime);
  return true;
}

void OrderMaterialItemLogic::OnDown() {
  TradePrompts::ShowHeldItemTip(_info, GetNode());
}

// The tutorial leads to the source by itself.
void OrderMaterialItemLogic::OnFindItem() {
  // During a guided click the search is skipped and the panel closes at once. Otherwise it closes
  // only if a source was found; after a failed search it stays open under the description.
  if (NewHandManager::IsGuideClick || TradePrompts::FindSourceOrDescribe(_info->ID())) {
    UICollection::GetIns().CloseUI(UIPanel::OrderBoard, /*anim=*/false);
  }
}

void BuildingOrderItemLogic::OnInit() {
  Bind(_backImg, "BackImg");
  Bind(_duiGouImg, "BackImg/DuiGouImg");
  BindButton("BackImg", {this, &BuildingOrderItemLogic::OnBtnClick});
}

void BuildingOrderItemLogic::RefreshUI(ISceneTipBinder& binder) {
  // A binder that is not a building leaves this null, and a click then does nothing.
  _mirb = dynamic_cast<MapItemBuilding*>(&binder);
  if (_mirb) _duiGouImg->SetActive(true);
}

void BuildingOrderItemLogic::OnBtnClick() {
  // The local reference is taken once and used for the whole click, so the steps below do not
  // depend on the member.
  const Ref<MapItemBuilding> building = _mirb;
  if (!building) return;
  if (!building->CanOperate()) return building->ShowForbiddenHint();

  GameManager::GetUIDataModule().CurClickBuildingInfo = building;
  building->DoClick();
}

}  // namespace Tessel
