/*
 * Draws one activity scene as an entry of the map, with icon, badges, countdown and an effect
 * loaded on demand. RefreshUI picks the scene and redraws the entry; after that OnUpdate only
 * renews the countdown. The effect can arrive after the entry has moved on, so onLoadOver checks
 * it against the present scene and against _canShowEffect, which holds whether it is wanted. A
 * click enters the scene or explains the level it needs.
 */
#include "game/hud/switchmap/ActivityPassItemLogic.h"

#include "engine/base/Clock.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/UIDepth.h"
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

const ItemRegistration<ActivityPassItemLogic> kRegistration(UIItem::ActivityPassItem);

constexpr int kUnlockLevelText = 1240;
constexpr int kLockedHintText = 1241;
constexpr int kEffectOrder = 21;
constexpr float kRingTurnSeconds = 4;

}  // namespace

void ActivityPassItemLogic::OnInit() {
  Bind(_hintLayer, "HintLayer");
  Bind(_backImg, "BackImg");
  Bind(_iconImg, "IconImg");
  Bind(_stateBackImg, "UpViewLayer/StateBackImg");
  Bind(_lockImg, _stateBackImg, "LockImg");
  Bind(_completeImg, _stateBackImg, "CompleteImg");
  Bind(_timerImg, "UpViewLayer/TimerImg");
  Bind(_timerTxt, _timerImg, "TimerTxt");
  Bind(_unlockTxt, "UnlockTxt");
  Bind(_nameTxt, "NameTxt");
  GetNode().GetComponent<Button>()->onClick.Add({this, &ActivityPassItemLogic::OnClickItem});
}

void ActivityPassItemLogic::RefreshUI(const Ref<Scene>& sceneData) {
  if (!sceneData) return;

  if (std::exchange(_sceneId, sceneData->getId()) != _sceneId && _effectObj) {
    std::exchange(_effectObj, nullptr)->Destroy();
  }
  _scene = GameManager::GetSceneModule().FindPassById(_sceneId);
  // _scene is null from here on, which RefreshTime and OnClickItem test for. The entry keeps its
  // former look.
  if (!_scene) return;

  _nameTxt->SetText(_scene->Name());
  GameManager::SetUISprite(SceneEx::GetIcon(_sceneId), _iconImg.Get());
  LoadEffect();
  RefreshBadges();
  SetSeletedState();
  // Comes after RefreshBadges, which shows the timer by the state alone; this call hides it again
  // if the time is already up.
  RefreshTime();
}

void ActivityPassItemLogic::RefreshBadges() {
  const bool isLocked = _scene->Locked();
  const bool isFinished = _scene->State() == SceneState::Finish;
  UIEx::SetGray(*_backImg, isLocked);
  UIEx::SetGray(*_iconImg, isLocked);
  // Parent of the lock and the tick, so it has to be active for either of them to be seen.
  _stateBackImg->SetActive(isLocked || isFinished);
  _lockImg->SetActive(isLocked);
  _completeImg->SetActive(isFinished);
  _timerImg->SetActive(_scene->IsClosing());

  UIEx::SetActiveEx(_unlockTxt, isLocked);
  const std::optional<int> level = UnlockLevel();
  // A scene locked by something other than a level gets an empty text.
  _unlockTxt->SetText(level ? Localization::Get(kUnlockLevelText, *level) : "");
}

void ActivityPassItemLogic::SetSeletedState() {
  const bool isCurrent = _sceneId == GameManager::CurSceneID();
  GameManager::SetUISprite(isCurrent ? "UI/map/map_box2" : "UI/map/map_box3", _backImg.Get());
  // Stops the ring of an entry that is no longer current, and keeps a repeated refresh from adding
  // a second rotation.
  Tweens::Kill(_backImg->GetNode());
  if (isCurrent) UIEx::RotateForever(_backImg->GetNode(), kRingTurnSeconds, /*reverse=*/true);
}

void ActivityPassItemLogic::RefreshTime() {
  // OnUpdate can come here before a scene has been set.
  if (!_scene || !_scene->IsClosing()) return;

  _timerTxt->SetText(_scene->LeftTimeStr());
  if (_scene->StateEndStamp() <= GameManager::ServerTime()) _timerImg->SetActive(false);
}

void ActivityPassItemLogic::OnUpdate() {
  _delayTime -= Clock::DeltaTime();
  if (_delayTime > 0) return;

  // Set anew, not added to, so a long frame leads to one refresh and not to several in a row.
  _delayTime = 1;
  RefreshTime();
}

