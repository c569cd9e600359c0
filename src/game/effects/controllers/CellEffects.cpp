/*
 * Feeds cell shaders their settings, a transparency and a time offset, and fades that transparency
 * over several frames. The constructors differ mainly in their default parameters; the base class
 * adds the ones they share. Whatever changes, whether a fade step, a colour or a new offset,
 * reaches the renderer only through Play, which writes the parameters and then calls WriteState.
 * OnCreate keeps the transparency set at that time as the original value, to which FadeShow and
 * Revert return.
 */
#include "game/effects/controllers/CellEffects.h"

#include "engine/base/Clock.h"
#include "engine/render/Shader.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<EffectCrtl> kRisingType("EffectCrtl");
const ComponentType<ParicleCrtl> kParticleType("ParicleCrtl");
const ComponentType<EncicleEffectCrtl> kCirclingType("EncicleEffectCrtl");
const ComponentType<EmittingCtrl> kEmittingType("EmittingCtrl");

constexpr float kFadeRate = 2;  // Share of the remaining distance, a second.
constexpr float kCloseEnough = 0.001f;
constexpr std::string_view kFadeEvent = "Fade ";  // Followed by the target.

}  // namespace

// Others::Dropped makes each Play start from an empty block, so values that other code put on the
// renderer are lost. The shared parameters are appended after the subclass's own; a subclass
// should not list one of them again, as both entries would be written and the later would win.
CellEffectCtrl::CellEffectCtrl(std::initializer_list<ShaderParameters::Parameter> own)
    : ShaderCtrl(Others::Dropped, own) {
  _parameters.Append({{"m_FadeOutColor", Color{0.43f, 0.12f, 0.02f, 1}},
                      {"m_CellScale", 0.08},
                      {"m_CellScaleRand", 0},
                      {"m_SilentTime", 0},
                      {"m_RotateSpeed", 5},
                      {"_AniSpeed", 50},
                      {"_FrameRowCount", 1},
                      {"_FrameColCount", 1},
                      {"_FrameClipCount", 1}});
}

void CellEffectCtrl::Describe(Fields& fields) {
  ShaderCtrl::Describe(fields);
  fields.Add("m_Transparent", m_Transparent);
  fields.Add("m_TimeOffset", m_TimeOffset);
}

void CellEffectCtrl::OnStart() {
  // This replaces the offset the object held until now. Play has to follow, because the renderer
  // keeps the old value until the block is written again.
  m_TimeOffset = RandomTimeOffset();
  Play();
}

// These two are kept outside _parameters because the code itself changes them while the effect
// runs.
void CellEffectCtrl::WriteState(PropertyBlock& block) const {
  block.SetFloat("_Transparent", m_Transparent);
  block.SetFloat("_TimeOffset", m_TimeOffset);
}

void CellEffectCtrl::Fade(float tranValue) {
  _targetTranValue = tranValue;
  // On a node that is not active in the hierarchy no routine is started; the value jumps straight
  // to the target.
  if (GetNode().IsActiveInHierarchy()) {
    StartRoutine(_doFade());
  } else {
    m_Transparent = tranValue;
    Play();
  }
}

void CellEffectCtrl::FadeShow() {
  // The zero is written out at once, so the effect is shown at its starting value before the fade
  // moves it.
  m_Transparent = 0;
  Play();
  Fade(_oriTranValue);
}

void CellEffectCtrl::FadeHide() {
  // The fade starts from the original value, not the current one: an effect already faded to 0.3
  // goes back to its original value first.
  m_Transparent = _oriTranValue;
  Fade(0);
}

void CellEffectCtrl::restartPlay() {
  m_TimeOffset = Shader::Time().y;
}

void CellEffectCtrl::OnAnimationEvent(const std::string& name) {
  if (name == "FadeShow") FadeShow();
  if (name == "FadeHide") FadeHide();
  if (name == "Revert") Revert();
  if (name == "restartPlay") restartPlay();
  // "Fade 0.5" leaves "0.5" after the five characters of the prefix and fades to 0.5. The space in
  // the prefix keeps "FadeShow" and "FadeHide" from matching here as well.
  if (name.starts_with(kFadeEvent)) Fade(ParseFloat(name.substr(kFadeEvent.size())));
}

