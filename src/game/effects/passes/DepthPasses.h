#pragma once

#include "engine/render/Camera.h"
#include "engine/render/PropertyId.h"
#include "engine/render/Shader.h"
#include "game/Prelude.h"

namespace Tessel {

// Draws the depth of the shadow casters as a light sees them along its node's +z, and publishes the picture as the
// global "_ShadowDepthMap", with what a shader needs to look a point up in it.
class DepthPass : public Component {
 public:
  void Describe(Fields& fields) override;

  int casterLayer = 0;  // A mask.
  float Near = 0;
  float Far = 0;
  float Size = 0;  // Half the height that is seen.
  int TextureSize = 512;
  float Bias = 0;
  float Strength = 0;

 protected:
  void BuildCamera(Ref<Shader> depthShader);
  // Points the camera for the next picture. False when it cannot take one.
  bool Aim() const;
  // `texelProperty` is given the size of one texel.
  void Publish(PropertyId texelProperty) const;
  void OnDestroy() override;

  Handle<Camera> depthCamera;
};

// Takes a picture every tenth frame.
class SnapShadowDepth : public DepthPass {
 public:
  SnapShadowDepth();

  void Describe(Fields& fields) override;

  bool SunActive = true;

 private:
  void OnCreate() override;
  void OnLateUpdate() override;

  int _snapDelay = 0;
};

// Takes one every frame, from `Near` ahead of the world's origin, through a shader of the template's choice.
class DepthTextureCatcher : public DepthPass {
 public:
  void Describe(Fields& fields) override;

  std::string shader;  // Its name.

 private:
  void OnCreate() override;
  void OnLateUpdate() override;
};

}  // namespace Tessel
