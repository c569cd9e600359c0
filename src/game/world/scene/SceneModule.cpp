#include "game/world/scene/SceneModule.h"

#include "game/framework/core/ModuleRegistration.h"

namespace Tessel {
namespace {

const ModuleRegistration<SceneModule> kRegistration(GameModule::Scene);

}  // namespace

SceneModule::SceneModule() {
  _moduleId = GameModule::Scene;
  _needFrameUpdate = true;
}

void SceneModule::InitData() {
  _active = true;
}

void SceneModule::InitStaticData() {}

void SceneModule::DoFrameUpdate(int currentTime, int delta) {}

void SceneModule::Dispose() {}

}  // namespace Tessel