// The first value of the open condition is its kind, the second its argument. A Level condition
// with 12 gives 12; any other kind gives nothing, and callers have to allow for that.
std::optional<int> ActivityPassItemLogic::UnlockLevel() const {
  const Ref<Scene> row = _scene->SceneData();
  if (static_cast<SceneOpenKind>(row->getOpenCon(0)) != SceneOpenKind::Level) return std::nullopt;
  return row->getOpenCon(1);
}

void ActivityPassItemLogic::ShowInAnim() {
  PassItemAnims::AnimateIcon(_iconImg->GetNode());
  PassItemAnims::AnimateRing(_backImg->GetNode());
  if (_scene->IsClosing() || !_scene->CanEnter()) PassItemAnims::AnimateBadge(*_stateBackImg);
  if (_scene->IsClosing()) PassItemAnims::AnimateBadge(*_timerImg);
}

void ActivityPassItemLogic::LoadEffect() {
  if (!_scene->CanEnter()) return HideEffect();

  KeyValueString effect;
  effect.LoadString(_scene->SceneData()->getEffectPath());
  // Switches off the image but not its node, because the effect is attached to that node and has
  // to stay visible. HideEffect turns the image on again.
  _iconImg->SetEnabled(effect.GetIntValue("hideicon") != 1);
  // Called before the load, so that _canShowEffect is already set when onLoadOver reads it.
  ShowEffect();

  const std::string path = effect.GetStrValue("path");
  // An effect that is already there is reused, and a scene without a path has none to load.
  if (_effectObj || path.empty()) return;
  GameObjectManager::GetIns().LoadObject(ToLower("effects/ui_map/" + path + ".prefab"),
                                         {this, &ActivityPassItemLogic::onLoadOver}, _sceneId,
                                         ResourceType::AssetType_prefab, this);
}

void ActivityPassItemLogic::onLoadOver(const CallBackParms& loaded) {
  // The scene id went along with the request. A result for a scene shown earlier is dropped, and
  // so is the second of two loads that were started before the first was done.
  if (_effectObj || std::any_cast<int>(loaded.parm) != _sceneId) return;
  if (!loaded.loadObject) return Debug::LogError(Format("特效路径不存在==Effects/mapicon_01_0{0}", _sceneId - 1));

  const Ref<Scene> row = _scene->SceneData();
  _effectObj = loaded.Instantiate(&_iconImg->GetNode());
  _effectObj->SetLocalPosition({row->getEffectOffset(0), row->getEffectOffset(1), row->getEffectOffset(2)});
  const Handle<UIDepth> depth = _effectObj->GetOrAddComponent<UIDepth>();
  depth->isUI = false;
  depth->order = kEffectOrder;
  // HideEffect may have run while the effect was loading, when there was no object to switch off.
  _effectObj->SetActive(_canShowEffect);
}

void ActivityPassItemLogic::ShowEffect() {
  if (_effectObj && _scene->CanEnter()) _effectObj->SetActive(true);
  // Remembered even without an object, for the one that is still to come.
  _canShowEffect = true;
}

void ActivityPassItemLogic::HideEffect() {
  UIEx::SetActiveEx(_effectObj, false);
  _canShowEffect = false;
  _iconImg->SetEnabled(true);
}

void ActivityPassItemLogic::UnloadImage() {
  IconManager::GetIns().UnloadImage(_iconImg.Get());
}

Vec3 ActivityPassItemLogic::NewHandPos() const {
  return _backImg->GetNode().Position();
}

void ActivityPassItemLogic::OnClickItem() {
  if (!_scene || _sceneId == GameManager::CurSceneID()) return;

  // Four outcomes: a scene that can be entered is switched to; one that is neither open nor locked
  // counts as finished and is only logged; one locked by level shows the hint; one locked in
  // another way does nothing.
  if (_scene->CanEnter()) {
    GameManager::GetSceneModule().SwitchScene(_sceneId);
  } else if (!_scene->Locked()) {
    Debug::LogError("这个关卡已经完成了,ID==" + ToText(_sceneId));
  } else if (const std::optional<int> level = UnlockLevel()) {
    _hint = GameManager::ShowCommonHint(_hint, _hintLayer.Get(), Vec3(0), Localization::Get(kLockedHintText, *level));
  }
}

}  // namespace Tessel
