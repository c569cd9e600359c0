/*
 * Draws bloom, blur and gray, each by loading shader parameters and copying the picture through
 * numbered passes. Bloom and blur work on smaller temporary targets, held by Scratch for the
 * length of one Apply, and write to the real target last. For these two a timed operation scales a
 * separate strength, so the configured field keeps its full value.
 */
#include "game/effects/camera/CameraEffects.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<CameraBloom> kBloomType("CameraBloom");
const ComponentType<CameraBlur> kBlurType("CameraBlur");
const ComponentType<CameraGray> kGrayType("CameraGray");

// The passes of the two shaders.
struct BloomPass {
  // The numbers are positions in the shader, so they must change together with its order of
  // passes.
  static constexpr int kAdd = 0, kFindBright = 1, kBlurDown = 2, kBlurAcross = 3, kAddSoftly = 4;
};
struct BlurPass {
  static constexpr int kShrink = 0, kDown = 1, kAcross = 2, kCheaplyDown = 3, kCheaplyAcross = 4, kTint = 5;
};

constexpr int kBloomHalvings = 2;
constexpr int kMostHalvings = 8;
constexpr float kColorMixScale = 0.25f;

// A smaller copy's worth of the engine's pool of targets, which keeps it from frame to frame.
class Scratch {
 public:
  // A halving is a shift by one bit: 1920 by 1080 with 2 halvings gives 480 by 270. A side of 3
  // would shift to 0 and is raised to 1.
  Scratch(const Texture& source, int halvings)
      : _texture(RenderTexture::TakeTemporary(std::max(source.Width() >> halvings, 1),
                                              std::max(source.Height() >> halvings, 1))) {}
  // A copy would return the same texture to the pool twice.
  Scratch(const Scratch&) = delete;
  ~Scratch() { RenderTexture::ReturnTemporary(_texture); }

  RenderTexture& operator*() const { return *_texture; }
  RenderTexture* Get() const { return _texture.Get(); }

 private:
  Ref<RenderTexture> _texture;
};

}  // namespace

void CameraBloom::Describe(Fields& fields) {
  fields.Add("Intensity", Intensity);
  fields.Add("ColorMix", ColorMix);
  fields.Add("ColorMixBlend", ColorMixBlend);
}

void CameraBloom::OnStart() {
  CameraEffectBase::OnStart();
  // The member's initializer saw only the default Intensity; this picks up a value set since.
  mRealIntensity = Intensity;
  // Start resets the quality, so High counts only when it is set afterwards.
  BQuality = FxQuality::Low;
}

void CameraBloom::Apply(RenderTexture& source, RenderTexture* target, Material& material) {
  material.SetColor("_ColorMix", ColorMix);
  // The last component falls as the strength rises: 0.4 gives 0.6. A ColorMixBlend of -0.2 gives
  // -0.05 in the first.
  material.SetVector("_Parameter", {ColorMixBlend * kColorMixScale, 0, 0, 1 - mRealIntensity});

  const Scratch glow(source, kBloomHalvings);
  const Scratch halfway(source, kBloomHalvings);
  Rendering::Blit(source, glow.Get(), &material, BloomPass::kFindBright);
  // The blur goes from glow to halfway and back, as a pass should not read the target it writes.
  // The result ends in glow, which is bound below.
  Rendering::Blit(*glow, halfway.Get(), &material, BloomPass::kBlurDown);
  Rendering::Blit(*halfway, glow.Get(), &material, BloomPass::kBlurAcross);

  material.SetTexture("_Bloom", glow.Get());
  Rendering::Blit(source, target, &material, BQuality == FxQuality::High ? BloomPass::kAddSoftly : BloomPass::kAdd);
}

void CameraBlur::Describe(Fields& fields) {
  fields.Add("downSample", downSample);
  fields.Add("ColorMix", ColorMix);
  fields.Add("ColorMixIntensity", ColorMixIntensity);
  fields.Add("blurSize", blurSize);
  fields.Add("blurIterations", blurIterations);
  fields.AddEnum("blurType", blurType, {"StandardGauss", "SgxGauss"});
}

void CameraBlur::OnStart() {
  CameraEffectBase::OnStart();
  mRealBlurSize = blurSize;
}

void CameraBlur::Apply(RenderTexture& source, RenderTexture* target, Material& material) {
  // With no strength left, as when a timed operation reports 0, the picture is copied and no
  // temporary target is taken.
  if (mRealBlurSize <= 0) return Rendering::Blit(source, target);

  // The limits keep the shifts valid: -1 counts as 0, and 20 as 8.
  const int halvings = Clamp(downSample, 0, kMostHalvings);
  const auto setRound = [&](int round) {
    // The reach shrinks with the picture, since a pixel of the copy covers more of the source.
    // Size 3 with 2 halvings gives 0.75 in round 0 and 1.75 in round 1.
    const float reach = mRealBlurSize / static_cast<float>(1 << halvings) + static_cast<float>(round);
    material.SetVector("_Parameter", {reach, -reach, 0, ColorMixIntensity});
  };
  material.SetColor("_ColorMix", ColorMix);
  // The shrinking pass runs before the loop and gets the values of round 0.
  setRound(0);

  const Scratch picture(source, halvings);
  const Scratch halfway(source, halvings);
  const bool isCheap = blurType == BlurType::SgxGauss;
  Rendering::Blit(source, picture.Get(), &material, BlurPass::kShrink);
  // A round ends with its result back in picture, so the tint below can read it after any number
  // of rounds. With none, it tints the shrunken copy.
  for (int round = 0; round < blurIterations; ++round) {
    setRound(round);
    Rendering::Blit(*picture, halfway.Get(), &material, isCheap ? BlurPass::kCheaplyDown : BlurPass::kDown);
    Rendering::Blit(*halfway, picture.Get(), &material, isCheap ? BlurPass::kCheaplyAcross : BlurPass::kAcross);
  }
  Rendering::Blit(*picture, target, &material, BlurPass::kTint);
}

void CameraGray::Describe(Fields& fields) {
  fields.Add("perc_gray", perc_gray);
}

void CameraGray::Apply(RenderTexture& source, RenderTexture* target, Material& material) {
  // The value fills all four components. Here a timed operation overwrites the field itself, so
  // the former setting is not kept.
  material.SetVector("_Parameter", Vec4(perc_gray));
  Rendering::Blit(source, target, &material);
}

}  // namespace Tessel
