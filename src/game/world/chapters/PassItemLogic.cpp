/*
 * Draws one scene's cell and runs its unlock animation. RefreshUI finds the live scene for a
 * static row, starts loading its effect and redraws icon, badges and timer, but only in the Idle
 * state. A pending unlock then steps through a wait, the animator's clip and the clip with its
 * effect object, driven by OnUpdate, before the cell returns to Idle and redraws itself unlocked.
 * The looping effect loads asynchronously, so _canShowEffect remembers whether it may be visible
 * when it arrives.
 */
#include "game/world/chapters/PassItemLogic.h"

#include "engine/animation/Animator.h"
#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/UIDepth.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/icons/IconManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Scene.h"
#include "game/ui/UIEx.h"
#include "game/world/chapters/PassItemAnims.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ItemRegistration<PassItemLogic> kRegistration(UIItem::PassItem);

constexpr int kFinishedText = 1069;
constexpr int kEffectOrder = 22;
constexpr float kRingDegreesPerSecond = 100;

// Both times are in milliseconds. Left to the timer, an unlock takes 200 + 1000 + 1000 = 2200 ms
// to return to Idle.
constexpr int kUnlockDelay = 200;
constexpr int kUnlockPhaseTime = 1000;
const Vec2 kGrayMaskSize{221.3f, 259.05f};
const Vec2 kGrayMaskPosition{-2.425f, 4.522499f};

}  // namespace

void PassItemLogic::OnInit() {
  Bind(_hintLayer, "HintLayer");
  Bind(_backImg, "BackImg");
  Bind(_iconImg, "IconImg");
  Bind(_stateBackImg, "UpViewLayer/StateBackImg");
  Bind(_lockImg, _stateBackImg, "LockImg");
  Bind(_unlockImg, _stateBackImg, "LockImg01");
  Bind(_completeImg, _stateBackImg, "CompleteImg");
  Bind(_timerImg, "UpViewLayer/TimerImg");
  Bind(_timerTxt, _timerImg, "TimerTxt");
  Bind(_nameTxt, "UpViewLayer/NameTxt");
  Bind(_grayMask, "GrayMask");
  Bind(_iconImgGray, "GrayMask/IconImgGray");
  Bind(_guangxian, "GrayMask/3");
  Bind(_unlockEffectObj, "Effect_ui_jiesuo");
  _animator = GetNode().GetComponent<Animator>();
  GetNode().GetComponent<Button>()->onClick.Add({this, &PassItemLogic::OnClickItem});

  HideUnlockEffectObjs();
}

bool PassItemLogic::IsCurrentScene() const {
  return _scene && _scene->ID() == GameManager::CurSceneID();
}

void PassItemLogic::RefreshUI(const Ref<Scene>& sceneData, bool showUnlockAnim) {
  // A redraw in the middle of the unlock animation would hide its parts through
  // HideUnlockEffectObjs.
  if (_curState != PassItemUIState::Idle) return;
  if (sceneData) _sceneData = sceneData;
  if (!_sceneData) return;

  _scene = GameManager::GetSceneModule().FindPassById(_sceneData->getId());
  if (!_scene) return;

  // The flags are read before LoadEffect because HideEffect and OnEffectLoaded depend on them.
  KeyValueString effect;
  effect.LoadString(_sceneData->getEffectPath());
  _hideIcon = effect.GetIntValue("hideicon") == 1;
  _notSetOrder = effect.GetBoolValue("notsetorder");
  LoadEffect(effect.GetStrValue("path"));

  GetNode().SetLocalPosition(Vec3(_sceneData->getPos_X(), _sceneData->getPos_Y(), 0));
  _nameTxt->SetText(_scene->Name());
  RefreshIcon();
  RefreshBadges();
  RefreshTime();
  HideUnlockEffectObjs();

  // Clearing the flag makes the animation play once for each unlock. It has to happen after
  // RefreshBadges, which still needs the flag to draw the locked look that the animation starts
  // from.
  if (showUnlockAnim && std::exchange(_scene->NeedShowUnlock, false)) {
    EnterUnlockState(PassItemUIState::ReadyShowUnlockAnim, kUnlockDelay);
  }
}

void PassItemLogic::RefreshIcon() {
  const std::string icon = SceneEx::GetIcon(_scene->ID());
  _iconImg->SetEnabled(!_hideIcon);
  // Set even when hidden: HideEffect brings it back.
  GameManager::SetUISprite(icon, _iconImg.Get());
  _iconImgGray->SetEnabled(true);
  GameManager::SetUISprite(icon, _iconImgGray.Get());
  GameManager::SetUISprite(IsCurrentScene() ? "UI/map/map_box2" : "UI/map/map_box3", _backImg.Get());
}

