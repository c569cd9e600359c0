#pragma once

#include <string>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class SuperItem;
class UIAnimLogic;

// One reward of the reward panel. It stays invisible until one of its entrances plays.
class RewardShowItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<SuperItem>& superItem);

  // Flies in, rests, and goes on to the HUD.
  void ShowAnim();
  // Springs out of the chest, and waits.
  void ShowSecondAnim();
  // Leaves for the HUD.
  void ShowThirdAnim();

 private:
  enum class Entrance { FlyIn, OutOfChest };

  void OnInit() override;
  void OnUpdate() override;
  void Schedule(Entrance entrance, float delay);
  void SetOffsetShow(bool shown) const { _offset->SetActive(shown); }
  void RealShowAnim();
  void FlyIn();
  void SpringOutOfChest();
  Vec3 FlyInStart() const;
  Vec3 HudTarget() const;
  void AfterAnim(const std::string& name, UIAnimLogic& logic);

  Handle<Node> _offset;
  Handle<Image> _icon;
  Handle<Text> _cnt;
  Ref<SuperItem> _superItem;
  bool _needShowAnim = false;
  Entrance _aniStage = Entrance::FlyIn;
  float _delay = 0;  // Seconds.
};

}  // namespace Tessel
