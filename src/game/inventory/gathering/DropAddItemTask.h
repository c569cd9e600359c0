#pragma once

#include <vector>

#include "game/framework/core/SimpleTask.h"
#include "game/inventory/gathering/DropItem.h"

namespace Tessel {

class MapItemBase;

// After a delay in milliseconds, sets where the next items fly from and plays a sound.
class DropAddItemTask : public SimpleTask {
 public:
  void Init(std::vector<DropItem> dropItems, const Ref<MapItemBase>& mapItem, int delay);
  // The position is in the UI's world space.
  void Init(std::vector<DropItem> dropItems, Vec3 position, int delay);

  int SoundID() const { return _soundID; }
  void SetSoundID(int soundID) { _soundID = soundID; }

  int TaskType() const override { return 2; }
  void DoFrameUpdate(int64_t time, int delta) override;
  void Dispose() override;

 private:
  std::vector<DropItem> _dropItems;
  Vec3 _flyStartPos;
  Ref<MapItemBase> _mapItemBase;
  int _delay = 0;
  int _soundID = 0;
};

}  // namespace Tessel