// A scene whose unlocking has yet to be shown still looks locked.
void PassItemLogic::RefreshBadges() {
  const bool isLocked = _scene->Locked() || _scene->NeedShowUnlock;
  const bool isClosing = !isLocked && _scene->IsClosing();
  // A closing scene counts as complete too, so the complete mark and the timer show together.
  // Being locked overrides both.
  const bool isComplete = isClosing || (!isLocked && _scene->State() == SceneState::Finish);

  UIEx::SetActiveEx(_grayMask, isLocked);
  UIEx::SetActiveEx(_lockImg, isLocked);
  _stateBackImg->SetActive(isLocked || isComplete);
  _completeImg->SetActive(isComplete);
  _timerImg->SetActive(isClosing);
}

void PassItemLogic::RefreshTime() {
  if (!_scene || !_scene->IsClosing()) return;

  // Once the end time has passed, the timer is hidden instead of showing a time that has run out.
  if (_scene->StateEndStamp() > GameManager::ServerTime()) {
    _timerTxt->SetText(_scene->LeftTimeStr());
  } else {
    _timerImg->SetActive(false);
  }
}

void PassItemLogic::OnUpdate() {
  // Counts down in seconds, so the timer text is rebuilt about once a second and not every frame.
  _delayTime -= Clock::DeltaTime();
  if (_delayTime <= 0) {
    _delayTime = 1;
    RefreshTime();
  }

  if (IsCurrentScene()) {
    Node& ring = _backImg->GetNode();
    // Turns the ring by an angle that depends on the time passed and wraps it to one turn. At 0.02
    // s a frame the step is 2 degrees, so an angle of 1 becomes -1 and wraps to 359.
    ring.SetLocalEulerAngles(
        {0, 0, Repeat(ring.LocalEulerAngles().z - kRingDegreesPerSecond * Clock::DeltaTime(), 360)});
  }
  if (_curState != PassItemUIState::Idle) AdvanceUnlockAnim();
}

// Moves to the next phase when the current one's time is up. The last branch handles
// ShowUnlockAnimWithEffect, since OnUpdate doesn't call this while Idle.
void PassItemLogic::AdvanceUnlockAnim() {
  _timeLeft -= VirtualTime::Delta;
  if (_timeLeft > 0) return;

  if (_curState == PassItemUIState::ReadyShowUnlockAnim) {
    ShowUnlockEffect();
  } else if (_curState == PassItemUIState::ShowUnlockAnimNoEffect) {
    _unlockEffectObj->SetActive(true);
    EnterUnlockState(PassItemUIState::ShowUnlockAnimWithEffect, kUnlockPhaseTime);
  } else {
    // Must come before RefreshUI, which returns at once in any state but Idle. The null row makes
    // it redraw the scene it already has.
    ResetState();
    RefreshUI(nullptr, /*showUnlockAnim=*/false);
  }
}

void PassItemLogic::EnterUnlockState(PassItemUIState state, int time) {
  _curState = state;
  _timeLeft = time;
}

// Reached either when the initial delay runs out or earlier from AfterInAnim. Leaving
// ReadyShowUnlockAnim here keeps the second of the two from starting the clip again.
void PassItemLogic::ShowUnlockEffect() {
  _guangxian->SetActive(true);
  _unlockImg->SetActive(true);
  _animator->SetEnabled(true);
  // Being switched on again restarts the clip.
  SetActive(false);
  SetActive(true);
  EnterUnlockState(PassItemUIState::ShowUnlockAnimNoEffect, kUnlockPhaseTime);
}

// Besides switching the animation's parts off, puts the mask's size and place and the lock's alpha
// back to fixed values, so that each showing begins with the same look. The lock's own visibility
// is left to RefreshBadges.
void PassItemLogic::HideUnlockEffectObjs() {
  _animator->SetEnabled(false);
  _unlockImg->SetActive(false);
  _guangxian->SetActive(false);
  _unlockEffectObj->SetActive(false);
  _grayMask->SetSizeDelta(kGrayMaskSize);
  _grayMask->SetAnchoredPosition(kGrayMaskPosition);
  UIEx::SetAlpha(*_lockImg, 1);
}

// Does nothing before the first successful RefreshUI, as there is no scene yet. Locked scenes take
// part only when the caller asks for them.
void PassItemLogic::ShowInAnim(bool includeLocked) {
  if (!_scene || (!includeLocked && _scene->Locked())) return;

  PassItemAnims::AnimateIcon(_iconImg->GetNode());
  PassItemAnims::AnimateRing(_backImg->GetNode());
  if (_scene->IsClosing() || !_scene->CanEnter()) PassItemAnims::AnimateBadge(*_stateBackImg);
  if (_scene->IsClosing()) PassItemAnims::AnimateBadge(*_timerImg);
}

