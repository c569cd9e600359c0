/*
 * Writes the frame sheet's layout, the speed and a start time into the property block of the
 * sprite renderer on its node. This happens once per Play, and the shader works from those values
 * afterwards, so a changed field shows only after another Play.
 */
#include "game/effects/controllers/AnimationCtrl.h"

#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<AnimationCtrl> kType("AnimationCtrl");

}  // namespace

AnimationCtrl::AnimationCtrl()
    : _parameters{{"rowCount", 0.0f, "_RowCount"},
                  {"colCount", 0.0f, "_ColCount"},
                  {"clipCount", 0.0f, "_ClipCount"},
                  {"stopCount", 0.0f, "_SilentClip"},
                  {"_stopFrameIndex", 0},
                  {"_stopFrameCount", 0},
                  {"_EnvColorFactor", 0},
                  {"_Illumin", 1}} {}

void AnimationCtrl::Describe(Fields& fields) {
  _parameters.Describe(fields);
  fields.Add("speed", speed);
  fields.Add("_startAtIndex", _startAtIndex);
}

void AnimationCtrl::Play() {
  SpriteRenderer* renderer = GetNode().FindComponent<SpriteRenderer>();
  if (!renderer) return;

  const auto framesPerSecond = static_cast<float>(speed);
  // Speed 10 and _startAtIndex 5 give 0.5, which puts _TimeOffset half a second before now. Speed
  // 0 would divide by zero, so it gets no head start.
  const float headStart = speed == 0 ? 0 : static_cast<float>(_startAtIndex) / framesPerSecond;

  PropertyBlock block = renderer->GetPropertyBlock();
  _parameters.WriteTo(block);
  block.SetFloat("_Speed", framesPerSecond);
  block.SetFloat("_TimeOffset", Shader::Time().y - headStart);
  renderer->SetPropertyBlock(block);
}

}  // namespace Tessel
