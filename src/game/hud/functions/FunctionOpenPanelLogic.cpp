/*
 * Plays the unlock announcement as a chain of timed states. OnShow reads FunctionOpenID and
 * IsPassportOpen from UIDataModule, sets the picture and the target and enters the first state;
 * OnFrameUpdate counts the time down and starts the next step until the panel closes. The tweens
 * run beside this timer, so their lengths and the state times must be changed together. OnHide
 * reads the same two fields again, so they must not change while the panel is open.
 */
#include "engine/animation/Animator.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/FunctionOpen.h"
#include "game/staticdata/rows/PassportOpen.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr char kSmallBacking[] = "UI/main/main_button_di2_xiao";
constexpr char kLargeBacking[] = "UI/main/main_button_di2";

// From a button's position to the centres of its picture and its backing.
constexpr Vec3 kSmallIconOffset{2.0f, 0.9f, 0};
constexpr Vec3 kMissionBackingOffset{-1.4f, -5.1f, 0};
constexpr Vec3 kMarketOffset{-8.6f, -9.8f, 0};

// The icon arrives this far below its place and springs up.
constexpr float kSpringHeight = 20;
constexpr float kSpringSeconds = 0.12f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kFlightScale = 0.6f;
constexpr float kBackingFadeSeconds = 0.1f;

// Announces a function or a season pass: shows its icon, flies it to its place on the HUD and closes.
class FunctionOpenPanelLogic : public BaseUIPanel {
  // The values index kStateTimes, so both lists must keep the same order. The waits add up to 2300
  // ms: the flight starts at 1670, the target lights up at 1970, the icon arrives at about 2170,
  // and the spring ends at about 2290, just before the panel closes.
  enum class State { None, UpAndRotate, WaitMove, TargetEffectShow, MoveToTarget, MoveUp, MoveOver };
  // Milliseconds, by state.
  static constexpr int kStateTimes[] = {0, 200, 1470, 300, 130, 200, 0};

  void OnInit() override {
    Bind(_offset, "Offset");
    Bind(_backImg, "FunctionBackImg");
    Bind(_iconImg, "FunctionIconImg");
    Bind(_iconAnimator, "FunctionIconImg");
    Bind(_glow, "GNeffect_daxg");
    Bind(_trail, "GNeffect_tuowei");
    Bind(_glitter, "GNeffect_xxg");
  }

