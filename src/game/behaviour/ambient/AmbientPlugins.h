#pragma once

// The creatures that live on a map's decoration points.

#include "game/map/model/sprites/MBaseSpritePlugin.h"

namespace Tessel {

class AbstractAI;

// A plugin that knows its sprite.
class MAbstractSpritePlugin : public MBaseSpritePlugin {
 public:
  void init(MBaseSpriteInfo& spriteinfo) override;
  Ref<MBaseSpriteInfo> GetSprite() const override { return _spriteInfo; }
  bool isLazyAI() const override { return true; }
  void onFrame(int64_t /*time*/, int /*delta*/, MMapInfo& /*map*/) override {}
  void DisPose() override {}
  void onInScreenNotify(bool /*inScreen*/) override {}

 protected:
  virtual void onInited() {}

  Handle<MBaseSpriteInfo> _spriteInfo;
};

// A plugin with a creature's AI, which it makes in its first frame.
class MAISpritePlugin : public MAbstractSpritePlugin {
 public:
  Ref<AbstractAI> AbsAI() const { return _ai; }
  void onFrame(int64_t time, int delta, MMapInfo& map) override;
  void DisPose() override;

 private:
  virtual Ref<AbstractAI> _initAI(MMapInfo& map) = 0;

  Ref<AbstractAI> _ai;
};

// A gull's loops are wider than the screen, so it flies on while its point is out of sight.
class BirdPlugin : public MAISpritePlugin {
  bool isLazyAI() const override { return false; }
  Ref<AbstractAI> _initAI(MMapInfo& map) override;
};

class ButterflyPlugin : public MAISpritePlugin {
  Ref<AbstractAI> _initAI(MMapInfo& map) override;
};

class CrabPlugin : public MAISpritePlugin {
  Ref<AbstractAI> _initAI(MMapInfo& map) override;
};

class CockPlugin : public MAISpritePlugin {
  Ref<AbstractAI> _initAI(MMapInfo& map) override;
};

}  // namespace Tessel
