/*
 * Shows one crop of a recipe row and decides what a drag on its icon means. CropDragIconLogic
 * handles the pointer: a drag becomes either a stroke, in which the icon follows the finger, or a
 * move of the row, and the choice holds until the next drag begins. It reports through callbacks
 * that CropItemLogic sets in OnInit, and these broadcast events with the item's index. RefreshUI
 * brings icon and animation back to rest before it shows another recipe.
 */
#include "game/production/crops/CropItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapCommon.h"
#include "game/mapitems/MapItemState.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/ProductionUtils.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/production/recipes/RecipeRow.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

const ItemRegistration<CropItemLogic> kRegistration(UIItem::CropItem);

constexpr float kPressedLift = 14;
constexpr float kPressedScale = 1.15f;
// Distances from the start of a drag.
constexpr float kStrokeDistance = 36;
constexpr float kSwipeDistance = 122;
constexpr float kStartAreaRadius = 70;

bool IsTaughtToSow() {
  return NewHandManager::CheckCurStep(PlantingLesson::kSow);
}

}  // namespace

void CropDragIconLogic::Reset() {
  GetNode().SetLocalPosition({});
  GetNode().SetLocalScale(Vec3(1));
  SetOnTop(GetNode(), false);
}

void CropDragIconLogic::OnPointerDown(const PointerEvent& /*event*/) {
  if (CanBuy) {
    GetNode().SetLocalPosition({0, kPressedLift, 0});
    GetNode().SetLocalScale(Vec3(kPressedScale));
  }
  // Stored after the lift and before the callback, so listeners read the raised position. A locked
  // crop is not lifted but still reports the press.
  DragIconPos = GetNode().Position();
  PointerDownCallback();
}

void CropDragIconLogic::OnPointerUp(const PointerEvent& /*event*/) {
  PointerUpCallback();
}

void CropDragIconLogic::OnBeginDrag(const PointerEvent& event) {
  _isDraing = false;
  _isMoving = false;
  _dragOut = false;
  // Measured in ReferParent and not in the icon, which itself moves during a stroke.
  _startDragPos = Canvas::ScreenToLocal(*ReferParent, event.position);
  // The row is told at once, before the gesture is known, so that it can follow the finger while
  // OnDrag is still undecided.
  Row->BeginDrag(event);
}

void CropDragIconLogic::OnDrag(const PointerEvent& event) {
  const Vec2 distance = glm::abs(Canvas::ScreenToLocal(*ReferParent, event.position) - _startDragPos);
  if (!_isDraing && !_isMoving) ChooseGesture(event, distance);

  if (_isDraing) {
    Follow(GetNode(), event);
    // The larger axis counts, so the start area is a square: (60, 69) is inside and (10, 71)
    // outside. _dragOut limits the callback to one call for each drag.
    if (!_dragOut && std::max(distance.x, distance.y) > kStartAreaRadius) {
      _dragOut = true;
      DragOutCallback();
    }
  } else if (Row->HasPages()) {
    Row->Drag(event);
  }
  DragIconPos = GetNode().Position();
}

void CropDragIconLogic::OnEndDrag(const PointerEvent& event) {
  Row->EndDrag(event);
  _isDraing = false;
  _dragOut = true;
  MapCommon::CropsActive = false;
  Reset();
  // A locked crop cannot start a stroke, so it has no end to announce.
  if (CanBuy) ProductionUtils::Broadcast(GameEvents::EVENT_CROP_DRAG_END);
}

void CropDragIconLogic::ChooseGesture(const PointerEvent& event, Vec2 distance) {
  // Without pages there is nothing to scroll, so the first movement starts the stroke. With pages
  // the vertical distance is tested first: (130, 40) is a stroke, (130, 20) moves the row, and
  // (100, 20) stays open until the next event. A locked crop can only move the row.
  if (CanBuy && !Row->HasPages()) {
    StartStroke();
  } else if (CanBuy && distance.y > kStrokeDistance) {
    StartStroke();
    // Ends the drag that OnBeginDrag opened on the row, since the finger now carries the seed.
    Row->EndDrag(event, /*fastScroll=*/false);
  } else if (!CanBuy || distance.x > kSwipeDistance) {
    _isMoving = true;
    RealStartMovingCallback();
  }
}

