/*
 * Draws one slot of a machine's panel as a recipe icon, a dragged recipe's preview, an unlock
 * price or an empty box, and animates it. RefreshUI derives the whole look from the machine's
 * counts and the slot index. BeginAnim raises _isAnim, which makes RefreshUI(int) return at once
 * until OnAnimStep hears the end or StopAnim cuts it short; both then lower the flag and refresh.
 * The working slot's wobble runs apart from that flag. A click on the price opens a message box,
 * whose confirmation leads to BuySlot.
 */
#include "game/production/machines/BoxItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/production/ProductionUtils.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/production/recipes/DragIcon.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/ui/widgets/MyButton.h"

namespace Tessel {
namespace {

const ItemRegistration<BoxItemLogic> kRegistration(UIItem::BoxItem);

constexpr int kBoxTitleText = 1010;
constexpr int kUnlockQuestionText = 1075;
constexpr int kSlidingOrder = 31;
constexpr float kSlideSeconds = 0.4f;
constexpr int kMostDroppedMaterials = 3;

// Lengths are given in frames at 30 a second and become milliseconds: 2 frames make 66.7, rounded
// to 67, and 10 make 333.
int GetTimeByFrame(int frames) {
  return RoundToInt(frames * 1000.0 / 30);
}

// The box is queued, so another purchase may have opened the slot by the time the player confirms.
void BuySlot(const Ref<MapItemProduceMachine>& machine, int index) {
  if (index < machine->CurTotalSlotCnt()) return;

  // The price is read again at the moment of paying, before UnlockSlot changes the count of open
  // slots. UnlockSlot takes no index, so slots open strictly in order.
  const int price = machine->GetCostByIndex(index);
  if (GameManager::GetItemCnt(kDiamondId) < price) {
    GameManager::ShowBuyDiamond(/*isClick=*/false);
    return;
  }
  GameManager::UseItem(kDiamondId, price, Format("unlockMachineSlot;{0}", machine->ID()));
  machine->UnlockSlot();
  MapItemHelper::UnlockProduceSlot(machine, kDiamondId, price);
}

}  // namespace

void BoxItemLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_dropLeft, "DropLeft");
  Bind(_dropRight, "DropRight");
  Bind(_dropMiddle, "DropMiddle");
  Bind(_boxImg, "BoxImg");
  Bind(_iconImg, "IconImg");
  Bind(_btn, "Cost");
  Bind(_needPriceTxt, "NeedPriceTxt");
  _btn->onClick.Add({this, &BoxItemLogic::OnBtnClick});
}

void BoxItemLogic::RefreshUI(const Ref<MapItemProduceMachine>& mpm, int index, const Handle<BoxItemLogic>& preItem) {
  _btn->CleanAnim();
  _mpm = mpm;
  if (preItem) {
    if (!_iconImg->GetNode().IsActiveSelf()) return;
    SlideIconTo(*preItem);
  }
  RefreshUI(index);
}

void BoxItemLogic::RefreshUI(int index) {
  if (_isAnim) return;

  _index = index;
  _iconImg->GetNode().SetActive(false);
  _boxImg->SetEnabled(index != 0);
  SetActive(_mpm && index < _mpm->ShowSlotCnt());
  if (!GetNode().IsActiveSelf()) return;

  if (!IsWorkingSlot()) StopWorkingAnim();
  // Boxes below this index are open, the one at it carries the price, and later ones hide both box
  // and button. With 2 open slots of 8, ShowSlotCnt gives 4: boxes 0 and 1 may show recipes, 2 the
  // price, 3 nothing, and 4 onwards are inactive.
  const int firstLocked = _mpm->CurTotalSlotCnt();
  _boxImg->GetNode().SetActive(index <= firstLocked);
  _btn->GetNode().SetActive(index == firstLocked);
  if (index < firstLocked) {
    ShowRecipe();
  } else if (index == firstLocked) {
    _needPriceTxt->SetText(ToText(_mpm->GetCostByIndex(index)));
    Layout::RebuildNow(_btn->GetNode());
  }
}

Node& BoxItemLogic::IconImgObj() const {
  return _iconImg->GetNode();
}

void BoxItemLogic::HideSelf() {
  _iconImg->GetNode().SetActive(false);
  StopWorkingAnim();
}

