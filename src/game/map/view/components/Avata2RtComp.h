#pragma once

#include "engine/base/Task.h"
#include "game/map/view/components/AnimatedComp.h"

namespace Tessel {

class GAniAvatarCtrl;

// Drives a 3D figure that is drawn into a texture: its clip follows the sprite's state, its camera the sprite's angle.
class Avata2RtComp : public AnimatedComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void UpdateDisplay() override;

 private:
  void genTargetValue();
  void UpdateRenderers(float angle) const;
  // Keeps the component until the turn is over.
  static Task<> TurnToTarget(Ref<Avata2RtComp> self);

  Handle<GAniAvatarCtrl> GAniNode;
  float _currValue = 0;
  float _targetValue = 0;
  bool _isRunning = false;
};

}  // namespace Tessel
