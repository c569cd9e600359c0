#pragma once

#include "game/map/model/sprites/MBaseSpritePlugin.h"

namespace Tessel {

// The behaviours of the ambient creatures.
// TODO(behaviour)
class BirdPlugin : public MBaseSpritePlugin {
 public:
  Ref<MBaseSpriteInfo> GetSprite() const override { return nullptr; }
  bool isLazyAI() const override { return true; }
  void init(MBaseSpriteInfo& spriteinfo) override {}
  void onFrame(int time, int delta, MMapInfo& map) override {}
  void DisPose() override {}
  void onInScreenNotify(bool inScreen) override {}
};

class ButterflyPlugin : public BirdPlugin {};
class CrabPlugin : public BirdPlugin {};
class CockPlugin : public BirdPlugin {};

}  // namespace Tessel