bool BoxItemLogic::IsWorkingSlot() const {
  return _index == 0 && _mpm && _mpm->IsProducing();
}

void BoxItemLogic::ShowRecipe() {
  const int firstFree = _mpm->CurProduceCnt();
  // Occupied slots come first, so the slot at the count is the next to be filled and shows the
  // dragged recipe. With 2 recipes in the machine, slots 0 and 1 show theirs, slot 2 the preview,
  // and slot 3 stays empty.
  if (_index > firstFree) return;

  const Ref<RecipePlus> recipe = _index < firstFree ? _mpm->GetSlotRecipeByIndex(_index) : _mpm->PreviewRecipe();
  if (!recipe) return;

  _iconImg->GetNode().SetActive(true);
  GameManager::SetUISprite(recipe->ProductIcon(), _iconImg.Get(), /*nativeSize=*/_index == 0);
}

void BoxItemLogic::SlideIconTo(const BoxItemLogic& preItem) {
  const Handle<Node> parent = _iconImg->GetNode().Parent();
  // Cloned before RefreshUI can swap the sprite, so the clone carries the old icon across while
  // the real one stays transparent until it arrives.
  const Handle<Node> clone = _iconImg->GetNode().Clone(parent.Get());
  clone->SetLocalScale(Vec3(1));
  DragIcon::SetOnTop(*clone, true, kSlidingOrder);
  _iconImg->SetAlpha(0);

  const Vec3 target = parent->ToLocal(preItem.IconImgObj().Position());
  const auto arrive = [this, clone] {
    _iconImg->SetAlpha(1);
    clone->Destroy();
  };
  Tweens::LocalMove(*clone, target, kSlideSeconds).SetEase(Ease::OutBack).OnComplete({this, arrive});
}

void BoxItemLogic::ShowWorkingAnim() {
  if (_isWorking) return;

  StopWorkingAnim();
  if (!IsWorkingSlot()) return;

  _isWorking = true;
  _boxWorkingAnim = UICollection::AnimManager().AddAnim(_boxImg->GetNode());
  const auto hop = [this](Vec3 pos, float angle, int time) {
    _boxWorkingAnim->AddAction(UIAnimAction::AnchorMove, time).SetPara(UIAnimParaKey::TarPos, pos).SetExcuteNext();
    _boxWorkingAnim->AddAction(UIAnimAction::Rotate, time).SetPara(UIAnimParaKey::TarAngle, angle).SetExtraAction();
  };
  hop({-3, 9, 0}, -7, 134);
  hop({1, 12, 0}, 10, 100);
  hop({0, 0, 0}, 0, 167);
  _boxWorkingAnim->AddAction(UIAnimAction::Wait, 100);
  _boxWorkingAnim->Play();
}

void BoxItemLogic::StopWorkingAnim() {
  // The wobble may be cut off in mid-hop, so position and angle are put back by hand. The scale
  // belongs to the other animations and is left to StopAnim.
  if (_boxWorkingAnim) std::exchange(_boxWorkingAnim, nullptr)->Stop();
  _boxImg->GetRectTransform().SetAnchoredPosition({});
  _boxImg->GetNode().SetLocalEulerAngles({});
  _isWorking = false;
}

void BoxItemLogic::ShowFullMaterialAnim() {
  const Ref<UIAnimLogic> anim = BeginAnim();
  const auto scale = [&anim](float x, float y, int frames) -> UIAnimActionBase& {
    return anim->AddAction(UIAnimAction::ScaleV, GetTimeByFrame(frames))
        .SetPara(UIAnimParaKey::TarScaleV, Vec3(x, y, 1));
  };

  scale(1.1f, 1.1f, 2).SetPara(UIAnimParaKey::StartScaleV, Vec3(1));
  scale(0.9f, 0.9f, 2);
  scale(1.05f, 1.05f, 2);
  // OnAnimStep drops materials at these three names; the waits of 333 and 200 ms that carry the
  // last two space the drops out.
  scale(1, 1, 2).SetName("showdown1");
  anim->AddAction(UIAnimAction::Wait, GetTimeByFrame(10)).SetName("showdown2");
  anim->AddAction(UIAnimAction::Wait, GetTimeByFrame(6)).SetName("showdown3");
  anim->AddAction(UIAnimAction::Wait, GetTimeByFrame(15));
  scale(1.12f, 0.91f, 1);
  scale(0.94f, 1.07f, 2);
  scale(1, 1, 1);
  anim->Play();
  GameManager::PlaySoundByEnum(SoundID::Produce_Invest);
}

