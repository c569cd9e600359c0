/*
 * Renders shadow casters from a light's side into a depth texture and publishes it with the
 * matrices that look it up. A derived pass builds its camera in OnCreate(); its late update runs
 * Aim(), and only when that succeeds Render() and Publish(). Apart from the texel size, both
 * passes write the same globals, so shaders see the values of whichever published last.
 */
#include "game/effects/passes/DepthPasses.h"

#include "engine/render/PropertyBlock.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "game/framework/log/Debug.h"

namespace Tessel {
namespace {

const ComponentType<SnapShadowDepth> kSnapType("SnapShadowDepth");
const ComponentType<DepthTextureCatcher> kCatcherType("DepthTextureCatcher");

constexpr int kFramesBetweenPictures = 10;

// From clip space, -1 to 1, to texture space, 0 to 1.
const Mat4 kBiasMatrix{{0.5f, 0, 0, 0}, {0, 0.5f, 0, 0}, {0, 0, 0.5f, 0}, {0.5f, 0.5f, 0.5f, 1}};

}  // namespace

void DepthPass::Describe(Fields& fields) {
  fields.Add("casterLayer", casterLayer);
  fields.Add("Near", Near);
  fields.Add("Far", Far);
  fields.Add("Size", Size);
  fields.Add("TextureSize", TextureSize);
  fields.Add("Bias", Bias);
  fields.Add("Strength", Strength);
}

void DepthPass::BuildCamera(Ref<Shader> depthShader) {
  const int side = std::max(TextureSize, 1);
  const Ref<RenderTexture> depthTexture = RenderTexture::Create(side, side, /*withDepth=*/true);
  // Blending neighbouring texels would give depths that belong to no surface.
  depthTexture->SetFilter(TextureFilter::Point);

  depthCamera = Node::Create("depthCamera", &GetNode())->AddComponent<Camera>();
  // Disabled so that it draws only when a pass calls Render().
  depthCamera->SetEnabled(false);
  depthCamera->SetBackgroundColor(Color::White());
  depthCamera->SetTargetTexture(depthTexture);
  depthCamera->SetReplacementShader(std::move(depthShader));
}

bool DepthPass::Aim() const {
  if (!depthCamera || Size <= 0 || Far <= depthCamera->NearPlane()) return false;

  // Written anew for each picture, so a field changed at run time takes effect with the next one.
  depthCamera->SetCullingMask(casterLayer);
  depthCamera->SetOrthographicSize(Size);
  depthCamera->SetFarPlane(Far);
  return true;
}

// Call only after Aim() has returned true: the camera is used here without a test.
void DepthPass::Publish(PropertyId texelProperty) const {
  const Mat4 view = depthCamera->ViewMatrix();
  PropertyBlock& globals = Shader::Globals();
  // Read from right to left: world to view, view to clip, clip to texture. A clip x of -1 lands on
  // 0, and 1 stays 1.
  globals.SetMatrix("_depthVPBias", kBiasMatrix * depthCamera->ProjectionMatrix() * view);
  globals.SetMatrix("_depthV", view);
  globals.SetTexture("_ShadowDepthMap", depthCamera->TargetTexture());
  globals.SetFloat("_bias", Bias);
  globals.SetFloat("_strength", 1 - Strength);
  globals.SetFloat(texelProperty, 1 / depthCamera->TargetTexture()->Size().x);
  globals.SetFloat("_farplaneScale", 1 / Far);
}

void DepthPass::OnDestroy() {
  if (depthCamera) depthCamera->GetNode().Destroy();
}

SnapShadowDepth::SnapShadowDepth() {
  Near = -5;
  Far = 100;
  Size = 9;
  Bias = 0.0016f;
  Strength = 0.375f;
}

void SnapShadowDepth::Describe(Fields& fields) {
  DepthPass::Describe(fields);
  fields.Add("SunActive", SunActive);
}

void SnapShadowDepth::OnCreate() {
  const Ref<Shader> shader = Shader::Find("Ember/Shadow/RenderDepthTexture");
  if (!shader) return Debug::Log("the shader for rendering Soft shadow is missing");

  BuildCamera(shader);
}

void SnapShadowDepth::OnLateUpdate() {
  // The delay starts at 0, so the first update takes a picture. Afterwards it counts from 10: nine
  // updates return here and the tenth goes on. If Aim() then refuses, the next try is ten updates
  // later.
  if (!depthCamera || --_snapDelay > 0) return;

  _snapDelay = kFramesBetweenPictures;
  Shader::Globals().SetFloat("_sunPower", SunActive ? 1 : 0);
  if (!Aim()) return;

  // Its settings are out before its picture is taken.
  Publish("_shadowScale");
  depthCamera->Render();
}

void DepthTextureCatcher::Describe(Fields& fields) {
  DepthPass::Describe(fields);
  fields.Add("shader", shader);
}

void DepthTextureCatcher::OnLateUpdate() {
  if (!Aim()) return;

  depthCamera->Render();
  Publish("_texmapScale");
}

void DepthTextureCatcher::OnCreate() {
  BuildCamera(Shader::Find(shader));
  // Turned by the node but measured from the world's origin: a Near of 5 without rotation gives
  // (0, 0, 5), wherever the node stands.
  depthCamera->GetNode().SetPosition(GetNode().Rotation() * Vec3(0, 0, Near));
}

}  // namespace Tessel