Task<> CellEffectCtrl::_doFade() {
  float distance = std::abs(_targetTranValue - m_Transparent);
  while (distance > kCloseEnough) {
    // The target is read anew in each frame, so a later Fade redirects a routine that is already
    // running. With a DeltaTime of 0.05 a step covers 2 * 0.05 = 0.1 of the gap: from 1 toward 0
    // the value goes to 0.9, then 0.81. It only approaches the target, hence the tolerance that
    // ends the loop.
    m_Transparent = Lerp(m_Transparent, _targetTranValue, kFadeRate * Clock::DeltaTime());
    distance = std::abs(_targetTranValue - m_Transparent);
    Play();
    co_await NextFrame();
  }
}

EffectCrtl::EffectCrtl()
    : CellEffectCtrl(
          {{"m_Color", Color::Black()}, {"_EnvColorFactor", 1},   {"m_Height", 1.2},       {"m_Width", 0.9},
           {"m_EmitSeparated", 0},      {"m_SpeedX", 0},          {"m_SpeedY", 0.385},     {"m_FadeIn", 0.142},
           {"m_FadeOut", 0.823},        {"m_VerticalFade", 0.63}, {"m_HorizontalFade", 0}, {"m_FadeInScale", 2.28},
           {"m_FadeOutScale", 1.97},    {"m_FadeInSparse", 1.21}, {"m_FadeOutSparse", 0},  {"m_Tightly", 0.31},
           {"m_Curving", 0.33},         {"m_WaveFactor", 0.22},   {"m_WavePower", 0.14},   {"m_FlutterPhase", 0.72},
           {"m_FlutterFreqence", 0.39}}) {}

EncicleEffectCrtl::EncicleEffectCrtl()
    : CellEffectCtrl({{"m_Color", Color::Black()},
                      {"_EnvColorFactor", 1},
                      {"m_Height", 1.2},
                      {"m_Width", 0.9},
                      {"m_EmitSeparated", 0},
                      {"m_SpeedX", 0},
                      {"m_SpeedY", 0.385},
                      {"_BreathingSpeed", 1},
                      {"_BreathingPower", 0},
                      {"m_FadeIn", 0.1},
                      {"m_FadeOut", 0.9},
                      {"m_FadeInScale", 1},
                      {"m_FadeOutScale", 1},
                      {"m_WavePower", 0.14},
                      {"m_WaveSpeed", 0.72}}) {}

void EncicleEffectCrtl::WriteState(PropertyBlock& block) const {
  // The base call must stay, or the transparency and the time offset would no longer reach the
  // shader.
  CellEffectCtrl::WriteState(block);
  block.SetColor("_RenderColor", TweenColor());
}

// The property of m_FadeInColor is named outright, since the usual rule would derive
// "_FadeInColor" instead of "_Color".
EmittingCtrl::EmittingCtrl()
    : CellEffectCtrl({{"m_FadeInColor", Color::Blue(), "_Color"},
                      {"m_EnvColorFactor", 1},
                      {"m_ColorFactor", 1},
                      {"m_EmittingTime", 1},
                      {"m_FlyingTime", 0.9},
                      {"m_FlyingTimeRand", 0.9},
                      {"m_EjectorWidth", 0},
                      {"m_EjectorHeight", 0},
                      {"m_Speed", 1},
                      {"m_SpeedRand", 0},
                      {"m_EmitDirection", 1.57},
                      {"m_EmitDirectionRand", 0},
                      {"m_Resistance", 0},
                      {"m_Gravity", 0},
                      {"m_RotateSpeedRand", 0},
                      {"m_FadeIn", 0.2},
                      {"m_FadeOut", 0.8},
                      {"m_VerticalFade", 0},
                      {"m_HorizontalFade", 0},
                      {"m_FadeInScale", 0.2},
                      {"m_FadeOutScale", 1.2},
                      {"m_Tightly", 0},
                      {"m_WavePower", 0},
                      {"m_FlutterPhase", 0.2},
                      {"m_FlutterFreqence", 1}}) {}

}  // namespace Tessel
