#pragma once

#include "game/map/view/components/AnimatedComp.h"
#include "game/map/view/components/BorrowedNode.h"

namespace Tessel {

class ObjAniNode;

// Shows the sprite's state on its model. A creature that faces right or left is its down or up clip, mirrored.
class BuildingStateComp : public AnimatedComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void Dispose() override;
  void UpdateDisplay() override;

 protected:
  float StartOf(const std::string& state) override;

 private:
  void MoveShadowOut();
  void MoveShadowIn();
  void Show(const std::string& state);
  void SetGoRotation(float scaleX, int offsetX) const;
  void ReSetMirror(int offsetX) const;
  void SetTransMirror(int offsetX) const;

  Handle<MapResRender> _render;
  Handle<ObjAniNode> _aniNode;
  BorrowedNode _shadow;
};

}  // namespace Tessel
