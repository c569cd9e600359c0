#pragma once

#include "game/Prelude.h"

namespace Tessel {

class AbstractAI;
class MGridInfo;
class MMapInfo;
class MMapSprite;
class MSpriteInfo;

// A map object as a story's instructions move and change it.
class StoryNpc : public Object {
 public:
  StoryNpc(Handle<MMapSprite> sprite, Ref<MMapInfo> map);

  // Both are empty when the object has no sprite view, or has lost it.
  Handle<MMapSprite> Sprite() const { return _sprite; }
  Ref<MSpriteInfo> Info() const;

  Ref<MMapInfo> Map() const { return _map; }
  Ref<MGridInfo> LogicGrid() const;
  // Made by the first call, which needs a sprite.
  AbstractAI& AI();

  void onMovingNotify();

 private:
  Handle<MMapSprite> _sprite;
  Ref<MMapInfo> _map;
  Ref<AbstractAI> _npcAI;
};

}  // namespace Tessel
