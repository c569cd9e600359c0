/*
 * Lets the main camera draw into a temporary texture, then blits that through a material that
 * applies the darkness and the light. While active, one callback before each camera's rendering
 * redirects it and one after takes the texture away again, updates the light's place and draws.
 * Both do nothing for other cameras or without a material.
 */
#include "game/map/view/SceneLightMask.h"

#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"

namespace Tessel {

void SceneLightMask::SetActive(bool isActive) {
  // Returning on an unchanged value keeps the callbacks from being added a second time.
  if (std::exchange(_isActive, isActive) == isActive) return;

  if (isActive) {
    Rendering::BeforeCamera().Add({this, &SceneLightMask::OnPreRender});
    Rendering::AfterCamera().Add({this, &SceneLightMask::OnPostRender});
    return;
  }
  _lightFollowTarget = nullptr;
  Rendering::BeforeCamera().Remove({this, &SceneLightMask::OnPreRender});
  Rendering::AfterCamera().Remove({this, &SceneLightMask::OnPostRender});
  ReleaseTexture();
}

void SceneLightMask::SetCenter(Vec2 center) {
  _lightMapPos = Vec3(center, 0);
  _lightPosInited = false;
}

void SceneLightMask::Follow(Node* target) {
  _lightFollowTarget = target;
  _lightPosInited = false;
}

void SceneLightMask::OnPreRender(Camera& camera) {
  if (Camera::Main() != &camera || !material) return;

  // A texture taken for another screen size goes back first, so the next line takes one that fits.
  if (_gameTexture && _gameTexture->Size() != Screen::Size()) ReleaseTexture();
  if (!_gameTexture) _gameTexture = RenderTexture::TakeTemporary(Screen::Width(), Screen::Height(), /*withDepth=*/true);
  camera.SetTargetTexture(_gameTexture);
}

void SceneLightMask::OnPostRender(Camera& camera, Painter&) {
  if (Camera::Main() != &camera || !material || !_gameTexture) return;

  camera.SetTargetTexture(nullptr);
  UpdateScreenCenter(camera);

  PropertyBlock& globals = Shader::Globals();
  globals.SetColor("_darkColor", color);
  globals.SetFloat("_darkness", darkness);
  globals.SetFloat("_lightRadius", radius);
  globals.SetFloat("_lightGradient", gradient);
  globals.SetVector("_lightPos", _lightPos);
  Rendering::Blit(*_gameTexture, nullptr, material.Get());
}

void SceneLightMask::UpdateScreenCenter(const Camera& camera) {
  // `SetCenter` and `Follow` clear the flag, which forces one new projection. After
  // `Follow(nullptr)` the last followed position is projected once more and then stays.
  if (_lightPosInited && !_lightFollowTarget) return;

  if (_lightFollowTarget) _lightMapPos = _lightFollowTarget->Position();
  _lightPos = Vec4(Vec2(camera.WorldToScreenPoint(_lightMapPos)), 0, 0);
  _lightPosInited = true;
}

void SceneLightMask::ReleaseTexture() {
  // The camera has to let go of the texture before it is returned, or it would go on drawing into
  // one that others may take.
  if (const auto camera = Camera::Main()) camera->SetTargetTexture(nullptr);
  if (_gameTexture) RenderTexture::ReturnTemporary(std::exchange(_gameTexture, nullptr));
}

}  // namespace Tessel
