#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// The display settings of a 3D scene.
struct SceneOptions {
  void Clear() { *this = {}; }
  void CopyFrom(const SceneOptions* other) { *this = other ? *other : SceneOptions(); }

  std::string SceneName;
  int SceneId = 0;
  float GroundAltitude = 0;
  int LightmapCount = 0;
  int LightmapMode = 0;
  int SkyBoxIndex = 0;
  float MapOffsetX = 0;
  float MapOffsetY = 0;
  float MapWidth = 0;
  float MapHeight = 0;
};

// Carries them on the scene's root node.
class SceneRoot : public Component {
 public:
  SceneOptions& Options() { return _options; }

  void Describe(Fields& fields) override;

 private:
  SceneOptions _options;
};

}  // namespace Tessel
