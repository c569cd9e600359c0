#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
class Material;
class Painter;
class RenderTexture;
}  // namespace engine

namespace Tessel {

// Darkens the main camera's picture except for a circle of light, as story scenes ask for.
class SceneLightMask : public Object {
 public:
  bool IsActive() const { return _isActive; }
  // Switching it off also ends any following.
  void SetActive(bool isActive);

  // World units. Its place on screen is taken once, unless the light follows a target.
  void SetCenter(Vec2 center);
  void Follow(Node* target);

  Ref<Material> material;
  float radius = 100;  // Screen pixels, as is the width of the soft edge.
  float gradient = 40;
  float darkness = 0.7f;
  Color color = Color::Black();

 private:
  void OnPreRender(Camera& camera);
  void OnPostRender(Camera& camera, Painter& painter);
  void UpdateScreenCenter(const Camera& camera);
  void ReleaseTexture();

  bool _isActive = false;
  Ref<RenderTexture> _gameTexture;
  Vec3 _lightMapPos;
  Vec4 _lightPos;
  bool _lightPosInited = false;
  Handle<Node> _lightFollowTarget;
};

}  // namespace Tessel