void PassItemLogic::AfterInAnim() {
  if (_curState == PassItemUIState::ReadyShowUnlockAnim) ShowUnlockEffect();
  // Has no effect if the unlock animation has just started, because the state is no longer Idle.
  ShowEffect();
}

// Brings the effect in line with the scene: hides it if the scene can't be entered, reuses a
// loaded object with the same path, destroys one with another path, and otherwise asks for the
// prefab.
void PassItemLogic::LoadEffect(const std::string& path) {
  if (!_scene->CanEnter()) return HideEffect();
  if (path.empty()) return;

  if (_effectObj && path != _lastEffectPath) std::exchange(_effectObj, nullptr)->Destroy();
  if (_effectObj) return ShowEffect();
  // The same prefab is already on its way, so a repeated refresh doesn't request it twice.
  if (path == _loadingEffectPath) return;

  _loadingEffectPath = path;
  // The path travels with the request as its parameter, which lets OnEffectLoaded tell which
  // request an answer belongs to.
  GameObjectManager::GetIns().LoadObject(ToLower("effects/ui_map/" + path + ".prefab"),
                                         {this, &PassItemLogic::OnEffectLoaded}, path, ResourceType::AssetType_prefab,
                                         this, /*useResource=*/false);
}

void PassItemLogic::OnEffectLoaded(const CallBackParms& loaded) {
  // Drops an answer that is out of date. If A was requested and then B, the path awaited is B, and
  // A is ignored when it arrives. The parameter must hold a std::string, or the cast throws.
  if (std::any_cast<std::string>(loaded.parm) != _loadingEffectPath) return;

  // Cleared before the result is checked, so that after a failed load the next refresh can request
  // the same path again.
  const std::string path = std::exchange(_loadingEffectPath, {});
  if (!loaded.loadObject)
    return Debug::LogError("特效路径不存在==Effects/mapicon_01_0" + ToText(_sceneData->getId() - 1));

  _lastEffectPath = path;
  _effectObj = loaded.Instantiate(&_iconImg->GetNode());
  _effectObj->SetLocalPosition(
      {_sceneData->getEffectOffset(0), _sceneData->getEffectOffset(1), _sceneData->getEffectOffset(2)});
  if (!_notSetOrder) {
    const Handle<UIDepth> depth = _effectObj->GetOrAddComponent<UIDepth>();
    depth->isUI = false;
    depth->order = kEffectOrder;
  }
  // Applies a ShowEffect or HideEffect that was called while the prefab was still loading.
  _effectObj->SetActive(_canShowEffect);
}

void PassItemLogic::ShowEffect() {
  if (_curState != PassItemUIState::Idle || !_scene || _scene->NeedShowUnlock) return;

  if (_effectObj && _scene->CanEnter()) _effectObj->SetActive(true);
  // Set even when no object exists yet, so that an effect still loading appears on arrival.
  _canShowEffect = true;
}

void PassItemLogic::HideEffect() {
  UIEx::SetActiveEx(_effectObj, false);
  _canShowEffect = false;
  // The icon was switched off in favour of the effect; without it the cell would have no picture.
  if (_hideIcon) _iconImg->SetEnabled(true);
}

void PassItemLogic::UnloadImage() {
  for (const Handle<Image>& image : {_backImg, _iconImg, _iconImgGray}) IconManager::GetIns().UnloadImage(image.Get());
}

Vec3 PassItemLogic::NewHandPos() const {
  return _backImg->GetNode().Position();
}

// Taps are ignored during the unlock animation and on the scene the player is already in.
// Otherwise a locked scene sends an event, a finished one shows a hint, and the rest are entered.
void PassItemLogic::OnClickItem() {
  if (_curState != PassItemUIState::Idle || !_scene || IsCurrentScene()) return;

  if (_scene->Locked()) {
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_PASS_LOCK, _scene->ID());
  } else if (_scene->State() == SceneState::Finish) {
    // The returned hint is kept and handed back on the next tap.
    _hint = GameManager::ShowCommonHint(_hint, _hintLayer.Get(), Vec3(0), Localization::Get(kFinishedText));
  } else {
    EnterPass();
  }
}

void PassItemLogic::EnterPass() {
  GameManager::GetSceneModule().SwitchScene(_scene->ID());
}

}  // namespace Tessel
