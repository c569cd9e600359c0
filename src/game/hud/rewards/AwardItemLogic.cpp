/*
 * Fills the cells of an award page and pops them in one after another. The page makes its cells
 * once, then hands each an entry, or null past the end of the list, with a running index that sets
 * its turn. A cell shows its entry before it starts its animation; BUILDING_NUM entries bob from
 * the start, while BUILDING entries begin to blink when OnAnimOver hears the end.
 */
#include "game/hud/rewards/AwardItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/levelup/LevelUnlockInfo.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const ItemRegistration<AwardItemLogic> kCellRegistration(UIItem::AwardItem);
const ItemRegistration<AwardItemPageLogic> kPageRegistration(UIItem::AwardPageItem);

constexpr int kCellsPerPage = 8;

// Milliseconds.
constexpr int kFirstCellDelay = 400;
constexpr int kCellGap = 150;
constexpr int kPopTime = 300;

// A null entry gives the zero value of the enum, so that PlayAnim can ask for the type of an empty
// cell.
UnlockType TypeOf(const Ref<LevelUnlockInfo>& info) {
  return info ? info->Type() : UnlockType{};
}

}  // namespace

void AwardItemLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_itemImg, "ItemImg");
  Bind(_numTxt, "NumTxt");
  Bind(_descTxt, "DescTxt");
  Bind(_blinkImg, "BlinkImg");
  BindButton("ItemImg", {this, &AwardItemLogic::OnClickItem});
  // Has to be read before the text first bobs, since PlayAnim returns the text to this place on
  // every refresh.
  _initPos = _descTxt->GetNode().LocalPosition();
}

void AwardItemLogic::RefreshUI(const Ref<LevelUnlockInfo>& info, int idx) {
  UIEx::SetActiveEx(_blinkImg, false);
  _unlockInfo = info;
  _index = idx;

  SetActive(static_cast<bool>(info));
  if (info) ShowEntry();
  // Runs for an empty cell too, which ends the tweens that an earlier entry left on the text and
  // the blink image.
  PlayAnim();
}

void AwardItemLogic::ShowEntry() {
  const UnlockType type = TypeOf(_unlockInfo);
  const bool isMarked = type == UnlockType::BUILDING || type == UnlockType::BUILDING_NUM;
  UIEx::SetActiveEx(_numTxt, !isMarked);
  UIEx::SetActiveEx(_descTxt, isMarked);
  GameManager::SetUISprite(_unlockInfo->Icon(), _itemImg.Get());

  if (type == UnlockType::BUILDING) {
    _descTxt->SetText("N<size=25>EW </size>!");
    UIEx::SetColor(*_descTxt, "1FA8FF");
  } else if (type == UnlockType::BUILDING_NUM) {
    _descTxt->SetText("M<size=25>AX</size>+" + ToText(_unlockInfo->Num()));
    UIEx::SetColor(*_descTxt, "FF5432");
  } else {
    _numTxt->SetText("+" + ToText(_unlockInfo->Num()));
  }
}

void AwardItemLogic::PlayAnim() {
  using enum UIAnimParaKey;
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(*_offset, {this, &AwardItemLogic::OnAnimOver});
  // Scaling from 0 to 0 keeps the cell invisible during the first delay; a plain Wait would leave
  // it at its present scale.
  anim->AddAction(UIAnimAction::Scale, kFirstCellDelay).SetPara(StartScale, 0.0f).SetPara(TarScale, 0.0f);
  // Index 3 waits 3 * 150 = 450 ms on top of the first 400, so that cell starts to grow after 850
  // ms.
  anim->AddAction(UIAnimAction::Wait, _index * kCellGap);
  anim->AddAction(UIAnimAction::Scale, kPopTime)
      .SetPara(StartScale, 0.0f)
      .SetPara(TarScale, 1.0f)
      .SetEase(Ease::OutBack);
  anim->Play();

  Node& mark = _descTxt->GetNode();
  // The old bob has to end before the reset, or it would go on moving the text from there.
  Tweens::Kill(mark);
  mark.SetLocalPosition(_initPos);
  Tweens::Kill(*_blinkImg);
  if (TypeOf(_unlockInfo) == UnlockType::BUILDING_NUM) {
    UIEx::UpAndDown(mark, _initPos.y, /*time=*/0.5f, /*distance=*/10);
  }
}

void AwardItemLogic::OnAnimOver(const std::string& name, UIAnimLogic& /*logic*/) {
  if (name != UIAnimLogic::Over || TypeOf(_unlockInfo) != UnlockType::BUILDING) return;
  UIEx::SetActiveEx(_blinkImg, true);
  UIEx::Blink(*_blinkImg, /*blinkTime=*/0.25f, /*waitTime=*/3, /*delay=*/0);
}

void AwardItemLogic::OnClickItem() {
  Debug::Log(Format("升级解锁物ID:======{0} ; 升级解锁物Type:======{1}", _unlockInfo->Id(), _unlockInfo->Type()));
}

void AwardItemPageLogic::OnInit() {
  for (int i = 0; i < kCellsPerPage; ++i) {
    _items.push_back(UICollection::GetIns().GetItem<AwardItemLogic>(UIItem::AwardItem, Root()));
  }
}

void AwardItemPageLogic::RefreshUI(const std::vector<Ref<LevelUnlockInfo>>& infos, int page) {
  // The list is read from 0, so it holds the entries of this page alone, while the index runs on
  // across pages: page 1 gives its cells 8 to 15.
  for (int i = 0; i < kCellsPerPage; ++i) _items[i]->RefreshUI(ElementOr(infos, i), page * kCellsPerPage + i);
}

}  // namespace Tessel
