/*
 * Runs the hunting panel: a cost dragged onto the wheel is checked, paid and rolled, and the
 * result is then played out. DragHandler leads to RollHandler or to an offer for the missing cost.
 * The module decides and saves the roll before the wheel starts to turn, so the tween only shows a
 * result that already stands; ShowHit follows when it stops, and UpdateCompleteState when a
 * finished hunt's bar is full. RollPlaying and RollStop bracket the turn and keep closing and
 * dragging out of it.
 */
#include "game/events/hunting/HuntingPanelLogic.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/events/hunting/HuntingDragIconLogic.h"
#include "game/events/hunting/HuntingInfoItem.h"
#include "game/events/hunting/HuntingModule.h"
#include "game/events/hunting/MapItemHunting.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UIEx.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

const PanelRegistration<HuntingPanelLogic> kRegistration(UIPanel::Hunting);

constexpr int kBuyTitleText = 1010;
constexpr int kBuyQuestionText = 1074;
constexpr uint8_t kStrengthShop = 1;
constexpr char kAffordable[] = "<color=#7bf32b>{0}/{1}</color>";
constexpr char kUnaffordable[] = "<color=#ff5b5b>{0}/{1}</color>";

constexpr float kSpinSeconds = 3;
constexpr float kRevealSeconds = 0.2f;
constexpr int kSlotDegrees = 60;
constexpr int kSpinDegrees = 1080;

// A negative value divides what is left of the hunt, so -3 reads ÷3.
std::string CheckRollTxt(int value) {
  return Replace(ToText(value), "-", "÷");
}

}  // namespace

void HuntingPanelLogic::OnInit() {
  Bind(_panelRoot, "Panel");
  Bind(_titleTxt, "Panel/Title");
  Bind(_productIcon, "Panel/Icon");
  Bind(_barMask, "ProgressBar/BarMask");
  Bind(_barImg, "BarMask/BarImg");
  Bind(_progressTxt, "ProgressBar/ProgressTxt");
  Bind(_buildingIcon, "Panel/BuildingIcon");
  Bind(_rollItems, "Roll/Items");
  Bind(_highLight, "Roll/HighLight");
  Bind(_highLighTxt, "HighLight/Item");
  Bind(_expendIcon, "Expend/Icon");
  Bind(_dragIcon, "Expend/DragIcon");
  Bind(_expendTxt, "Expend/CountTxt");
  BindButton("CloseBtn", {this, &HuntingPanelLogic::OnClose});
  BindButton("Back", {this, &HuntingPanelLogic::OnClose});

  // The handler sits on the cost's icon, moves DragIcon as its copy, and accepts drops inside the
  // rect of Items.
  _dragLogic = _expendIcon->GetNode().AddComponent<HuntingDragIconLogic>();
  _dragLogic->Init(*_rollItems, {this, &HuntingPanelLogic::DragHandler}, _dragIcon->GetNode());
}

void HuntingPanelLogic::OnShow() {
  _hunt = GameManager::GetHuntingModule().InfoItem();
  _titleTxt->SetText(_hunt->title);
  UIEx::SetActiveEx(_productIcon, !_hunt->productIcon.empty());
  if (!_hunt->productIcon.empty()) GameManager::SetUISprite(_hunt->productIcon, _productIcon.Get());
  GameManager::SetUISprite(_hunt->buildingIcon, _buildingIcon.Get());
  GameManager::SetUISprite(_hunt->expendItem->Icon(), _expendIcon.Get());
  GameManager::SetUISprite(_hunt->expendItem->Icon(), _dragIcon.Get());
  UIEx::SetActiveEx(_dragIcon, false);
  UIEx::SetActiveEx(_highLight, false);
  UpdateExpendTxt();
  // Set without a tween, so the panel opens with the bar already at the current progress.
  _barMask->SetSizeDelta(UpdateProgress());
  InitItems();

  RefreshWhileShown({GameEvents::EVENT_UPDATE_GOLD, GameEvents::EVENT_UPDATE_DIAMOND, GameEvents::EVENT_UPDATE_PHY},
                    {this, &HuntingPanelLogic::UpdateExpendTxt});
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  // Puts the panel and its drag handler back to idle, whatever the last showing left.
  RollStop();
}

void HuntingPanelLogic::OnClose() {
  // Holds off the close buttons during a turn. UpdateCompleteState gets through because ShowHit
  // has ended the turn by then.
  if (_isRolling) return;

  // By now the pooled record may play something else.
  const auto sound = std::exchange(_rollSoundInfo, nullptr);
  if (sound && sound->AudioSource && sound->playTime == _rollSoundStart) sound->AudioSource->Stop();
  GameManager::GetHuntingModule().CloseAndSave();
}

void HuntingPanelLogic::InitItems() {
  for (int slot = 0; slot < Count(_hunt->hitValues); ++slot) {
    // Labels are numbered like hitIndex, from Item0. A slot without a label is passed over.
    if (const auto label = GetUIComponet<Text>(_rollItems, Format("Item{0}", slot)))
      label->SetText(CheckRollTxt(_hunt->hitValues[slot]));
  }
}

int HuntingPanelLogic::NeedCount() const {
  return _hunt->expendItem->Cnt();
}

int HuntingPanelLogic::CurrentCount() const {
  return _hunt->expendItem->CurCnt();
}

