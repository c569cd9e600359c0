#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class MapItemNormalResource;

// A flash over a resource that is being worked. It is sized by the camera's zoom and hides itself.
class NpcEffectItemLogic : public BaseUIItem {
 public:
  virtual void RefreshUI(MapItemNormalResource& mr);
  void ReSetPos();

 protected:
  explicit NpcEffectItemLogic(float seconds) : _seconds(seconds) {}

 private:
  void OnUpdate() override;

  float _seconds;
  Handle<MapItemNormalResource> _mr;
  float _closeTime = 1;
  bool _isAnim = false;
};

// The stroke of an axe.
class NpcKanEffectItemLogic : public NpcEffectItemLogic {
 public:
  NpcKanEffectItemLogic() : NpcEffectItemLogic(/*seconds=*/0.15f) {}

  void RefreshUI(MapItemNormalResource& mr) override;
};

// The blow of a pick.
class NpcZaEffectItemLogic : public NpcEffectItemLogic {
 public:
  NpcZaEffectItemLogic() : NpcEffectItemLogic(/*seconds=*/0.45f) {}
};

}  // namespace Tessel
