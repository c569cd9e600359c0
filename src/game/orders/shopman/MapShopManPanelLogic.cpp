/*
 * Runs the shop keeper's panel: it lists his offers, counts down the special one and hands out the
 * award. OnShow takes the tapped keeper from the UI data module, has him open his offers, sorts
 * them and draws everything; after that, item and shop events call RefreshUI while a ticker
 * updates the countdown. State lives in the keeper and his offers, so each refresh reads it anew.
 * When the panel goes out, OnOutAnim starts the keeper's departure if the award has been taken.
 */
#include "game/orders/shopman/MapShopManPanelLogic.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/orders/shopman/MapItemShopMan.h"
#include "game/orders/shopman/MapShopManInfo.h"
#include "game/resources/icons/IconEx.h"
#include "game/resources/icons/IconManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Npc.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const PanelRegistration<MapShopManPanelLogic> kRegistration(UIPanel::MapShopMan);

constexpr int kTimeUpText = 1128;
constexpr int kSoldOutText = 1129;
constexpr int kGreetingText = 1130;
constexpr int kAwardText = 1131;
constexpr int kPortraitIcon = 400038;
constexpr float kCustomerY = 25;

// Degrees and seconds.
constexpr float kShakeAngle = 10;
constexpr float kShakeTime = 0.15f;
constexpr float kShakePause = 3;

// Needed minus held: 5 needed with 3 held gives 2, with 8 held gives -3. The first material is
// used unchecked, so this suits the normal offers but not the award, which has no materials.
int Shortfall(const Ref<MapShopManInfo>& offer) {
  const Ref<SuperItem> material = offer->RecipePlusInfo()->GetMaterial(0);
  return material->Cnt() - material->CurCnt();
}

}  // namespace

void MapShopManPanelLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_listBanner, "ShopItemList/Banner");
  Bind(_completeTxt, "CompleteTxt");
  Bind(_head, "Info/HeadImg");
  Bind(_awardObj, "Info/AwardGroup");
  Bind(_awardBtn, "Info/AwardBtn");
  Bind(_lightFx, "Info/light_produce");
  Bind(_timeTxt, "SpecialItem/TimeTxt");
  _awards.Bind(*this, "Info/Num{0}Txt", "Info/ItemIcon{0}");
  GetUIComponet<Text>("Info/Desc1Txt")->SetText(Localization::Get(kGreetingText));
  GetUIComponet<Text>("Info/Desc2Txt")->SetText(Localization::Get(kAwardText));
  _pageItems.Init(UIItem::ShopManItem, GetUIGameObject("ShopItemList/ItemGrid"));
  _specialItem = GetUIGameObject("SpecialItem")->AddComponent<MapShopManItemLogic>();
  _specialItem->Init(UIItem::ShopManItem);
  InitListener();
}

void MapShopManPanelLogic::InitListener() {
  BindButton("BackGround", {this, &MapShopManPanelLogic::OnCloseClick});
  BindButton("CloseBtn", {this, &MapShopManPanelLogic::OnCloseClick});
  const Handle<LongPressButton> award = _awardBtn->GetComponent<LongPressButton>();
  award->onClick.Add({this, &MapShopManPanelLogic::OnDrawClick});
  award->onDown.Add({this, &MapShopManPanelLogic::OnAwardDown});
  award->onUp.Add({this, &MapShopManPanelLogic::OnAwardUp});
}

// The order matters: the keeper must be known before his offers are opened, and they must be open
// before they are sorted and drawn.
void MapShopManPanelLogic::OnShow() {
  // The button may still be turned or shaking from an earlier showing, so it starts upright;
  // RefreshAward sets it shaking again if the award is ready.
  StopAnim();
  _awardObj->SetActive(false);
  UIDataModule& ui = GameManager::GetUIDataModule();
  ui.IsInExchangeAnim = false;
  _mem = ui.CurClickBuildingInfo.As<MapItemShopMan>();
  // Something else was tapped while the panel loaded.
  if (!_mem) return CloseSelf(/*anim=*/false);

  _mem->InitShopItem();
  SortItemList();
  RefreshUI();
  // Registered after the null check on _mem, since RefreshUI uses the keeper unchecked.
  RefreshWhileShown(
      {GameEvents::EVENT_UPDATE_ITEM, GameEvents::EVENT_SHOPMANITEM_SELECTED, GameEvents::EVENT_REFRESH_SHOPMANITEM},
      {this, &MapShopManPanelLogic::RefreshUI});
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
}

void MapShopManPanelLogic::OnHide() {
  StopAnim();
  // The portrait is loaded again by RefreshUI at the next showing.
  IconManager::GetIns().UnloadImage(_head.Get());
}

// Goes by the award's status and not by the button that closed the panel, so an award taken
// earlier also sends the keeper off.
void MapShopManPanelLogic::OnOutAnim() {
  if (!_mem || !_mem->AwardItem() || _mem->AwardItem()->Status() != ShopManItemStatus::SellOut) return;

  Debug::Log("地图商人准备消失");
  _mem->SetState(MapItemState::ShopManReadyDispearAnim);
}

void MapShopManPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  if (_mem && _ticker.Tick(delta)) RefreshLeftTime();
}

// What the player can already pay for comes first.
void MapShopManPanelLogic::SortItemList() {
  // Sorts the keeper's own list in place, and equal shortfalls keep their order. It runs on
  // showing but not on a refresh, so rows don't change places under the player's finger after an
  // exchange.
  std::ranges::stable_sort(_mem->TempNormalItemList(), {}, Shortfall);
}

