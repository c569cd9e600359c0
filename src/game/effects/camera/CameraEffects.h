#pragma once

#include "game/effects/camera/CameraEffectBase.h"

namespace Tessel {

// Lets the bright parts of the picture glow.
class CameraBloom : public CameraEffectBase {
 public:
  enum class FxQuality { Low, High };

  void OnTimeOpProcess(float process) override { mRealIntensity = Intensity * process; }
  void Describe(Fields& fields) override;

  // Takes effect at the start, and through a timed operation.
  float Intensity = 0.4f;
  Color ColorMix = Color::FromBytes(255, 221, 11);
  float ColorMixBlend = -0.2f;
  FxQuality BQuality = FxQuality::Low;

 private:
  void SetShaderPath() override { ShaderPath = "Hidden/Durnvale/Fx/Bloom"; }
  void OnStart() override;
  void Apply(RenderTexture& source, RenderTexture* target, Material& material) override;

  float mRealIntensity = Intensity;
};

class CameraBlur : public CameraEffectBase {
 public:
  enum class BlurType { StandardGauss, SgxGauss };

  void OnTimeOpProcess(float process) override { mRealBlurSize = blurSize * process; }
  void Describe(Fields& fields) override;

  int downSample = 2;  // How often the picture is halved first.
  Color ColorMix;
  float ColorMixIntensity = 0;
  float blurSize = 3;
  int blurIterations = 2;
  BlurType blurType = BlurType::StandardGauss;

 private:
  void SetShaderPath() override { ShaderPath = "Hidden/Durnvale/Fx/Blur"; }
  void OnStart() override;
  void Apply(RenderTexture& source, RenderTexture* target, Material& material) override;

  float mRealBlurSize = blurSize;
};

class CameraGray : public CameraEffectBase {
 public:
  void OnTimeOpProcess(float process) override { perc_gray = process; }
  void Describe(Fields& fields) override;

  float perc_gray = 1;

 private:
  void SetShaderPath() override { ShaderPath = "Hidden/Durnvale/Fx/Gray"; }
  // Keeps what was registered, and always turns the bloom off.
  void InitRegistRejectEffectType() override { RegistRejectEffectType(CameraEffectTypes::CET_BLOOM); }
  void Apply(RenderTexture& source, RenderTexture* target, Material& material) override;
};

}  // namespace Tessel
