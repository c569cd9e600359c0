/*
 * Draws the parts of a ship order: boxes, the lines that hold them and the reward tiers. All of
 * them read ShipOrderModule on refresh and keep no copy of the order, so they have to be refreshed
 * when it changes. A line creates its boxes and counts the loaded ones in the same pass. Tapping
 * an open box leaves its place in UIDataModule and opens the tip panel; the same record later
 * tells which box was just loaded and should play its animation.
 */
#include "game/orders/ship/ShipOrderItems.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimActionBase.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const ItemRegistration<ShipBoxItemLogic> kBox(UIItem::ShipBoxItem);
const ItemRegistration<ShipOrderItemLogic> kLine(UIItem::ShipOrderItem);
const ItemRegistration<ShipRwardItemLogic> kReward(UIItem::ShipRewardItem);

constexpr Color kEnoughColor = Color::FromBytes(123, 243, 43);
constexpr Color kShortColor = Color::FromBytes(255, 91, 91);
constexpr char kEarnedColor[] = "7E3B26";
constexpr char kUnearnedColor[] = "8A7960";

// Milliseconds until the goods start to drop, and again until the lid closes.
constexpr int kLoadStepTime = 333;
constexpr char kDropGoods[] = "showdown1";
const Vec3 kDropFrom(0, 150, 0);

}  // namespace

void ShipBoxItemLogic::OnInit() {
  Bind(_boxImg, "BoxImg");
  Bind(_coverImg, "CoverImg");
  Bind(_okImg, "OkImg");
  Bind(_itemBackImg, "ItemBackImg");
  Bind(_itemIconImg, "ItemIconImg");
  Bind(_cntTxt, "CntTxt");
  GetNode().GetComponent<Button>()->onClick.Add({this, &ShipBoxItemLogic::OnBtnClick});
}

void ShipBoxItemLogic::RefreshUI(int row, int col) {
  _row = row;
  _col = col;
  // The cell may be reused for another box, so an animation still under way is stopped before it
  // can close the lid on the wrong one.
  StopAnim();

  const ShipOrderModule& ship = GameManager::GetShipOrderModule();
  if (ship.State() != ShipState::Ship_Wait_Fill) return;

  if (ship.IsLoaded(row, col)) {
    const UIDataModule& ui = GameManager::GetUIDataModule();
    // The box that was tapped last and is now loaded gets the animation; other loaded boxes go
    // straight to the closed look.
    const bool isJustLoaded = ui.CurClickShipOrderRow == row && ui.CurClickShipOrderCol == col;
    return isJustLoaded ? MakeAni() : ShowLoaded(true);
  }

  const Ref<SuperItem> goods = ship.GetMaterial(col);
  ShowLoaded(false);
  _cntTxt->SetText(Format("x{0}", goods->Cnt()));
  // The colour tells whether the goods in stock suffice for this box.
  _cntTxt->SetColor(goods->OK() ? kEnoughColor : kShortColor);
  GameManager::SetUISprite(goods->Icon(), _itemIconImg.Get());
}

void ShipBoxItemLogic::ShowLoaded(bool isLoaded) {
  _coverImg->SetActive(isLoaded);
  _okImg->SetActive(isLoaded);
  _itemBackImg->SetActive(!isLoaded);
  UIEx::SetActiveEx(_itemIconImg, !isLoaded);
  UIEx::SetActiveEx(_cntTxt, !isLoaded);
}

// The box keeps its open look while this runs. The goods drop after 333 ms and the lid closes
// after 666 ms, when OnAnimStep is told that the animation is over.
void ShipBoxItemLogic::MakeAni() {
  _anim = UICollection::AnimManager().AddAnim(*_boxImg, {this, &ShipBoxItemLogic::OnAnimStep});
  // The name is what OnAnimStep compares to start the drop; the second wait needs none.
  _anim->AddAction(UIAnimAction::Wait, kLoadStepTime).SetName(kDropGoods);
  _anim->AddAction(UIAnimAction::Wait, kLoadStepTime);
  _anim->Play();
}

void ShipBoxItemLogic::OnAnimStep(const std::string& name, UIAnimLogic& /*logic*/) {
  if (name == UIAnimLogic::Over) return ShowLoaded(true);

  // Fetched at this moment and checked, since the order may have changed during the wait.
  const Ref<SuperItem> goods = GameManager::GetShipOrderModule().GetMaterial(_col);
  if (name == kDropGoods && goods) GameManager::ShowCommonDownMaterial(&GetNode(), kDropFrom, goods->Icon());
}