  void OnShow() override {
    const UIDataModule& data = GameManager::GetUIDataModule();
    if (data.IsPassportOpen) {
      PreparePassport(data.FunctionOpenID);
    } else {
      PrepareFunction(data.FunctionOpenID);
    }
    // Needs the target worked out above. The glitter stays hidden until ShowTarget switches it on
    // there.
    _glitter->SetLocalPosition(_flyTarPos);

    Enter(State::UpAndRotate);
    for (const Handle<Node>& effect : {_glow, _trail, _glitter}) effect->SetActive(false);
    _backImg->GetNode().SetActive(false);
    RestartIcon();
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_START_SHOW_FUNCTION_UNLOCK);
  }

  void OnHide() override {
    const UIDataModule& data = GameManager::GetUIDataModule();
    if (data.IsPassportOpen) {
      GameManager::GetPassportModule().SetIsShowUnlockAnim(data.FunctionOpenID, false);
    } else {
      // Marked before the closing broadcast, so a listener that then asks GetHasShowAnim already
      // gets true.
      GameManager::GetFunctionOpenModule().SetHasShowAnim(static_cast<FunctionType>(data.FunctionOpenID));
    }
    PopTaskManager::EndCurrent(PopTaskType::FunctionOpen);
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_END_SHOW_FUNCTION_UNLOCK);
  }

  void OnFrameUpdate(int64_t /*time*/, int delta) override {
    // Time left over is dropped, because Enter loads the full wait of the next state. With frames
    // of 33 ms the first 200 ms end on the seventh frame, at 231 ms, so a low frame rate stretches
    // the whole chain.
    _leftTime -= delta;
    if (_leftTime > 0) return;

    switch (_curState) {
      case State::UpAndRotate: _glow->SetActive(true); return Enter(State::WaitMove);
      case State::WaitMove: FlyToTarget(); return Enter(State::TargetEffectShow);
      case State::TargetEffectShow: ShowTarget(); return Enter(State::MoveToTarget);
      case State::MoveToTarget: return Enter(State::MoveUp);
      // Leaving MoveUp first means that any further frame falls to the default and does not close
      // the panel twice.
      case State::MoveUp: Enter(State::MoveOver); return CloseClick();
      default: return;
    }
  }

  // A missing row or place is logged but does not stop the panel, so OnHide still runs and ends
  // the queued task. A pass has no backing, so none is set here.
  void PreparePassport(int id) {
    if (const Ref<PassportOpen> row = StaticDataFactory::findPassportOpen(id)) {
      GameManager::SetUISprite(row->getPic(), _iconImg.Get());
    } else {
      Debug::LogError("展示通行证解锁界面，通行证ID不存在，ID==" + ToText(id));
    }

    const OrderedMap<int, Vec3>& places = GameManager::GetUIDataModule().PassportPosDic;
    if (places.contains(id)) {
      _flyTarPos = _offset->ToLocal(places.at(id)) + kSmallIconOffset;
    } else {
      Debug::LogError("展示通行证解锁界面，通行证坐标不存在，ID==" + ToText(id));
    }
  }

  void PrepareFunction(int id) {
    if (const Ref<FunctionOpen> row = StaticDataFactory::findFunctionOpen(id)) {
      GameManager::SetUISprite(row->getPic(), _iconImg.Get(), /*nativeSize=*/true);
    } else {
      Debug::LogError("展示功能解锁界面，功能ID不存在，ID==" + ToText(id));
    }

    const UIDataModule& data = GameManager::GetUIDataModule();
    switch (static_cast<FunctionType>(id)) {
      case FunctionType::Mission: return AimAt(data.MissionPos, kSmallIconOffset, kMissionBackingOffset, kSmallBacking);
      case FunctionType::Map: return AimAt(data.SwitchMapPos, {}, {}, kLargeBacking);
      case FunctionType::Market: return AimAt(data.MarketPos, kMarketOffset, kMarketOffset, kLargeBacking);
      default: return;
    }
  }

  // The stored button position is converted to the space of Offset, since the icon, the glitter
  // and the backing are placed by local position. For a Mission button at (100, 50) there, the
  // icon goes to (102, 50.9) and the backing to (98.6, 44.9).
  void AimAt(Vec3 buttonPos, Vec3 iconOffset, Vec3 backingOffset, const std::string& backing) {
    const Vec3 place = _offset->ToLocal(buttonPos);
    _flyTarPos = place + iconOffset;
    GameManager::SetUISprite(backing, _backImg.Get(), /*nativeSize=*/true);
    _backImg->GetNode().SetLocalPosition(place + backingOffset);
  }

  // The last announcement has left the icon on its button. The clip only scales and turns it.
  void RestartIcon() {
    Node& icon = _iconImg->GetNode();
    // A tween left from the last announcement would go on moving the icon after the reset, and its
    // completion would call SpringUp.
    Tweens::Kill(icon);
    icon.SetActive(false);
    icon.SetLocalPosition({});
    icon.SetLocalScale(Vec3(1));
    _iconAnimator->SetEnabled(true);
    // Switched on last, when place, size and animator are reset, so the icon does not appear at
    // its old button.
    icon.SetActive(true);
  }

  void FlyToTarget() {
    // The clip also writes the icon's scale and would fight the tween below.
    _iconAnimator->SetEnabled(false);
    _glow->SetActive(false);
    _trail->SetActive(true);

    Node& icon = _iconImg->GetNode();
    icon.SetLocalScale({});
    Tweens::Scale(icon, kFlightScale, kFlightSeconds);
    // For a target height of 300 this leg ends at 280, and SpringUp covers the last 20 units.
    Tweens::LocalMove(icon, _flyTarPos - Vec3(0, kSpringHeight, 0), kFlightSeconds)
        .OnComplete({this, &FunctionOpenPanelLogic::SpringUp});
  }

  // Started by the end of the flight tween, not by a state. The flight has already reached the
  // right x, so only y and the scale are left. OutBack overshoots a little before it settles.
  void SpringUp() {
    Tweens::LocalMoveY(_iconImg->GetNode(), _flyTarPos.y, kSpringSeconds).SetEase(Ease::OutBack);
    Tweens::Scale(_iconImg->GetNode(), 1.0f, kSpringSeconds).SetEase(Ease::OutBack);
  }

  // Runs 300 ms into the 500 ms flight, so the button's backing has faded in before the icon lands
  // on it.
  void ShowTarget() {
    _glitter->SetActive(true);
    _trail->SetActive(false);
    if (GameManager::GetUIDataModule().IsPassportOpen) return;

    _backImg->GetNode().SetActive(true);
    // Set to 0 first, or the backing would start at the opacity left by the last fade.
    _backImg->SetAlpha(0);
    UiTweens::Fade(*_backImg, 1, kBackingFadeSeconds);
  }

  void Enter(State state) {
    _curState = state;
    _leftTime = kStateTimes[static_cast<int>(state)];
  }

  void CloseClick() { CloseSelf(/*anim=*/false); }

  Handle<Node> _offset;
  Handle<Image> _backImg;
  Handle<Image> _iconImg;
  Handle<Animator> _iconAnimator;
  Handle<Node> _glow;
  Handle<Node> _trail;
  Handle<Node> _glitter;
  State _curState = State::None;
  int _leftTime = 0;
  // The icon's final place in the space of Offset; the flight itself stops kSpringHeight below it.
  Vec3 _flyTarPos;
};

const PanelRegistration<FunctionOpenPanelLogic> kRegistration(UIPanel::FunctionOpen);

}  // namespace
}  // namespace Tessel
