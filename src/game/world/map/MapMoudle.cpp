/*
 * Registers the map module, finds it for callers, and lets go of its scene, sprites and lights on
 * disposal.
 */
#include "game/world/map/MapMoudle.h"

#include "game/effects/lighting/SceneLightData.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/staticdata/rows/Scene.h"

namespace Tessel {
namespace {

const ModuleRegistration<MapMoudle> kRegistration(GameModule::Map);

}  // namespace

MapMoudle& MapMoudle::Get() {
  return *FindModule<MapMoudle>(GameModule::Map);
}

void MapMoudle::Dispose() {
  _currScene = nullptr;
  _scanSprite = nullptr;
  _edittingSprite = nullptr;
  HideByObjectsDic.clear();
  lightCache.clear();
  SceneLightData::RegCallBack(nullptr, nullptr);
}

int MapMoudle::CurrSceneId() const {
  // 0 stands for no scene, as after a failed load or Dispose.
  return _currScene ? _currScene->getId() : 0;
}

}  // namespace Tessel
