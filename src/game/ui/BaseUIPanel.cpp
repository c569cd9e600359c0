/*
 * Drives one panel through showing, hiding and its two animations. The usual path is Show, then
 * ShowInAnim, and later ShowOutAnim, which ends in Hide either at once or when the finished
 * animation calls AfterOutAnim. The two animation flags decide whether a repeated call or a late
 * completion still counts. Data subscriptions made while showing are collected in a list that Hide
 * and Destroy both empty. The safe-area fit is polled every frame and returns early while the area
 * equals the last one applied.
 */
#include "game/ui/BaseUIPanel.h"

#include <cmath>
#include <optional>

#include "engine/device/Screen.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/log/Debug.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

// Undoes what an out-animation has done. Its tweens run on their own clock and may not have ended yet.
void RestoreLook(Node& node, bool isTip) {
  const Handle<CanvasGroup> group = node.GetOrAddComponent<CanvasGroup>();
  // Scale tweens target the node and fades may target the group, so both are killed first; one
  // left running would overwrite the values set below.
  Tweens::Kill(node);
  Tweens::Kill(*group);
  node.SetLocalScale(Vec3(1));
  group->SetAlpha(1);
  if (isTip) group->SetBlocksRaycasts(true);
}

// The safe area with equal insets on both sides, or nothing when they are equal already.
std::optional<Rect> BalanceInsets(const Rect& safe, int screenWidth) {
  if (screenWidth == ToInt(safe.width)) return std::nullopt;

  const int inset = RoundToInt(screenWidth - safe.width);
  // The whole inset is on one side: on the left when it equals x, on the right when x is 0. With a
  // 2400 wide screen and a safe width of 2300 both cases give x = 100 and width 2200, which leaves
  // 100 on each side.
  if (inset == ToInt(safe.x) || safe.x == 0) {
    return Rect{static_cast<float>(inset), safe.y, safe.width - inset, safe.height};
  }

  const int half = inset / 2;
  const float offset = std::abs(half - safe.x);
  if (ToInt(offset) == 0) return std::nullopt;
  return Rect{safe.x > half ? safe.x : half + offset, safe.y, safe.width - offset, safe.height};
}

}  // namespace

void BaseUIPanel::Init(Node& rootObj, const UIPanelPrefabConfig& config) {
  _uiId = config.UiId();
  SetRoot(rootObj, config.Path());
  // The id and root are set first because OnInit may use them, for instance to bind a close
  // button.
  OnInit();
  _config = &config;
  _isUIReady = true;
}

UICollection& BaseUIPanel::UIManager() {
  return UICollection::GetIns();
}

// The old out-animation is cancelled before OnShow, so that a panel can close itself from there.
void BaseUIPanel::Show(bool isModel) {
  if (!_rootObj) return;

  if (_isOutAnim) {
    // Cleared before Stop, so that a completion arriving from the stopped animation returns at the
    // check in AfterOutAnim instead of hiding the panel again.
    _isOutAnim = false;
    std::exchange(_outAnim, nullptr)->Stop();
    if (const Handle<Node> node = AnimTran()) RestoreLook(*node, _isTip);
  }

  _visable = true;
  _rootObj->SetActive(true);
  if (isModel) _rootObj->SetAsLastSibling();
  OnShow();
}

void BaseUIPanel::Hide() {
  if (!_rootObj) return;

  // The flag drops before the hooks run, so code in OnHide that asks whether this panel is visible
  // gets false.
  _visable = false;
  _rootObj->SetActive(false);
  StopListening();
  OnHide();
}

// Runs OnHide even if the panel is already hidden, so that hook has to bear a second run.
void BaseUIPanel::Destroy() {
  StopListening();
  OnHide();
  OnDestroy();
}

void BaseUIPanel::ShowInAnim() {
  if (_isInAnim) return;

  const Handle<Node> node = AnimTran();
  if (!node) Debug::LogError("播放进入动画，没有动画节点！uiid==" + ToText(_uiId));
  // With no node, or with the animation switched off, the end hook runs at once, so a subclass may
  // put its follow-up work there in either case.
  if (!node || !_showInAnim) return OnInAnim();

  Tweens::Kill(*node);
  _isInAnim = true;
  _isOutAnim = false;
  _inAnim = UICollection::AnimManager().DoTemplate(*node, _isTip ? UIAnimTemplate::TipIn : UIAnimTemplate::PanelIn,
                                                   {this, &BaseUIPanel::AfterInAnim}, _animFadeIncludeInactive);
}

void BaseUIPanel::AfterInAnim() {
  _isInAnim = false;
  OnInAnim();
}