void BoxItemLogic::ShowQTanInAnim2() {
  const Ref<UIAnimLogic> anim = BeginAnim();
  const auto bounce = [&anim](float y, Vec2 scale, int frames) {
    const int time = GetTimeByFrame(frames);
    anim->AddAction(UIAnimAction::AnchorMove, time).SetPara(UIAnimParaKey::TarPos, Vec3(0, y, 0)).SetExcuteNext();
    anim->AddAction(UIAnimAction::ScaleV, time).SetPara(UIAnimParaKey::TarScaleV, Vec3(scale, 1)).SetExtraAction();
  };

  // The pose is set before Play, so the box starts low and at half size. The bounces bring it back
  // to offset 0 and scale 1.
  _boxImg->GetRectTransform().SetAnchoredPosition({0, -32.3f});
  _boxImg->GetNode().SetLocalScale({0.5f, 0.5f, 1});
  bounce(20, {0.85f, 1.2f}, 2);
  bounce(-5, {1.1f, 0.9f}, 4);
  bounce(5, {0.95f, 1.1f}, 4);
  bounce(0, {1, 1}, 2);
  anim->Play();
}

void BoxItemLogic::StopAnim() {
  // The list is moved out first, so a callback that removes an animation from _animList during
  // Stop cannot disturb this loop. _isAnim must fall before RefreshUI, which would otherwise
  // return at once.
  for (const Ref<UIAnimLogic>& anim : std::exchange(_animList, {})) anim->Stop();
  _isAnim = false;
  RefreshUI(_index);
  StopWorkingAnim();
  Tweens::Kill(_boxImg->GetNode());
  _boxImg->GetNode().SetLocalScale(Vec3(1));
}

Ref<UIAnimLogic> BoxItemLogic::BeginAnim() {
  _isAnim = true;
  return _animList.emplace_back(
      UICollection::AnimManager().AddAnim(_boxImg->GetNode(), {this, &BoxItemLogic::OnAnimStep}));
}

void BoxItemLogic::OnAnimStep(const std::string& name, UIAnimLogic& anim) {
  if (name == UIAnimLogic::Over) {
    _isAnim = false;
    RefreshUI(_index);
    RemoveFirst(_animList, &anim);
    return;
  }

  // A single material drops twice, left and right; two drop one on each side; a third falls in the
  // middle. Without a recipe or materials, or with more than three, nothing drops.
  const Ref<RecipePlus> recipe = _mpm->GetSlotRecipeByIndex(_index);
  const int count = recipe ? Count(recipe->AllMaterial()) : 0;
  if (count == 0 || count > kMostDroppedMaterials) return;

  if (name == "showdown1") DropMaterial(0, *_dropLeft);
  if (name == "showdown2") DropMaterial(count == 1 ? 0 : 1, *_dropRight);
  if (name == "showdown3" && count == kMostDroppedMaterials) DropMaterial(2, *_dropMiddle);
}

void BoxItemLogic::DropMaterial(int index, const Node& spot) const {
  const std::string icon = _mpm->GetSlotRecipeByIndex(_index)->GetMaterial(index)->Icon();
  GameManager::ShowCommonDownMaterial(_offset.Get(), spot.LocalPosition(), icon);
}

void BoxItemLogic::OnBtnClick() {
  if (UIData().IsShowProduceEndAnim || ProductionGuide::IsAt(ProductionGuide::kProduce)) return;
  if (!_mpm || _index < _mpm->CurTotalSlotCnt()) return;

  ProductionGuide::CloseIfAt(ProductionGuide::kProduceAssist);

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kBoxTitleText);
  box->content = Localization::Get(kUnlockQuestionText);
  box->icon = "UI/produce/produce_di4";
  box->showOk = false;
  box->showConsumeBtn = true;
  box->price = _mpm->GetCostByIndex(_index);
  // Machine and index are copied into the callback, because this item may show another slot by the
  // time the player answers.
  box->consumeCallback = Action([machine = _mpm, index = _index] { BuySlot(machine, index); });
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

}  // namespace Tessel
