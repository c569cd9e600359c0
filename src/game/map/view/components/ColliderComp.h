#pragma once

#include "game/map/view/components/IComp.h"

namespace Tessel {

// Lets a model be tapped only while it is clear of the fog.
class ColliderComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void Dispose() override { EnableAll(true); }
  void UpdateDisplay() override;

 private:
  void EnableAll(bool enable) const;

  Handle<MapResRender> _render;
  Handle<MBaseSpriteInfo> _spriteInfo;
};

}  // namespace Tessel
