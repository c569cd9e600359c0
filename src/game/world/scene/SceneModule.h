#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class SceneInfo;

// The current scene and the player's progress in every scene.
// TODO(world)
class SceneModule : public BaseGameModule {
 public:
  SceneModule() { _moduleId = GameModule::Scene; }

  void InitStaticData() {}
  Ref<SceneInfo> CurSceneInfo() const { return nullptr; }
  int LastOpenSceneID() const { return 0; }
};

}  // namespace Tessel
