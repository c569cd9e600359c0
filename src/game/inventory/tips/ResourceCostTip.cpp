/*
 * Runs the shared look of price tips: the icon, the cost text and a frame that pops in and out.
 * Both animations scale the same frame, so each stops the other before it starts, and two flags
 * tell which one is running. The resting scale is _maxScale, which SetProminence sets and the
 * animations use.
 */
#include "game/inventory/tips/ResourceCostTip.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/icons/IconManager.h"

namespace Tessel {
namespace {

constexpr float kPopSeconds = 0.2f;

}  // namespace

void ResourceCostTip::OnInit() {
  Bind(_frame, "BackImg");
  Bind(_backImg, "BackImg");
  Bind(_gridRect, "Grid");
  Bind(_canvasGroup, "Grid");
  Bind(_phyLbl, "Grid/PhyLbl");
  Bind(_phyImg, "Grid/Image");
  BindButton("BackImg", {this, &ResourceCostTip::OnBtnClick});
  // Hidden until ShowMyInAnim activates it.
  SetActive(false);
}

void ResourceCostTip::OnShow() {
  GameManager::SetMoneyIcon(_currencyId, _phyImg.Get(), /*nativeSize=*/false);
}

void ResourceCostTip::OnHide() {
  IconManager::GetIns().UnloadImage(_phyImg.Get());
}

void ResourceCostTip::SetProminence(float prominence) {
  _maxScale = prominence;
  _backImg->SetAlpha(prominence);
  if (prominence == 1) _rootObj->SetAsLastSibling();
  // During an animation the scale is left to the tween; the end of the pop-in applies the new
  // _maxScale.
  if (!_isIning && !_isOuting && _rootObj->IsActiveSelf()) _frame->SetLocalScale(Vec3(_maxScale));
}

void ResourceCostTip::ShowCost(const std::string& cost) {
  _phyLbl->SetText(cost);
  GameManager::SetMoneyIcon(_currencyId, _phyImg.Get(), /*nativeSize=*/false);
  // The new text may have another width, so the row is laid out again at once.
  Layout::RebuildNow(_gridRect->GetNode());
}

void ResourceCostTip::ShowMyInAnim(Action callback) {
  // A call during a running pop-in is dropped together with its callback.
  if (_isIning) return;

  StopOutAnim();
  _isIning = true;
  SetActive(true);
  // The price row stays invisible while the frame grows and appears when it has settled.
  _canvasGroup->SetAlpha(0);
  _frame->SetLocalScale(Vec3(0));

  const auto finish = [this, callback] {
    // The flag is cleared and the final look set before the callback, which may start the next
    // animation.
    _isIning = false;
    _frame->SetLocalScale(Vec3(_maxScale));
    _canvasGroup->SetAlpha(1);
    callback();
    OnInAnimOver();
  };
  Tweens::Scale(*_frame, _maxScale, kPopSeconds).SetEase(Ease::OutBack).OnComplete({this, finish});
}

void ResourceCostTip::ShowMyOutAnim(Action callback) {
  // A tip that is closing or already hidden does not run the callback.
  if (_isOuting || !_rootObj->IsActiveSelf()) return;

  StopInAnim();
  _isOuting = true;
  _canvasGroup->SetAlpha(0);
  _frame->SetLocalScale(Vec3(_maxScale));

  const auto finish = [this, callback] {
    _isOuting = false;
    SetActive(false);
    callback();
  };
  Tweens::Scale(*_frame, 0.0f, kPopSeconds).OnComplete({this, finish});
}

// Leaves scale and opacity where they were; the animation that follows sets its own start values.
void ResourceCostTip::StopInAnim() {
  _isIning = false;
  Tweens::Kill(*_frame);
}

void ResourceCostTip::StopOutAnim() {
  _isOuting = false;
  Tweens::Kill(*_frame);
}

}  // namespace Tessel
