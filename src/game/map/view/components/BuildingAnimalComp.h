#pragma once

#include "game/map/view/components/IComp.h"

namespace Tessel {

class AnimalNode;
class MSpriteInfo;

// The pigeon of the order board, which flies off at every change of its state.
class BuildingAnimalComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void UpdateDisplay() override;

 private:
  Handle<AnimalNode> _node;
  Handle<MSpriteInfo> _spriteInfo;
  int _state = 0;
};

}  // namespace Tessel
