/*
 * Sets up three shader controllers by handing the ShaderCtrl base a table of parameter names and
 * starting values. What does not fit that table, such as the sprite's rectangle or the flag's time
 * offset and colour, is kept in the classes and put into the property block by WriteState. The
 * sprite controller depends on its sprite: without one it neither plays nor writes a rectangle.
 * After a new sprite has been assigned, GenerateMesh and OnModifyPropertys have to be called, as
 * OnEnable does.
 */
#include "game/effects/surface/WindAnimators.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/effects/meshes/SpriteQuad.h"
#include "game/framework/util/MathUtils.h"
#include "game/map/view/meshes/BatchUtils.h"

namespace Tessel {
namespace {

const ComponentType<GDistortCrtl> kWavingType("GDistortCrtl");
const ComponentType<GDriftGroundCtrl> kGroundType("GDriftGroundCtrl");
const ComponentType<GFlagFlutterCrtl> kFlagType("GFlagFlutterCrtl");

}  // namespace

GDistortCrtl::GDistortCrtl()
    : ShaderCtrl(Others::Dropped, {{"m_Color", Color::White()},
                                   {"m_Curve", 0},
                                   {"m_Oblique", 0},
                                   {"m_Shorten", 0},
                                   {"m_Voffset", 0},
                                   {"m_WavePhase", 0.65},
                                   {"m_DistortFreqence", 1},
                                   {"m_DistortStrength", 0.01},
                                   {"m_DistortYScale", 1},
                                   {"m_DistortIn", 0},
                                   {"m_DistortFade", 0}}) {}

void GDistortCrtl::Describe(Fields& fields) {
  ShaderCtrl::Describe(fields);
  fields.Add("m_Sprite", m_Sprite);
}

void GDistortCrtl::OnEnable() {
  GenerateMesh();
  OnModifyPropertys();
}

// Does nothing on a node without a MeshRenderer. The sprite may be null here and is passed on as
// it is.
void GDistortCrtl::GenerateMesh() {
  if (MeshRenderer* renderer = GetNode().FindComponent<MeshRenderer>()) UseSpriteQuad(*renderer, m_Sprite.Get());
}

void GDistortCrtl::OnModifyPropertys() {
  if (m_Sprite) Play();
}

void GDistortCrtl::WriteState(PropertyBlock& block) const {
  if (m_Sprite) block.SetVector("_Offset", BatchUtils::GetSpreiteRect(*m_Sprite));
}

// Width and height come from the sprite and the depth scale stays 1. Without a sprite the node
// keeps the scale that it has.
void GDistortCrtl::GenerateOridLocalScale() {
  if (!m_Sprite) return;

  GetNode().SetLocalScale({SpriteSize(*m_Sprite), 1});
  Play();
}

// The time offset is drawn at construction, so each instance gets its own and grounds made
// together do not start at the same point.
GDriftGroundCtrl::GDriftGroundCtrl()
    : ShaderCtrl(Others::Dropped, {{"m_Parallax", 0.08},
                                   {"m_Contrast", 0.4},
                                   {"m_TimeOffset", MathUtils::RandomValue()},
                                   {"m_EnhanceTime", 2},
                                   {"m_WaveFactor", 0.5},
                                   {"m_FadeTime", 1},
                                   {"m_SilentTime", 0},
                                   {"m_ElevateStrength", 0.2},
                                   {"m_WavePhase", 0.5},
                                   {"m_WaveSpeed", 0.5},
                                   {"m_WaveStrength", 0.1}}) {}

GFlagFlutterCrtl::GFlagFlutterCrtl()
    : ShaderCtrl(Others::Dropped, {{"m_WaveFactor", Vec4(0.95f, 0.4f, 0.15f, 1)},
                                   {"m_Crossrange", -0.15},
                                   {"m_FlutterPhase", 0.8},
                                   {"m_FlutterFreqence", 1.8}}) {}

// Draws a new offset in place of the one from the field's initializer, before Play is called.
void GFlagFlutterCrtl::OnStart() {
  m_TimeOffset = RandomTimeOffset();
  Play();
}

void GFlagFlutterCrtl::WriteState(PropertyBlock& block) const {
  block.SetFloat("_TimeOffset", m_TimeOffset);
  block.SetColor("_RenderColor", TweenColor());
}

}  // namespace Tessel
