/*
 * Ties a creature's AI to a map sprite: the AI is made on the first frame, when the map is at
 * hand, updated on each frame and dropped on disposal. init must come before that frame, because
 * the AI is built from the stored sprite.
 */
#include "game/behaviour/ambient/AmbientPlugins.h"

#include "game/behaviour/ambient/AmbientAIs.h"
#include "game/map/model/sprites/MBaseSpriteInfo.h"

namespace Tessel {

void MAbstractSpritePlugin::init(MBaseSpriteInfo& spriteinfo) {
  _spriteInfo = &spriteinfo;
  onInited();
}

void MAISpritePlugin::onFrame(int64_t time, int delta, MMapInfo& map) {
  if (!_ai) _ai = _initAI(map);
  _ai->onFrameUpdate(time, delta);
}

void MAISpritePlugin::DisPose() {
  if (_ai) _ai->dispose();
  // Clearing the reference means that a later frame would build a new AI.
  _ai = nullptr;
}

Ref<AbstractAI> BirdPlugin::_initAI(MMapInfo& map) {
  return MakeRef<BirdAI>(*_spriteInfo, map);
}

Ref<AbstractAI> ButterflyPlugin::_initAI(MMapInfo& map) {
  return MakeRef<ButterflyAI>(*_spriteInfo, map);
}

Ref<AbstractAI> CrabPlugin::_initAI(MMapInfo& map) {
  return MakeRef<CrabAI>(*_spriteInfo, map);
}

Ref<AbstractAI> CockPlugin::_initAI(MMapInfo& map) {
  return MakeRef<CockAI>(*_spriteInfo, map);
}

}  // namespace Tessel