void ShipBoxItemLogic::StopAnim() {
  // The member is cleared before Stop runs, so anything that Stop triggers already finds no
  // animation here.
  if (_anim) std::exchange(_anim, nullptr)->Stop();
}

void ShipBoxItemLogic::OnBtnClick() {
  const ShipOrderModule& ship = GameManager::GetShipOrderModule();
  if (ship.State() != ShipState::Ship_Wait_Fill || ship.IsLoaded(_row, _col)) return;

  // All three values must be set before the panel opens, because it reads them to find its goods
  // and its place.
  UIDataModule& ui = GameManager::GetUIDataModule();
  ui.CurClickShipOrderRow = _row;
  ui.CurClickShipOrderCol = _col;
  ui.ClickShipItemPos = _itemIconImg->GetNode().Position();
  UICollection::GetIns().OpenUI(UIPanel::ShipBoxTip, /*anim=*/false);
}

void ShipOrderItemLogic::OnInit() {
  Bind(_cntText, "CntTxt");
  Bind(_backImg, "BackImg");
  Bind(_backImgOk, "BackImgOk");
  _boxItems.Init(UIItem::ShipBoxItem, GetUIGameObject("BoxGrid"));
}

void ShipOrderItemLogic::RefreshUI(int index) {
  const ShipOrderModule& ship = GameManager::GetShipOrderModule();
  const bool isDocked = ship.State() == ShipState::Ship_Wait_Fill;
  // Without a docked ship the line shows no boxes.
  const int boxes = isDocked ? ship.MaterialCnt() : 0;
  int loaded = 0;
  _boxItems.Show(boxes, [&](ShipBoxItemLogic& box, int col) {
    box.RefreshUI(index, col);
    if (ship.IsLoaded(index, col)) ++loaded;
  });

  // The docked test is needed because 0 loaded of 0 boxes would otherwise count as a full line.
  const bool isFull = isDocked && loaded == boxes;
  _backImg->SetActive(!isFull);
  _backImgOk->SetActive(isFull);
  UIEx::SetActiveEx(_cntText, isDocked && !isFull);
  _cntText->SetText(Format("{0}/{1}", loaded, boxes));
}

void ShipRwardItemLogic::ShowTiers(UIItemList<ShipRwardItemLogic>& items) {
  // There are as many reward tiers as lines, since each finished line earns the next tier.
  items.Show(ShipOrderModule::kLineCnt, [](ShipRwardItemLogic& item, int tier) { item.RefreshUI(tier); });
}

void ShipRwardItemLogic::OnInit() {
  Bind(_duiGouImg, "DuiGouImg");
  for (int slot = 0; slot < Count(_slots); ++slot) {
    // The nodes are numbered from 1: slot 0 is IconImg1 and CntTxt1.
    Bind(_slots[slot].icon, Format("IconImg{0}", slot + 1));
    Bind(_slots[slot].cnt, Format("CntTxt{0}", slot + 1));
  }
}

void ShipRwardItemLogic::RefreshUI(int index) {
  const ShipOrderModule& ship = GameManager::GetShipOrderModule();
  // Tiers are earned by the number of full lines, not by which ones: with 2 done, tiers 0 and 1
  // are earned and tier 2 is not.
  const bool isEarned = index < ship.GetExchangeLineCnt();
  _duiGouImg->SetActive(isEarned);

  for (int slot = 0; slot < Count(_slots); ++slot) {
    const auto& [icon, cnt] = _slots[slot];
    // A tier may have fewer rewards than there are slots; the slots left over are hidden.
    const Ref<SuperItem> reward = ElementOr(ship.GetReward(index), slot);
    UIEx::SetActiveEx(icon, static_cast<bool>(reward));
    UIEx::SetActiveEx(cnt, static_cast<bool>(reward));
    if (!reward) continue;

    GameManager::SetUISprite(reward->Icon(), icon.Get());
    UIEx::SetGray(*icon, !isEarned);
    cnt->SetText(ToText(reward->Cnt()));
    UIEx::SetColor(*cnt, isEarned ? kEarnedColor : kUnearnedColor);
  }
}

}  // namespace Tessel