void BaseUIPanel::ShowOutAnim() {
  if (_isOutAnim) return;

  const Handle<Node> node = AnimTran();
  if (!node) Debug::LogError("播放结束动画，没有动画节点！uiid==" + ToText(_uiId));
  if (!node || !_showOutAnim) {
    // Same order as in AfterOutAnim: the panel is hidden before OnOutAnim runs.
    Hide();
    OnOutAnim();
    return;
  }

  Tweens::Kill(*node);
  _isInAnim = false;
  _isOutAnim = true;
  // A tip that is fading out only shows that it goes: the tap that follows the release of what opened it, often on
  // something that the tip overlaps, belongs to what lies beneath.
  if (_isTip) node->GetOrAddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  _outAnim = UICollection::AnimManager().DoTemplate(*node, _isTip ? UIAnimTemplate::TipOut : UIAnimTemplate::PanelOut,
                                                    {this, &BaseUIPanel::AfterOutAnim}, _animFadeIncludeInactive);
}

void BaseUIPanel::AfterOutAnim() {
  if (!_isOutAnim) return;

  _isOutAnim = false;
  // The look is restored before the panel hides, so the next opening starts at full scale and
  // alpha even if it comes without an animation.
  if (const Handle<Node> node = AnimTran()) RestoreLook(*node, _isTip);
  Hide();
  OnOutAnim();
}

void BaseUIPanel::AdaptPoScreen() {
  const Rect safe = Screen::SafeArea();
  if (safe == _lastSafeArea) return;

  const std::optional<Rect> fitted = BalanceInsets(safe, Screen::Width());
  if (!fitted || *fitted == _lastSafeArea) return;

  // Keeps the raw area, not the fitted one, because the first check of the next call compares
  // against the raw one.
  _lastSafeArea = safe;
  const Vec2 screen = Screen::Size();
  // Anchors are fractions of the screen: a left edge at 120 on a 2400 wide screen becomes 0.05.
  _rootTransform->SetAnchors(fitted->Min() / screen, fitted->Max() / screen);
  Debug::LogErrorFormat("New safe area applied to {0}: x={1}, y={2}, w={3}, h={4} on full extents w={5}, h={6}",
                        _rootObj->Name(), fitted->x, fitted->y, fitted->width, fitted->height, screen.x, screen.y);
  AfterAdapt();
}

int BaseUIPanel::PostCommand(int commandId, int64_t param, IShareableData* data) {
  return TesselGame::GetDataDispatcher().PostCommand(commandId, param, data);
}

void BaseUIPanel::AfterMaskAnimIn() const {
  const Handle<Node> mask = MaskTran();
  if (Image* image = mask ? mask->FindComponent<Image>() : nullptr) image->SetColor(Color::White());
}

// Goes through the manager rather than calling Hide, since the manager also clears the show flag,
// runs CheckTop and brings back the Back layer.
void BaseUIPanel::CloseSelf(bool anim) {
  UIManager().CloseUI(_uiId, anim);
}

Handle<Button> BaseUIPanel::BindCloseButton(std::string_view name, bool anim) {
  return BindButton(name, {this, [this, anim] { CloseSelf(anim); }});
}

Handle<Button> BaseUIPanel::BindOnceIn(std::string_view name, Action onClick) {
  return BindButton(name, {this, [this, onClick] {
                             // The flag is read at the tap, not at the binding, so a button bound
                             // in OnInit still ignores taps during each later in-animation.
                             if (!_isInAnim) onClick();
                           }});
}

void BaseUIPanel::ListenWhileShown(int dataId, ShareableDataListener listener) {
  TesselGame::GetDataDispatcher().RegisterDataListener(dataId, listener);
  // Unregistering takes the same id and listener, so both are kept until the panel hides.
  _subscriptions.push_back({dataId, std::move(listener)});
}

void BaseUIPanel::RefreshWhileShown(std::initializer_list<int> dataIds, const Action& refresh) {
  // The action is copied into the listener, which outlives this call. The listener is stored once
  // per id, so each id is unregistered separately.
  const ShareableDataListener listener([refresh](int, int64_t, IShareableData*) { refresh(); });
  for (const int dataId : dataIds) ListenWhileShown(dataId, listener);
}

void BaseUIPanel::StopListening() {
  for (const auto& [dataId, listener] : _subscriptions) {
    TesselGame::GetDataDispatcher().UnregisterDataListener(dataId, listener);
  }
  // Emptied so that a later Hide or Destroy does not unregister the same listeners twice.
  _subscriptions.clear();
}

void BaseUIPanel::SetSortingOrder(int order) {
  const Handle<Canvas> canvas = _rootObj->GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
  _rootObj->GetOrAddComponent<Raycaster>();
}

}  // namespace Tessel
