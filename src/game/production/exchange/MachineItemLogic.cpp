/*
 * Draws one slot: its fill and product while idle, or its timer and speed-up cost while it cools
 * down. Refresh puts the row into the slot's present state, whereas ShowEffect plays points that
 * are already booked: the picture is squashed while the cover rises, and if the slot filled, the
 * product's icon grows, flies off and hands over to Refresh. RefreshUI has to come first, since it
 * sets the machine and the slot.
 */
#include "game/production/exchange/MachineItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/inventory/items/SuperItem.h"
#include "game/production/ProductionUtils.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/exchange/SlotInfo.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const ItemRegistration<MachineItemLogic> kRegistration(UIItem::MachineItem);

constexpr int kLackOfSpeedItemText = 2032;
constexpr float kSecondsToFill = 2;

// A listener can be called under other names too; `action` runs for Over alone.
UIAnimLogic::Listener WhenOver(const Action& action) {
  return UIAnimLogic::Listener([action](const std::string& name, UIAnimLogic&) {
    if (name == UIAnimLogic::Over) action();
  });
}

}  // namespace

void MachineItemLogic::OnInit() {
  Bind(_topWorking, "TopWorkingImg");
  _speedBtn = BindButton("SpeedBtn", {this, &MachineItemLogic::OnSpeedClick});
  Bind(_sanClockImg, "SancLockImg");
  Bind(_propOwnNum, "PropOwnNum");
  Bind(_timerTxt, "TimerBg/TimerTxt");
  Bind(_desGroup, "TimerBg/Des");
  Bind(_topFree, "TopFreeImg");
  Bind(_phyImg, "PhyIconImg");
  Bind(_numIcon, "NumIcon");
  Bind(_numTxt, "NumTxt");
  Bind(_machineImg, "MachineImg");
  Bind(_machineCover, "MachineCover");
}

void MachineItemLogic::RefreshUI(const Ref<MapItemExchangeMachine>& mem, const Ref<SlotInfo>& slotInfo,
                                 const Handle<Node>& youhave) {
  if (youhave) _youhaveObj = youhave;
  _mem = mem;
  _slotInfo = slotInfo;
  Refresh();
}

void MachineItemLogic::Refresh() {
  const bool isIdle = _slotInfo->IsIdle();
  _topWorking->SetActive(!isIdle);
  _topWorking->SetLocalScale(Vec3(1));
  _topFree->SetActive(false);
  _topFree->SetLocalScale(Vec3(1));
  _machineImg->SetActive(isIdle);
  UIEx::SetActiveEx(_youhaveObj, isIdle);
  // A fill tween that still ran would overwrite the amount set next.
  Tweens::Kill(*_machineCover);
  _machineCover->SetFillAmount(isIdle ? ShareOf(_slotInfo->CurProgress()) : 0);

  if (const Ref<SuperItem> product = _mem->Product()) {
    GameManager::SetUISprite(product->Icon(), _numIcon.Get());
    GameManager::SetUISprite(product->Icon(), _phyImg.Get());
    _numTxt->SetText(ToText(product->Cnt()));
    // The collection animation hides both, so they are switched on again here.
    UIEx::SetActiveEx(_phyImg, true);
    UIEx::SetActiveEx(_numTxt, true);
  }
  if (!isIdle) {
    RefreshItemCnt();
    OnUpdate();
    GameManager::SetUISprite(_mem->SpeedIcon(), _sanClockImg.Get());
  }
  Layout::RebuildNow(*_desGroup);
  Layout::RebuildNow(_speedBtn->GetNode());
}

void MachineItemLogic::RefreshItemCnt() const {
  const int have = GameManager::GetItemCnt(_mem->SpeedID());
  const int need = _mem->SpeedCnt();
  // Having exactly enough counts as enough: 5 of 5 is all white, 4 of 5 shows a red 4.
  const char* pattern =
      have < need ? "<color=#FF451A>{0}</color><color=#FFFFFF>/{1}</color>" : "<color=#FFFFFF>{0}/{1}</color>";
  _propOwnNum->SetText(Format(pattern, have, need));
}

