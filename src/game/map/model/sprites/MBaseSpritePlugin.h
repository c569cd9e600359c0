#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MBaseSpriteInfo;
class MMapInfo;

// A behaviour attached to a sprite. The sprite keeps it alive, so it holds its sprite by `Handle`.
class MBaseSpritePlugin : public Object {
 public:
  virtual Ref<MBaseSpriteInfo> GetSprite() const = 0;
  // A lazy behaviour rests while its sprite is off screen.
  virtual bool isLazyAI() const = 0;
  virtual void init(MBaseSpriteInfo& spriteinfo) = 0;
  virtual void onFrame(int64_t time, int delta, MMapInfo& map) = 0;
  virtual void DisPose() = 0;
  virtual void onInScreenNotify(bool inScreen) = 0;
};

}  // namespace Tessel