void CropDragIconLogic::StartStroke() {
  _isDraing = true;
  MapCommon::CropsActive = true;
  SetOnTop(GetNode(), true);
  RealStartDragCallback();
}

void CropItemLogic::OnInit() {
  Bind(_img, "Icon");
  _iconDragLogic = _img->GetNode().GetOrAddComponent<CropDragIconLogic>();

  CropDragIconLogic& drag = *_iconDragLogic;
  drag.PointerDownCallback = {this, &CropItemLogic::OnPointerDown};
  drag.PointerUpCallback = {this, &CropItemLogic::OnPointerUp};
  drag.RealStartDragCallback = {this, &CropItemLogic::OnRealStartDrag};
  drag.RealStartMovingCallback = {this, [this] { Report(GameEvents::EVENT_CROP_ITEM_MOVING_START); }};
  drag.DragOutCallback = {this, [this] { Report(GameEvents::EVENT_CROP_ITEM_DRAG_OUT); }};
}

void CropItemLogic::RefreshUI(const Ref<RecipePlus>& previous, const Ref<RecipePlus>& recipe, int level, int index,
                              bool animate) {
  _recipe = recipe;
  _index = index;
  ResetIcon();
  ResetAnim();

  const bool isLocked = level < recipe->UnlockLv();
  // Of the locked crops, only one that follows an unlocked crop, or has none before it, is shown.
  // At level 5, with unlock levels 3, 6 and 8 in a row, the first two appear and the third is
  // hidden.
  SetActive(!(isLocked && previous && level < previous->UnlockLv()));
  _iconDragLogic->CanBuy = !isLocked;
  UIEx::SetGray(*_img, isLocked);
  GameManager::SetUISprite(IconPath(), _img.Get());
  if (animate) ShowInAnim();
}

void CropItemLogic::ShowInAnim() {
  GetNode().SetLocalScale(Vec3(0));
  _anim = UICollection::AnimManager().AddAnim(GetNode());
  // The wait grows with the index, so the icons pop up one after another: 100 for index 0, 250 for
  // index 3.
  _anim->AddAction(UIAnimAction::Wait, 100 + 50 * _index);
  _anim->AddAction(UIAnimAction::Scale, 200).SetPara(UIAnimParaKey::TarScale, 1.0f).SetEase(Ease::OutBack);
  _anim->Play();
}

void CropItemLogic::ShowOutAnim() const {
  UiTweens::Fade(*_img, 0, 0.3f);
}

// Stopping an animation can leave it halfway, at a small scale from ShowInAnim or a low alpha from
// ShowOutAnim, so both values are restored by hand.
void CropItemLogic::ResetAnim() {
  if (_anim) std::exchange(_anim, nullptr)->Stop();
  Tweens::Kill(*_img);
  GetNode().SetLocalScale(Vec3(1));
  _img->SetAlpha(1);
}

void CropItemLogic::ResetIcon() const {
  // A stroke leaves the icon under DragParent. It has to return to this item before Reset, whose
  // zero position is relative to the parent.
  if (_img->GetNode().Parent() != &GetNode()) _img->GetNode().SetParent(&GetNode());
  _iconDragLogic->Reset();
}

int CropItemLogic::ProductID() const {
  return _recipe ? _recipe->ProductID() : 0;
}

std::string CropItemLogic::IconPath() const {
  return _recipe ? _recipe->ProductIcon() : "";
}

void CropItemLogic::OnPointerDown() const {
  // Set before the event goes out, so that a listener which opens the bubble finds the recipe.
  UIData().CropDetailData = _recipe;
  if (!IsTaughtToSow()) Report(GameEvents::EVENT_CROP_ITEM_DOWN);
}

void CropItemLogic::OnPointerUp() const {
  ResetIcon();
  if (!IsTaughtToSow()) Report(GameEvents::EVENT_CROP_ITEM_UP);
}

void CropItemLogic::OnRealStartDrag() const {
  // Keeping the world position stops the icon from jumping when its parent changes.
  _img->GetNode().SetParent(DragParent.Get(), Keep::World);
  UIData().CurCropState = MapItemState::Idle;
  Report(GameEvents::EVENT_CROP_ITEM_DRAG_START);
  if (IsTaughtToSow()) NewHandManager::HideHandAnim();
}

void CropItemLogic::Report(int dataId) const {
  ProductionUtils::Broadcast(dataId, _index);
}

}  // namespace Tessel
