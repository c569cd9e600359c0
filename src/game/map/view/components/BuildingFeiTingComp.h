#pragma once

#include "game/map/view/components/IComp.h"

namespace Tessel {

class FlyNode;
class MSpriteInfo;

// The airship of the ship building.
class BuildingFeiTingComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void UpdateDisplay() override;

 private:
  Handle<FlyNode> _node;
  Handle<MSpriteInfo> _spriteInfo;
  int _currState = 0;
};

}  // namespace Tessel
