#pragma once

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"

namespace Tessel {

class MapItemBase;
class MapItemResource;
class MSpriteInfo;
class Scene;

// The state of the loaded scene.
// TODO(world)
class SceneInfo : public Object {
 public:
  int SceneId() const { return 0; }
  Ref<Scene> SceneData() const { return nullptr; }
  bool IsMainScene() const { return false; }
  int GetBuildingCntBySourceID(int sourceBuildingID) const { return 0; }
  Ref<MapItemResource> AddMapResource(const Ref<MSpriteInfo>& msInfo, const std::string& tag, bool init,
                                      bool saveInit) {
    return nullptr;
  }
  Ref<MapItemBase> FindItemById(int id, MSpriteType type) const { return nullptr; }
  Ref<MapItemBase> FindItemByUniqueID(int spriteId, MSpriteType type) const { return nullptr; }
};

}  // namespace Tessel
