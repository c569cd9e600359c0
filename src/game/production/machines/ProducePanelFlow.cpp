/*
 * Takes a recipe from the press on its icon to its start, and a finished one from its end event to
 * the refreshed panel. A press stores the recipe, each frame turns the icon's position into the
 * machine's preview recipe, and the release reads that preview to choose between a start, an offer
 * to buy materials and nothing. Start and finish each raise a flag that holds back the full
 * refresh; the Over step of their animation lowers it and sets _dirty for OnFrameUpdate. After a
 * drop, the paths that refuse, buy or start all end in DropPreview.
 */
#include "game/production/machines/ProducePanelLogic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/ProductionUtils.h"
#include "game/production/machines/BoxItemLogic.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/production/machines/ProduceItemLogic.h"
#include "game/production/machines/RecipeTips.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/tips/CommonHintItemLogic.h"

namespace Tessel {
namespace {

constexpr int kLackOfWorkersText = 1048;
constexpr int kNoFreeSlotText = 1072;
constexpr int kCannotBuyText = 2014;

// How far beyond the machine's area a recipe may be dropped.
constexpr float kDropMargin = 70;
constexpr float kDropMarginAbove = 140;

constexpr int kMaterialsInTime = 1378;
constexpr int kSquashTime = 500;
constexpr int kFlyingOrder = 31;

bool IsTaughtToDrag() {
  return NewHandManager::CheckCurStep(ProduceLesson::kDragRecipe);
}

UIAnimActionBase& AddScale(UIAnimLogic& anim, float from, float to, int time) {
  return anim.AddAction(UIAnimAction::Scale, time)
      .SetPara(UIAnimParaKey::StartScale, from)
      .SetPara(UIAnimParaKey::TarScale, to);
}

}  // namespace

// Both fields are set before the early return, so in the kProduce lesson the recipe can still be
// dragged although its tip is not shown.
void ProducePanelLogic::MPointDown(int index) {
  _curDragProductItemLogic = ElementOr(_produceItemLogics, index);
  _curDragRecipe = _mpm->GetRecipeByIndex(index);
  if (!_curDragRecipe || ProductionGuide::IsAt(ProductionGuide::kProduce)) return;

  _tips->Show(*_curDragRecipe, index, _offset->ToLocal(_curDragProductItemLogic->IconPos()).x);
}

void ProducePanelLogic::MStartDrag() {
  _tips->Close();
  if (IsTaughtToDrag()) NewHandManager::HideHandAnim();
}

// Runs every frame from OnFrameUpdate, also while the icon is only pressed. Clearing
// _curDragProductItemLogic is what ends it.
void ProducePanelLogic::OnDragCheck() {
  if (!_curDragProductItemLogic) return;

  const Vec2 pos = _offset->ToLocal(_curDragProductItemLogic->IconPos());
  _tips->RefreshPaoPaoPos(pos);

  // The area is taken as centred on the origin of _offset. With a _bg of 600 by 400, x must lie
  // within 370 to either side and y between -270 and 340.
  const Vec2 half = _bg->Size() / 2.0f;
  const bool isInRange =
      std::abs(pos.x) < half.x + kDropMargin && pos.y > -half.y - kDropMargin && pos.y < half.y + kDropMarginAbove;
  // Leaving the area sets the preview back to null, and MEndDrag takes a null preview as a release
  // that drops nothing.
  _mpm->SetPreviewRecipe(isInRange ? _curDragRecipe : nullptr);
}

void ProducePanelLogic::MEndDrag(int index) {
  ProductionGuide::CloseIfAt(ProductionGuide::kProduceAssist);
  if (!_mpm->PreviewRecipe()) {
    if (IsTaughtToDrag()) NewHandManager::ShowHandAnim();
    return;
  }

  // This clears _curDragProductItemLogic, which stops OnDragCheck and keeps the MPointUp that
  // follows from dropping the preview. It therefore stays in its slot while the purchase box is
  // open.
  OnCloseTipClick();
  _curDragRecipe = nullptr;
  if (!CheckCanStart()) {
    DropPreview();
    return;
  }

  // Looked up again by index because _curDragRecipe has just been cleared. In the kProduce lesson
  // the recipe starts even if OK() is false.
  const Ref<RecipePlus> recipe = _mpm->GetRecipeByIndex(index);
  if (!recipe->OK() && !ProductionGuide::IsAt(ProductionGuide::kProduce)) {
    OfferMaterials(recipe);
    return;
  }
  StartProduce(recipe);
  if (IsTaughtToDrag()) NewHandManager::CurGuideComplete(false);
}

// A release during the finish animation is no drop, so the preview may still be there.
void ProducePanelLogic::MPointUp() {
  if (_curDragProductItemLogic) DropPreview();
  _curDragProductItemLogic = nullptr;
  _tips->ForgetPress();
}

void ProducePanelLogic::OnCloseTipClick() {
  _tips->Close();
  _curDragProductItemLogic = nullptr;
}

// Tells the player what is missing.
bool ProducePanelLogic::CheckCanStart() {
  if (LacksWorkers()) {
    ShowHint(kLackOfWorkersText);
    BlinkAddWorker();
    return false;
  }
  if (_mpm->LeftSlot() < 1) {
    ShowHint(kNoFreeSlotText);
    return false;
  }
  return true;
}

// The preview stays while the box is open. Each outcome has to end it: BuyMaterials does so on all
// its paths, and the other action is DropPreview itself.
void ProducePanelLogic::OfferMaterials(const Ref<RecipePlus>& recipe) {
  const std::vector<Ref<SuperItem>> buyable = recipe->AllCanBuyMetarials();
  if (buyable.empty()) {
    ProductionUtils::ShowHint(kCannotBuyText);
    DropPreview();
    return;
  }

  GameManager::ShowDiamondBuyItem(buyable, recipe->CanBuyLackNeedDiamond(), {UIPanel::Produce, UIPanel::MessageBox},
                                  {this, [this, recipe] { BuyMaterials(recipe); }},
                                  {this, &ProducePanelLogic::DropPreview});
}

void ProducePanelLogic::BuyMaterials(const Ref<RecipePlus>& recipe) {
  // Worked out anew, as the stock may have changed while the box was open.
  const int price = recipe->CanBuyLackNeedDiamond();
  if (GameManager::GetItemCnt(kDiamondId) < price) {
    DropPreview();
    GameManager::ShowBuyDiamond(/*isClick=*/false);
    return;
  }

  ItemHelper::FullLackItems(kDiamondId, price, recipe->AllCanBuyMetarials(), "produceBuyMaterial", /*fly=*/false,
                            ItemFlyType::Normal);
  // The purchase covers only what can be bought. If the recipe also lacks something else, it is
  // still not OK here and does not start.
  if (recipe->OK()) {
    StartProduce(recipe);
  } else {
    DropPreview();
  }
}

// The timer comes with the refresh after the animation; until then the first slot is no longer asking for a recipe.
void ProducePanelLogic::StartProduce(const Ref<RecipePlus>& curRecipe) {
  // While this is up, RefreshUI returns at once and OnFrameUpdate leaves _dirty standing, so the
  // changes below don't cut the animation short.
  _isShowBeginProduceAnim = true;
  _invitation->SetActive(false);
  curRecipe->LocalUse(Format("machineProduce;{0}", _mpm->ID()));
  for (const Ref<SuperItem>& material : curRecipe->AllMaterial()) {
    _mpm->AddUseItem(material->ID(), material->Cnt(), curRecipe);
  }

  // Both are read before AddRecipe, so they describe the machine without the new recipe. With a
  // CurProduceCnt() of 2 the materials go into the box at index 2, the third one.
  const bool wasIdle = !_mpm->IsProducing();
  const Handle<BoxItemLogic> box = _boxItemLogics.at(_mpm->CurProduceCnt());
  _mpm->AddRecipe(curRecipe->ID());

  // Only a machine that was idle plays the box's extra animation, and the added wait gives it
  // time: the refresh comes after 1378 + 500 = 1878 then, and after 1378 otherwise.
  const auto onStep = [this, box, wasIdle](const std::string& name, UIAnimLogic&) {
    if (name == UIAnimLogic::Over) {
      _isShowBeginProduceAnim = false;
      _dirty = true;
    } else if (wasIdle) {
      box->ShowQTanInAnim2();
    }
  };
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(*_rootObj, {this, onStep});
  box->ShowFullMaterialAnim();
  anim->AddAction(UIAnimAction::Wait, kMaterialsInTime).SetName("afterdownmaterial");
  if (wasIdle) anim->AddAction(UIAnimAction::Wait, kSquashTime);
  anim->Play();

  // Comes after AddRecipe, since the slot refresh it sets off is not held back by the animation
  // flags and has to find the recipe in the machine.
  DropPreview();
  ShowMachineWorking(true);
}

// The change makes the machine have the slots refreshed.
void ProducePanelLogic::DropPreview() {
  _mpm->SetPreviewRecipe(nullptr);
}

void ProducePanelLogic::ShowHint(int textId) {
  // The last hint is passed in and the returned one kept, so that the next call can hand it over
  // in turn.
  _hint = GameManager::ShowCommonHint(_hint, _offset.Get(), {}, Localization::Get(textId));
}

// The finished recipe is still the machine's current one.
void ProducePanelLogic::EndAnim() {
  ShowMachineWorking(false);
  _isShowEndProduceAnim = true;
  UIData().IsShowProduceEndAnim = true;
  UIEx::SetActiveEx(_speedBtn, false);
  _inProTimerRoot->SetActive(false);
  _boxItemLogics.front()->HideSelf();
  ShowProductFly();

  const Ref<UIAnimLogic> anim =
      UICollection::AnimManager().AddAnim(*_rootObj, {this, &ProducePanelLogic::OnEndAnimStep});
  // This runs beside the product's flight and decides when the panel is refreshed: after 800 + 400
  // = 1200, or 1700 if there are recipes left, whose first box needs kSquashTime more.
  anim->AddAction(UIAnimAction::Wait, 800).SetName("afterfly");
  anim->AddAction(UIAnimAction::Wait, 400);
  if (_mpm->LeftRecipeCnt() > 0) anim->AddAction(UIAnimAction::Wait, kSquashTime);
  anim->Play();

  // CheckNewHand hid the close button for this lesson; it comes back with the first finished
  // product.
  if (ProductionGuide::IsAt(ProductionGuide::kProduce)) {
    NewHandManager::CurGuideComplete(false);
    UIEx::SetActiveEx(_closeBtn, true);
  }
}

void ProducePanelLogic::OnEndAnimStep(const std::string& name, UIAnimLogic& /*anim*/) {
  if (name == UIAnimLogic::Over) {
    UIData().IsShowProduceEndAnim = false;
    _isShowEndProduceAnim = false;
    _dirty = true;
  } else {
    // The boxes take over from their neighbours while the finish flag is still up. RefreshSlot is
    // called directly because RefreshUI would return without doing anything.
    RefreshSlot(/*showWorkingAnim=*/false, /*moveLeft=*/true);
    _boxItemLogics.front()->ShowQTanInAnim2();
  }
}

void ProducePanelLogic::ShowProductFly() {
  // Fetched now and captured by the callback below, because the machine may have moved on to
  // another recipe when the flight ends.
  const Ref<SuperItem> product = _mpm->CurRecipe()->GetProduct(0);
  Node& icon = _productIcon->GetNode();
  // Stops a flight that may still be running and puts the icon back home, so that this one starts
  // from there at full scale.
  ResetProductIcon();
  icon.SetActive(true);
  GameManager::SetUISprite(product->Icon(), _productIcon.Get());
  DragIcon::SetOnTop(icon, true, kFlyingOrder);
  _productCount->SetEnabled(false);
  // The flying icon stands in for the one in the box until AfterProductFly makes that visible
  // again.
  _boxItemLogics.front()->IconImg().SetAlpha(0);

  const auto onStep = [this, product](const std::string& name, UIAnimLogic&) {
    if (name == "playsound") GameManager::PlaySoundByEnum(SoundID::Produce_complete);
    if (name != UIAnimLogic::Over) return;

    AfterProductFly();
    product->AfterFlyAnim();
  };
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(icon, {this, onStep});
  // The request for a delay is used up here. Scaling from 0.8 to 0.8 changes nothing to see; it
  // holds the icon for 133 and gives the sound a step to hang on.
  if (_mpm->DelayShowEndAnim()) {
    _mpm->SetDelayShowEndAnim(false);
    AddScale(*anim, 0.8f, 0.8f, 133).SetName("playsound");
  } else {
    GameManager::PlaySoundByEnum(SoundID::Produce_complete);
  }

  // The move works in local positions, so the target is converted to the space of the icon's
  // parent. From x 0 to a target of (200, 300) the control point is (-10, 310), which makes the
  // icon rise before it swings across.
  const Vec3 target = icon.Parent()->ToLocal(UIData().ProduceFlyTarget);
  AddScale(*anim, 0.8f, 1.3f, 100);
  AddScale(*anim, 1.3f, 1, 100);
  anim->AddAction(UIAnimAction::Wait, 200);
  anim->AddAction(UIAnimAction::BezierLocalMove, 600)
      .SetPara(UIAnimParaKey::TarPos, target)
      .SetPara(UIAnimParaKey::ContrlPos, Vec3(icon.LocalPosition().x - 10, target.y + 10, 0))
      .SetEase(Ease::InCubic)
      .SetExcuteNext();
  AddScale(*anim, 1, 0.6f, 400).SetDelay(0.2f).SetExtraAction();
  anim->Play();
}

// Undoes the raised order and the hidden box icon of ShowProductFly, so the two have to be changed
// together.
void ProducePanelLogic::AfterProductFly() {
  _productIcon->GetNode().SetActive(false);
  DragIcon::SetOnTop(_productIcon->GetNode(), false);
  _boxItemLogics.front()->IconImg().SetAlpha(1);
  _boxItemLogics.front()->ShowQTanInAnim2();
}

}  // namespace Tessel
