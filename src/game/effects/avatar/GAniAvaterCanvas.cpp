/*
 * Draws a list of renderers with a private camera into a texture and shows that texture on a quad.
 * The init method builds quad and camera once, then applies size, view, renderers and shadow; a
 * repeated call keeps the first two. After that, OnUpdate renders while the quad is visible.
 * Camera, material and draw list all refer to the texture, so BuildTexture renews it for the three
 * together.
 */
#include "game/effects/avatar/GAniAvaterCanvas.h"

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/effects/lighting/NightComp.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {
namespace {

constexpr const char* kShader = "Ember/AvatarDrawing";
constexpr float CAMERA_ZOFFSET = -10;
constexpr float kFarPlane = 100;

}  // namespace

void GAniAvaterCanvas::init(std::vector<Handle<Renderer>> targetRenderers, int rwidth, int rheight, float fov,
                            const AvatarView& view, Node& target, const AvatarShadow& shadow) {
  // Set first, because SetViewPosition does nothing without a target.
  _cameraTarget = &target;
  if (!_avatarMRenderer) BuildQuad();
  if (!_avatarCam) BuildCamera();

  SetFov(fov);
  // This only notes the size. BuildTexture takes it at once, so it must come directly after.
  SetTextureSize(rwidth, rheight);
  BuildTexture();
  SetViewPosition(view);
  setTargetRenderer(std::move(targetRenderers));
  SetShadowPropertys(shadow);
}

void GAniAvaterCanvas::BuildQuad() {
  // Without the shader there is no material, and OnModifyPropertys then leaves the quad as it is.
  if (const Ref<Shader> shader = MapHelper::GetShadersByKey(kShader)) _avatarMat = Material::Create(shader);

  _avatarMRenderer = GetNode().GetOrAddComponent<MeshRenderer>();
  _avatarMRenderer->SetMesh(&Mesh::UnitQuad());
  _avatarMRenderer->SetSharedMaterial(_avatarMat);
  // The quad stays hidden until DoRender is about to draw the first picture for it.
  _avatarMRenderer->SetEnabled(false);
}

void GAniAvaterCanvas::BuildCamera() {
  // The camera hangs beside the quad, not below it, so scaling the quad leaves the camera's
  // offsets alone.
  const Handle<Node> node = Node::Create("AvatarCamera" + ToText(_avatarId), GetNode().Parent().Get());
  node->SetLocalPosition({0, 0, CAMERA_ZOFFSET});

  _avatarCam = node->AddComponent<Camera>();
  // Switched off so that it draws only when DoRender asks.
  _avatarCam->SetEnabled(false);
  _avatarCam->SetClearsColor(false);
  _avatarCam->SetAspect(1);
  // An empty mask selects no layer, so the renderers come from the draw list alone.
  _avatarCam->SetCullingMask(0);
  _avatarCam->SetFarPlane(kFarPlane);
}

// Uses up the pending size, so one must have been set. A side is at least 1: a request for 0 by
// 256 gives 1 by 256.
void GAniAvaterCanvas::BuildTexture() {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): both callers have a new size.
  const glm::ivec2 size = glm::max(*std::exchange(_newRenderSize, std::nullopt), 1);
  _avatarRenderTexture = RenderTexture::Create(size.x, size.y, /*withDepth=*/true);
  _avatarRenderTexture->SetName("AvatarRenderTexture" + ToText(_avatarId));
  _avatarCam->SetTargetTexture(_avatarRenderTexture);
  if (_avatarMat) _avatarMat->SetMainTexture(_avatarRenderTexture);
  // The draw list names its target, so a new texture needs a new list.
  BuildDrawList();
}

void GAniAvaterCanvas::BuildDrawList() {
  if (_avatarCam) _avatarCam->SetDrawList(DrawList{.target = _avatarRenderTexture, .renderers = _targetRenderers});
}

void GAniAvaterCanvas::SetFov(float fov) {
  _fov = fov;
  if (_avatarCam) _avatarCam->SetOrthographicSize(fov);
}

void GAniAvaterCanvas::SetViewPosition(const AvatarView& view) {
  if (!_avatarCam || !_cameraTarget) return;

  const float upward = view.upward * kDegToRad;
  const float around = view.rotate * kDegToRad;
  // The share of the distance left in the horizontal plane. Distance 10, upward 30 and rotate 0
  // give a reach of 8.66 and the position (8.66, 5, 0); rotate 90 moves it to (0, 5, 8.66).
  const float reach = view.distance * std::cos(upward);
  Node& camera = _avatarCam->GetNode();
  camera.SetLocalPosition({reach * std::cos(around), view.distance * std::sin(upward), reach * std::sin(around)});
  // The target's position is read at this moment, so a model that moves is not followed until the
  // next call.
  camera.LookAt(_cameraTarget->Position() - Vec3(0, view.yOffset, 0));
}

void GAniAvaterCanvas::setTargetRenderer(std::vector<Handle<Renderer>> targetRenders) {
  _targetRenderers = std::move(targetRenders);
  BuildDrawList();
}

void GAniAvaterCanvas::SetShadowPropertys(const AvatarShadow& shadow) {
  _shadow = shadow;
  OnModifyPropertys();
}

void GAniAvaterCanvas::OnModifyPropertys() {
  if (!_avatarMRenderer || !_avatarMat) return;

  // The block is filled from empty on each call, even if only the colour has changed. Clearing has
  // to come first, or it would wipe the values set below.
  _block.Clear();
  NightComp::KeepColorFactor(*_avatarMRenderer, _block);
  _block.SetFloat("_ShadowPosv", _shadow.posV);
  _block.SetFloat("_ShadowSizeX", _shadow.sizeX);
  _block.SetFloat("_ShadowSizeY", _shadow.sizeY);
  _block.SetFloat("_ShadowTransparent", _shadow.transparent);
  _block.SetColor("_RenderColor", TweenColor());
  _avatarMRenderer->SetPropertyBlock(_block);
}

// The first call only waits, so that the model is not seen before its animator has posed it.
void GAniAvaterCanvas::DoRender() {
  // The exchange returns the old flag, which is false only on the first call, and sets it for the
  // later ones.
  if (!std::exchange(_isReady, true) || !_avatarCam) return;

  _avatarMRenderer->SetEnabled(true);
  _avatarCam->Render();
  // A size asked for since the last picture is taken after it, for the next one.
  if (_newRenderSize) BuildTexture();
}

void GAniAvaterCanvas::OnUpdate() {
  if (_isVisible) DoRender();
}

void GAniAvaterCanvas::OnDestroy() {
  // The camera's node is not a child of this one, so it has to be destroyed by hand.
  if (_avatarCam) _avatarCam->GetNode().Destroy();
  _avatarRenderTexture = nullptr;
  _avatarMat = nullptr;
  _targetRenderers.clear();
}

}  // namespace Tessel
