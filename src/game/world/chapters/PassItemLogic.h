#pragma once

#include "game/ui/BaseUIItem.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Tessel {

class CommonHintItemLogic;
class PassData;
class Scene;
struct CallBackParms;

enum class PassItemUIState { Idle, ReadyShowUnlockAnim, ShowUnlockAnimNoEffect, ShowUnlockAnimWithEffect };

// One scene on the map-switch panel: its icon and name, a lock, timer or badge for its state, and a tap that enters it.
class PassItemLogic : public BaseUIItem {
 public:
  // Without a row it redraws the one that it has. Ignored while the unlock animation runs.
  void RefreshUI(const Ref<Scene>& sceneData, bool showUnlockAnim);
  void ShowInAnim(bool includeLocked);
  // Starts an unlock animation that is waiting, and otherwise the scene's effect.
  void AfterInAnim();
  void ResetState() { _curState = PassItemUIState::Idle; }
  void HideUnlockEffectObjs();
  void UnloadImage();

  // The looping effect of a scene that can be entered.
  void ShowEffect();
  void HideEffect();
  void SetCanShowEffect(bool canShow) { _canShowEffect = canShow; }

  // For the tutorial's pointer.
  Vec3 NewHandPos() const;
  Handle<Node> NewHandBtn() const { return Root(); }

  void OnClickItem();
  void EnterPass();

 protected:
  void OnInit() override;

 private:
  void OnUpdate() override;
  bool IsCurrentScene() const;
  void RefreshIcon();
  void RefreshBadges();
  void RefreshTime();
  void AdvanceUnlockAnim();
  void ShowUnlockEffect();
  void EnterUnlockState(PassItemUIState state, int time);
  void LoadEffect(const std::string& path);
  void OnEffectLoaded(const CallBackParms& loaded);

  Handle<Node> _hintLayer;
  Handle<Image> _backImg;
  Handle<Image> _iconImg;
  Handle<Node> _stateBackImg;
  Handle<Image> _lockImg;
  Handle<Node> _unlockImg;
  Handle<Node> _completeImg;
  Handle<Node> _timerImg;
  Handle<Text> _timerTxt;
  Handle<Text> _nameTxt;
  Handle<RectTransform> _grayMask;
  Handle<Image> _iconImgGray;
  Handle<Node> _guangxian;
  Handle<Node> _unlockEffectObj;
  Handle<Animator> _animator;
  Handle<CommonHintItemLogic> _hint;

  Ref<Scene> _sceneData;
  Ref<PassData> _scene;
  float _delayTime = 1;  // Seconds until the timer's next refresh.
  PassItemUIState _curState = PassItemUIState::Idle;
  int _timeLeft = 0;  // Milliseconds in that state.

  Handle<Node> _effectObj;
  std::string _lastEffectPath;
  std::string _loadingEffectPath;  // Empty when no effect is awaited.
  bool _canShowEffect = false;
  bool _hideIcon = false;  // The effect stands in for the icon.
  bool _notSetOrder = false;
};

}  // namespace Tessel