// CheckComplete has to come after the rows are shown, because it reads the active state that each
// row sets for itself.
void MapShopManPanelLogic::RefreshUI() {
  const std::vector<Ref<MapShopManInfo>>& offers = _mem->TempNormalItemList();
  // Puts the list back at its starting position, also when a refresh comes while it is scrolled.
  _pageItems.Parent().GetRectTransform()->SetAnchoredPosition({});
  _pageItems.Show(Count(offers), [&](MapShopManItemLogic& row, int index) {
    row.RefreshUI(_mem, offers[index], /*isShowBox=*/false);
  });
  _specialItem->RefreshUI(_mem, _mem->SpecialItem(), /*isShowBox=*/true);
  RefreshLeftTime();
  RefreshAward();
  CheckComplete();
  GameManager::SetUISprite(IconEx::GetIconPathByIconId(kPortraitIcon), _head.Get(), /*nativeSize=*/true);
}

// An npcId without a row in the static data gets the hourglass too, not just an order that is
// Reseting.
void MapShopManPanelLogic::RefreshNpc(OrderStatus status, int npcId) {
  const Ref<Npc> npc = status == OrderStatus::Reseting ? nullptr : StaticDataFactory::findNpc(npcId);
  const std::string picture =
      npc ? IconEx::GetIconPathByIconId(npc->getSmallPic()) : "UI/orderboard/orderboard_icon_shalou";
  GameManager::SetUISprite(picture, _head.Get());

  Node& head = _head->GetNode();
  // Changes the height alone: a customer's picture sits at 25, the hourglass at 0, and x stays as
  // laid out.
  head.SetLocalPosition({head.LocalPosition().x, npc ? kCustomerY : 0, 0});
}

void MapShopManPanelLogic::RefreshAward() {
  const Ref<MapShopManInfo> award = _mem->AwardItem();
  _awards.Show(award ? award->RecipePlusInfo() : nullptr);
  _lightFx->SetActive(_mem->CanDraw());
  _mem->CanDraw() ? PlayAnim() : StopAnim();
}

// Returns early for an offer without an end stamp, leaving the time text untouched.
void MapShopManPanelLogic::RefreshLeftTime() {
  const Ref<MapShopManInfo> special = _mem->SpecialItem();
  if (!special || special->EndStamp() <= 0) return;
  if (special->Status() == ShopManItemStatus::SellOut) return _timeTxt->SetText(Localization::Get(kSoldOutText));

  const int64_t left = special->EndStamp() - GameManager::ServerTime();
  // The end second itself still counts as open: with an end stamp of 1000, server time 1000 shows
  // zero seconds left and 1001 ends the offer.
  if (left >= 0) return _timeTxt->SetText(ComUtils::SecondsToString(static_cast<int>(left)));

  // The status is written before the redraws below, since the row hides by it and CanDraw may
  // answer differently once the special offer is over.
  special->SetStatus(ShopManItemStatus::SellTimeUp);
  _timeTxt->SetText(Localization::Get(kTimeUpText));
  _specialItem->RefreshUI(_mem, special, /*isShowBox=*/true);
  RefreshAward();
}

// Finished offers hide their rows, so a list with no active row is complete. The special offer
// lies outside this grid and doesn't count. The empty test is needed because none_of is true for
// no rows at all.
void MapShopManPanelLogic::CheckComplete() {
  const std::vector<Ref<Node>>& rows = _pageItems.Parent().Children();
  const bool isComplete =
      !rows.empty() && std::ranges::none_of(rows, [](const Ref<Node>& row) { return row->IsActiveSelf(); });
  _listBanner->SetActive(!isComplete);
  _completeTxt->SetActive(isComplete);
}

void MapShopManPanelLogic::PlayAnim() {
  // RefreshAward calls this on each refresh; without the test, every item event would start the
  // shake over.
  if (btnSequence.IsRunning()) return;

  const auto turn = [this](float angle, float seconds) -> Tween& {
    return Tweens::LocalRotate(*_awardBtn, {0, 0, angle}, seconds).SetEase(Ease::Linear);
  };
  // Swings to -10 degrees, over to 10, back to -10 and then upright. The middle turns cover 20
  // degrees, so they get twice the time and the speed stays even: 0.9 seconds of shaking, then 3
  // of rest.
  btnSequence = Tweens::MakeSequence(_awardBtn.Get())
                    .Append(turn(-kShakeAngle, kShakeTime))
                    .Append(turn(kShakeAngle, 2 * kShakeTime))
                    .Append(turn(-kShakeAngle, 2 * kShakeTime))
                    .Append(turn(0, kShakeTime))
                    .AppendInterval(kShakePause)
                    .SetLoops(Tween::kForever);
}

// Killing the sequence leaves the button at whatever angle it had reached, so the angle is reset
// as well.
void MapShopManPanelLogic::StopAnim() {
  btnSequence.Kill();
  _awardBtn->SetLocalEulerAngles({});
}

void MapShopManPanelLogic::OnAwardDown() {
  if (!_mem || !_mem->CanDraw()) _awardObj->SetActive(true);
}

// Hides the preview without asking CanDraw, so it can't stay up if the award became ready during
// the press.
void MapShopManPanelLogic::OnAwardUp() {
  _awardObj->SetActive(false);
}

// A click also ends a press that was meant as a preview, so nothing happens until the award is
// ready. After drawing, closing the panel leads to OnOutAnim.
void MapShopManPanelLogic::OnDrawClick() {
  if (!_mem || !_mem->CanDraw()) return;

  _mem->DrawAward();
  OnCloseClick();
}

void MapShopManPanelLogic::OnCloseClick() {
  StopAnim();
  CloseSelf();
}

}  // namespace Tessel
