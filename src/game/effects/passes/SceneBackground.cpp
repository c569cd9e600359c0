/*
 * Draws a still image behind the main camera's scene and shows the result on a UI image.
 * OnCreate() takes the image from the node's own mesh material and, if there is one, three
 * textures; SetTargetRender() points the camera at _gameTexture and adds hooks around its drawing.
 * The first hook lays the background down, the second runs the finished picture through a
 * material.
 */
#include "game/effects/passes/SceneBackground.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/ui/RawImage.h"

namespace Tessel {
namespace {

const ComponentType<SceneBackground> kType("SceneBackground");

constexpr int kSide = 1440;

}  // namespace

void SceneBackground::OnCreate() {
  _copyMaterial = Material::Create(Shader::Find("Ember/Shadow/Background"));

  const MeshRenderer* renderer = GetNode().FindComponent<MeshRenderer>();
  const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
  const Ref<Texture> image = material ? material->MainTexture() : nullptr;
  // The three textures are taken together or not at all, so testing one of them answers for the
  // others.
  if (!image) return;

  _gameTexture = RenderTexture::TakeTemporary(kSide, kSide, /*withDepth=*/true);
  _postTexture = RenderTexture::TakeTemporary(kSide, kSide);
  _bkgTexture = RenderTexture::TakeTemporary(kSide, kSide);
  Rendering::Blit(*image, _bkgTexture.Get());
}

void SceneBackground::OnStart() {
  if (_bkgTexture) Shader::Globals().SetTexture("_reflectionMap", _bkgTexture);
}

void SceneBackground::SetTargetRender(RawImage* target) {
  const Handle<Camera> camera = Camera::Main();
  if (!target || !camera) return;

  camera->SetTargetTexture(_gameTexture);
  target->SetTexture(_gameTexture);
  if (MeshRenderer* renderer = GetNode().FindComponent<MeshRenderer>()) renderer->SetEnabled(false);

  _boundCamera = camera;
  // The material doubles as the sign that the hooks are in place, so a repeated call only rebinds
  // the camera and the UI image.
  if (!_gameTexture || _renderGameMaterial) return;

  _renderGameMaterial = Material::Create(Shader::Find("Ember/PostEffect/AssembleView"));
  _renderGameMaterial->SetTexture("_sceneBackground", _bkgTexture);
  Rendering::BeforeCamera().Add({this, &SceneBackground::BeforeCamera});
  Rendering::AfterCamera().Add({this, &SceneBackground::AfterCamera});
}

void SceneBackground::CopyScreenshot(RenderTexture* targetTexture) const {
  if (_gameTexture && targetTexture) Rendering::Blit(*_gameTexture, targetTexture, _copyMaterial.Get());
}

void SceneBackground::BeforeCamera(Camera& camera) {
  if (&camera == _boundCamera.Get()) Rendering::Blit(*_bkgTexture, camera.TargetTexture().Get());
}

void SceneBackground::AfterCamera(Camera& camera, Painter&) {
  const Ref<RenderTexture> picture = camera.TargetTexture();
  if (&camera != _boundCamera.Get() || !picture) return;

  // Goes by way of _postTexture because a texture should not be read and written in the same copy.
  Rendering::Blit(*picture, _postTexture.Get(), _renderGameMaterial.Get());
  Rendering::Blit(*_postTexture, picture.Get());
}

void SceneBackground::OnDestroy() {
  // The camera lets go of the texture before it is returned, since a temporary texture may be
  // handed out again.
  if (_boundCamera) _boundCamera->SetTargetTexture(nullptr);
  Rendering::BeforeCamera().Remove({this, &SceneBackground::BeforeCamera});
  Rendering::AfterCamera().Remove({this, &SceneBackground::AfterCamera});
  for (Ref<RenderTexture>* texture : {&_gameTexture, &_postTexture, &_bkgTexture}) {
    if (*texture) RenderTexture::ReturnTemporary(std::exchange(*texture, nullptr));
  }
}

}  // namespace Tessel
