#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class CommonHintItemLogic;
class PassData;
class Scene;

struct CallBackParms;

// The map switcher's cell for a time-limited or an activity scene.
class ActivityPassItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<Scene>& sceneData);
  void ShowInAnim();
  void UnloadImage();
  int SceneId() const { return _sceneId; }

  // The looping effect of a scene that can be entered.
  void ShowEffect();
  void HideEffect();

  // For the tutorial's pointer.
  Vec3 NewHandPos() const;
  Handle<Node> NewHandBtn() const { return Root(); }

 private:
  void OnInit() override;
  void OnUpdate() override;

  void RefreshBadges();
  void SetSeletedState();
  void RefreshTime();
  std::optional<int> UnlockLevel() const;
  void LoadEffect();
  void onLoadOver(const CallBackParms& loaded);
  void OnClickItem();

  Handle<Node> _hintLayer;
  Handle<Image> _backImg;
  Handle<Image> _iconImg;
  Handle<Node> _stateBackImg;
  Handle<Node> _lockImg;
  Handle<Node> _completeImg;
  Handle<Node> _timerImg;
  Handle<Text> _timerTxt;
  Handle<Text> _unlockTxt;
  Handle<Text> _nameTxt;
  Handle<Node> _effectObj;
  Handle<CommonHintItemLogic> _hint;

  int _sceneId = 0;
  Ref<PassData> _scene;
  float _delayTime = 1;  // Seconds until the timer's next refresh.
  bool _canShowEffect = true;
};

}  // namespace Tessel