void MachineItemLogic::OnUpdate() {
  if (_slotInfo && !_slotInfo->IsIdle()) _timerTxt->SetText(ComUtils::SecondsToString(_slotInfo->LeftTime()));
}

float MachineItemLogic::ShareOf(int progress) const {
  // A leftover can exceed the capacity: 15 of 10 gives 1.5, which is clamped to a full cover.
  return Clamp01(static_cast<float>(progress) / static_cast<float>(_slotInfo->MaxProgress()));
}

void MachineItemLogic::OnSpeedClick() {
  if (!_slotInfo->CanCoolDown()) {
    ProductionUtils::ShowHint(kLackOfSpeedItemText);
    return;
  }
  UIEx::ShowQTanIn(*_machineImg);
  // The row is not redrawn here: the slot broadcasts its change of state, and the panel answers
  // with ShowAfterCoolDownAnim.
  _slotInfo->SpeedCoolDown();
}

// `newValue` is passed in because a filled slot's own progress is already back at 0; a value equal
// to the capacity marks a fill. `_isShowEffect` drops when the squash ends, not when the product
// has flown.
void MachineItemLogic::ShowEffect(int newValue, Node& picture, const Action& then) {
  const auto afterSquash = [this, newValue, then] {
    if (newValue == _slotInfo->MaxProgress()) {
      ShowGetIitemAnim();
      then();
    }
    _isShowEffect = false;
  };

  _isShowEffect = true;
  Tweens::Kill(picture);
  UIEx::ShowQTan(picture, 1.1f, 0.85f, 160, WhenOver({this, afterSquash}));
  UpdateFillAmount(ShareOf(newValue));
}

void MachineItemLogic::UpdateFillAmount(float share) const {
  // The time follows the distance: from 0.25 to 0.75 takes 2 * 0.5 = 1 second. A target below the
  // present amount gives 0 seconds.
  const float seconds = kSecondsToFill * std::max(share - _machineCover->FillAmount(), 0.0f);
  Tweens::Kill(*_machineCover);
  UiTweens::FillAmount(*_machineCover, share, seconds).SetEase(Ease::OutCubic);
}

void MachineItemLogic::ShowGetIitemAnim() {
  GameManager::PlaySoundByEnum(SoundID::Conversion_claim);
  UIEx::SetActiveEx(_numTxt, false);
  _topFree->SetActive(true);

  const Ref<UIAnimLogic> anim =
      UICollection::AnimManager().AddAnim(_phyImg->GetNode(), WhenOver({this, &MachineItemLogic::AfterGetIitemAnim}));
  anim->AddAction(UIAnimAction::Scale, 100)
      .SetPara(UIAnimParaKey::StartScale, 1.0f)
      .SetPara(UIAnimParaKey::TarScale, 1.5f);
  anim->AddAction(UIAnimAction::Scale, 100).SetPara(UIAnimParaKey::TarScale, 1.2f);
  anim->Play();
}

void MachineItemLogic::AfterGetIitemAnim() {
  Node& icon = _phyImg->GetNode();
  icon.SetActive(false);
  icon.SetLocalScale(Vec3(1));
  // SlotInfo granted the product without a flight when the slot filled, so this is only the show.
  // The start has to be set before the flight begins.
  _mem->Product()->SetFlyStartPos(icon.Position());
  GameManager::ShowNormalFlyItem(_mem->Product()->ID());
  UIEx::ShowQTanOut(*_topFree, WhenOver({this, &MachineItemLogic::AfterFreeOutAnim}));
}

void MachineItemLogic::AfterFreeOutAnim() {
  // Refresh switches `_topWorking` on, so it comes before the animation that brings it in.
  Refresh();
  UIEx::ShowQTanIn(*_topWorking);
}

}  // namespace Tessel
