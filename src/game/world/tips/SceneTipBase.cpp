/*
 * Runs the life of one tip over a map item, from taking a pooled UI item to giving it back.
 * RefreshUI is the centre: it asks the binder whether the tip is wanted and then shows, hides or
 * drops it. Showing and hiding may be animated, and the two flags _isShowAnim and _isHideAnim keep
 * the animations from starting twice or overlapping. A tip ends through SetValid(false), which
 * marks the manager's data as changed and releases binder and item.
 */
#include "game/world/tips/SceneTipBase.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/debug/GMFuncClass.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/CommonConst.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIItemPool.h"
#include "game/ui/anim/UIAnimManager.h"
#include "game/ui/anim/UIAnimTemplateBase.h"
#include "game/world/tips/ISceneTipBinder.h"
#include "game/world/tips/ISceneTipUI.h"
#include "game/world/tips/SceneTipFactory.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {

namespace {

// Empties the field before calling Stop, so code that Stop may run already finds no animation
// there.
void StopAndForget(Ref<UIAnimTemplateBase>& anim) {
  if (const Ref<UIAnimTemplateBase> running = std::exchange(anim, nullptr)) running->Stop();
}

}  // namespace

void SceneTipBase::Init(SceneTipType tipType, ISceneTipBinder& binder) {
  _tipType = tipType;
  _traits = SceneTipFactory::TraitsOf(tipType);
  _binder = &binder;
  _binderUID = binder.BinderUID();
  _valid = true;

  _uiLogic = UIItemPool::Get(UIUID());
  // An item whose class is not a tip view goes straight back to the pool. The tip itself stays
  // valid and works on without a view.
  if (!View()) {
    UIItemPool::Recyle(std::exchange(_uiLogic, nullptr));
  } else if (const Handle<Node> root = UIRoot()) {
    // Starts hidden, so that the first RefreshUI sees the tip as not visible and calls Show.
    _uiLogic->SetActive(false);
    View()->TipRoot()->SetParent(root.Get());
    setPosDirty();
  } else {
    SetValid(false);
  }
  OnInit();
}

void SceneTipBase::RefreshUI() {
  if (!_valid) return;

  const bool wanted = _binder && _binder->GetTipShow(_tipType);
  // Edit mode hides a tip only for a while, so such a tip is not dropped and can return
  // afterwards.
  const bool editHide = HideOnEdit() && GameManager::GetUIDataModule().IsEditState();
  if (wanted && !editHide) {
    setPosDirty();
    if (ISceneTipUI* view = View()) view->RefreshUI(*_binder);

    const bool wasHiding = _isHideAnim;
    if (wasHiding) StopHideAnim();
    // An item that is fading out is still active and would pass for visible; wasHiding makes sure
    // that it is shown again.
    if (wasHiding || !Visable()) Show();
  } else if (Visable()) {
    if (_isShowAnim) StopShowAnim();
    Hide(editHide);
  } else if (!editHide && IsDroppedWhenHidden()) {
    // A tip that is neither wanted nor visible has no hide animation to wait for and can go at
    // once.
    SetValid(false);
  }
}

void SceneTipBase::Show() {
  if (ISceneTipUI* view = View()) {
    _uiLogic->SetActive(true);
    if (UseAnim()) ShowAnim();
    view->OnShow();
  }
  OnShow();
}

// With onlyHide the tip is kept even if its kind is normally dropped after hiding.
void SceneTipBase::Hide(bool onlyHide) {
  OnHide();
  ISceneTipUI* view = View();
  if (!view) return;

  view->OnHide();
  const bool destory = IsDroppedWhenHidden() && !onlyHide;
  // The item has to stay active while it animates, so switching it off and dropping the tip are
  // left to the end of HideAnim.
  if (UseAnim()) return HideAnim(destory);

  if (_uiLogic) _uiLogic->SetActive(false);
  if (destory) SetValid(false);
}

void SceneTipBase::ShowAnim() {
  if (_isShowAnim || !View()) return;

  _isShowAnim = true;
  _inAnim = UICollection::AnimManager().DoTemplate(*View()->TipAnimTran(), UIAnimTemplate::TipIn,
                                                   {this, &SceneTipBase::AfterShowAnim});
}

void SceneTipBase::StopShowAnim() {
  StopAndForget(_inAnim);
  _isShowAnim = false;
}

void SceneTipBase::AfterShowAnim() {
  _isShowAnim = false;
  OnShowAnimOver();
  _inAnim = nullptr;
}

