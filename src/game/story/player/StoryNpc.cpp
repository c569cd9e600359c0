/*
 * Ties a sprite's view to the AI that moves it in a story. Info reads the data through the view on
 * each call, and the AI reports movement through a callback that broadcasts EVENT_STORY_NPC_MOVE.
 */
#include "game/story/player/StoryNpc.h"

#include "game/behaviour/characters/HumanAI.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"

namespace Tessel {

StoryNpc::StoryNpc(Handle<MMapSprite> sprite, Ref<MMapInfo> map) : _sprite(std::move(sprite)), _map(std::move(map)) {}

Ref<MSpriteInfo> StoryNpc::Info() const {
  const Ref<MSpriteInfo> info = _sprite ? _sprite->Data() : nullptr;
  // A recycled sprite counts as lost, even while the view still holds its data.
  return info && !info->IsRecyled() ? info : nullptr;
}

Ref<MGridInfo> StoryNpc::LogicGrid() const {
  return _map->LogicGrid();
}

AbstractAI& StoryNpc::AI() {
  if (_npcAI) return *_npcAI;

  const Action onMoving{this, &StoryNpc::onMovingNotify};
  // Chosen once, by the model at the first call; a later change of model keeps this AI.
  if (Info()->Is3DModel()) {
    _npcAI = MakeRef<Human3DAI>(*Info(), *_map, onMoving);
  } else {
    _npcAI = MakeRef<HumanAI>(*Info(), *_map, onMoving);
  }
  return *_npcAI;
}

void StoryNpc::onMovingNotify() {
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_STORY_NPC_MOVE);
}

}  // namespace Tessel
