#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class SceneInfo;

// The current scene and the player's progress in every scene.
// TODO(world)
class SceneModule : public BaseGameModule {
 public:
  SceneModule() { _moduleId = GameModule::Scene; }

  void InitStaticData() {}
  void DispatchPointOutStart(PointType type, int delay) {}
  Ref<SceneInfo> CurSceneInfo() const { return nullptr; }
  int LastOpenSceneID() const { return 0; }
};

}  // namespace Tessel