void SceneTipBase::HideAnim(bool destory) {
  if (_isHideAnim || !View()) return;

  _isHideAnim = true;
  const auto finish = [this, destory] {
    // Done before AfterHideAnim, which may return the item to the pool and leave _uiLogic empty.
    if (_uiLogic) _uiLogic->SetActive(false);
    AfterHideAnim(destory);
  };
  _outAnim = UICollection::AnimManager().DoTemplate(*View()->TipAnimTran(), UIAnimTemplate::TipOut, {this, finish});
}

void SceneTipBase::StopHideAnim() {
  StopAndForget(_outAnim);
  _isHideAnim = false;
}

void SceneTipBase::AfterHideAnim(bool destory) {
  _outAnim = nullptr;
  // Cleared before SetValid, so that DisPose does not try to stop an animation that has just
  // ended.
  _isHideAnim = false;
  if (destory) SetValid(false);
  OnHideAnimOver();
}

// Moves the item at once; nothing is put off until a later frame.
void SceneTipBase::setPosDirty() {
  if (const ISceneTipUI* view = View()) view->TipPosTran()->GetNode().SetLocalPosition(CalculateTargetPos());
}

Vec3 SceneTipBase::CalculateTargetPos() const {
  const ISceneTipUI* view = View();
  if (!_binder || !view) return {};

  const Node* tipRoot = view->TipRoot().Get();
  const Vec3 atTop = MapUtils::MapWorldPos2UIPos(_binder->MaxPos(), tipRoot);
  if (!PosAdapt()) return atTop;

  // In the layer's own units, as the window's pixels are scaled.
  const Handle<Node> sceneRoot = MapItemUtils::UIRoot();
  const Handle<Node> layer = sceneRoot->Parent();
  const float screenTop = layer->GetRectTransform()->Height() / 2;
  // The highest place at which the tip still fits. For a layer 1000 high, a tip 120 high and an
  // offset of 80, it is 500 - 120 - 80 = 300.
  const float limit = screenTop - view->TipPosTran()->Height() - CommonConst::MAP_UI_TOP_OFFSET;
  const Vec3 top = MapUtils::MapWorldPos2UIPos(_binder->MaxPos(), layer.Get());
  if (top.y <= limit) return atTop;

  const Vec3 bottom = MapUtils::MapWorldPos2UIPos(_binder->MinPos(), layer.Get());
  // Even the lower anchor is above the limit, so the tip stays on it and leaves the screen
  // together with the item.
  if (bottom.y > limit) return MapUtils::MapWorldPos2UIPos(_binder->MinPos(), tipRoot);

  // Slides along the line between the anchors down to the limit. With top (100, 400), bottom (0,
  // 200) and limit 300, x is 100 + 100 * (-100) / 200 = 50. The divisor is positive, as top.y is
  // above the limit and bottom.y is not.
  const float x = top.x + (top.x - bottom.x) * (limit - top.y) / (top.y - bottom.y);
  // Subtracting the root's position turns layer coordinates into those of the root that holds the
  // tips.
  return {Vec2(x, limit) - Vec2(sceneRoot->LocalPosition()), 0};
}

// After SetValid(false) the tip has neither binder nor item, so callers must not use either of
// them afterwards.
void SceneTipBase::SetValid(bool valid) {
  _valid = valid;
  SceneTipsManager::SetDataDirty();
  if (!valid) DisPose();
}

// Also true during the hide animation, because the item is switched off only at its end.
bool SceneTipBase::Visable() const {
  return _uiLogic && _uiLogic->GetNode().IsActiveSelf();
}

// Null without an item or if its class is not a tip view, so callers have to test the result.
ISceneTipUI* SceneTipBase::View() const {
  return dynamic_cast<ISceneTipUI*>(_uiLogic.Get());
}

Handle<Node> SceneTipBase::UIRoot() const {
  return MapItemUtils::UIRoot();
}

// While NoUIMode is on, tips are kept when hidden, so that they can come back later.
bool SceneTipBase::IsDroppedWhenHidden() const {
  return DestoryAfterHide() && !GMFuncClass::NoUIMode;
}

// An animation left running would go on moving the item for its next tip.
void SceneTipBase::DisPose() {
  if (_isShowAnim) StopShowAnim();
  if (_isHideAnim) StopHideAnim();
  _binder = nullptr;
  // Leaves _uiLogic empty, so from here on View() gives null and Visable() false.
  UIItemPool::Recyle(std::exchange(_uiLogic, nullptr));
}

}  // namespace Tessel