void HuntingPanelLogic::UpdateExpendTxt() {
  const bool isAffordable = CurrentCount() >= NeedCount();
  _expendTxt->SetText(Format(isAffordable ? kAffordable : kUnaffordable, CurrentCount(), NeedCount()));
}

Vec2 HuntingPanelLogic::UpdateProgress() {
  _progressTxt->SetText(Format("{0}/{1}", _hunt->progressCurrent, _hunt->progressTotal));

  float width = _barImg->Width();
  // A finished hunt takes the full width, which also keeps a total of 0 out of the division.
  // Otherwise 30 of 120 on an image 400 wide gives 100.
  if (!_hunt->IsFinished())
    width = width * static_cast<float>(_hunt->progressCurrent) / static_cast<float>(_hunt->progressTotal);
  return {width, _barMask->SizeDelta().y};
}

void HuntingPanelLogic::DragHandler() {
  GameManager::PlaySoundByEnum(SoundID::Hunting_Drag);

  const SuperItem& cost = *_hunt->expendItem;
  if (CurrentCount() >= NeedCount()) {
    _rollSoundInfo = GameManager::PlaySoundByEnum(SoundID::Hunting_Roll);
    // Kept so that OnClose can tell this play from a later one on the same record.
    if (_rollSoundInfo) _rollSoundStart = _rollSoundInfo->playTime;
    RollHandler();
  } else if (cost.RewardType() == MissionRewardType::Item) {
    ItemNotEnough();
  } else if (cost.RewardType() == MissionRewardType::Money) {
    MoneyNotEnough();
  }
}

// Only strength can be bought here.
void HuntingPanelLogic::MoneyNotEnough() {
  if (_hunt->expendItem->ID() == kPhyId) GameManager::OpenResShopPanel(kStrengthShop, ItemSource::HUNT);
}

void HuntingPanelLogic::ItemNotEnough() {
  const Ref<SuperItem> cost = _hunt->expendItem;
  // An item that cannot be bought only gets its hint, and no box opens.
  if (!cost->CanBuy()) return GameManager::ShowHint(Localization::Get(cost->HintID()));

  const auto box = MessageBoxInfo::Get();
  box->title = Localization::Get(kBuyTitleText);
  box->content = Localization::Get(kBuyQuestionText);
  box->items = {cost};
  box->showItems = true;
  box->showOk = false;
  box->showConsumeBtn = true;
  box->price = cost->LackNeedDiamond();
  // The price is captured by value, so the amount charged is the one that the box was given.
  box->consumeCallback = {this, [this, price = box->price] { BuyMissingCost(price); }};
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

void HuntingPanelLogic::BuyMissingCost(int price) {
  // Diamonds are counted at the click, as the balance may have changed while the box was open.
  if (GameManager::GetItemCnt(kDiamondId) < price) {
    GameManager::ShowBuyDiamond(/*isClick=*/false);
  } else {
    ItemHelper::FullLackItems(kDiamondId, price, {_hunt->expendItem}, ItemSource::buildBuyMaterial, /*fly=*/false,
                              ItemFlyType::Normal);
  }
  UpdateExpendTxt();
}

void HuntingPanelLogic::RollHandler() {
  // Dragging works again while the bar of a finished hunt still fills; a drop then must not pay
  // for another turn.
  if (_hunt->IsFinished()) return;

  RollPlaying();
  UIEx::SetActiveEx(_highLight, false);
  const int value = GameManager::GetHuntingModule().Roll();
  UpdateExpendTxt();

  // Three full turns plus 60 degrees a slot: slot 1 ends at 1140 and slot 2 at 1200. Slot 0 takes
  // a fourth full turn instead and ends at 1440.
  const int degrees = kSpinDegrees + (_hunt->hitIndex == 0 ? 360 : kSlotDegrees * _hunt->hitIndex);
  Tweens::LocalRotate(*_rollItems, Vec3(0, 0, degrees), kSpinSeconds, Turn::Full)
      .SetEase(Ease::InOutQuad)
      .OnComplete({this, [this, value] { ShowHit(value); }});
}

void HuntingPanelLogic::ShowHit(int value) {
  RollStop();
  _highLighTxt->SetText(CheckRollTxt(value));
  UIEx::SetAlpha(*_highLight, 0);
  UIEx::SetActiveEx(_highLight, true);
  UiTweens::Fade(*_highLight, 1, kRevealSeconds);

  // UpdateProgress writes the new numbers at once, while the bar takes 0.2 seconds to reach its
  // width. The site on the map changes only after that.
  Tween& bar = Tweens::SizeDelta(_barMask->GetNode(), UpdateProgress(), kRevealSeconds).SetEase(Ease::InSine);
  if (_hunt->IsFinished()) bar.OnComplete({this, &HuntingPanelLogic::UpdateCompleteState});
}

void HuntingPanelLogic::UpdateCompleteState() {
  OnClose();
  // Closing leaves the module's site in place, so it can still be asked for here.
  if (const auto site = GameManager::GetHuntingModule().GetMapItemHunting())
    site->UpdateHuntingState(_hunt->newItemList);
}

void HuntingPanelLogic::RollPlaying() {
  _isRolling = true;
  _dragLogic->StopDrag();
}

void HuntingPanelLogic::RollStop() {
  _isRolling = false;
  _dragLogic->StartDrag();
}

}  // namespace Tessel
