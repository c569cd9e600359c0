/*
 * Declares the shader properties of nine water effects, each a table of names and starting values
 * given to the ShaderCtrl base together with a choice of Others::Kept or Others::Dropped. The
 * classes differ here almost only in those tables. GShoalWave alone adds a step of its own on
 * enable, drawing a random seed before it plays. The names are plain strings, so the compiler
 * cannot catch one that is mistyped.
 */
#include "game/effects/surface/WaterAnimators.h"

#include "game/framework/util/MathUtils.h"

namespace Tessel {
namespace {

const ComponentType<GShoalWave> kWaveType("GShoalWave");
const ComponentType<RipplingUVAniCrtl> kRingsType("RipplingUVAniCrtl");
const ComponentType<RiverFlowCrtl> kRiverType("RiverFlowCrtl");
const ComponentType<DirectionUVAniCrtl> kDirectedType("DirectionUVAniCrtl");
const ComponentType<DistortFlowCrtl> kDistortedType("DistortFlowCrtl");
const ComponentType<DistortUVAniCrtl> kScrollingType("DistortUVAniCrtl");
const ComponentType<ChaosFluidCrtl> kTurbulenceType("ChaosFluidCrtl");
const ComponentType<GReefRippleCrtl> kReefType("GReefRippleCrtl");
const ComponentType<GShoalSprayCrtl> kSprayType("GShoalSprayCrtl");

}  // namespace

// The longest table, with colours and numbers mixed. Odd spellings such as "m_FlutterFreqence" are
// part of the key and must be kept exactly. m_BandMinV and m_BandMaxV both start at 1, so the
// range between them is empty until one of them is changed.
GShoalWave::GShoalWave()
    : ShaderCtrl(Others::Kept, {{"m_FoamColor", Color::White()},
                                {"m_WaterColor", Color{0.05f, 0.2f, 0.23f, 1}},
                                {"m_Rotation", 0},
                                {"m_VertFade", 0},
                                {"m_HorzFade", 0.8},
                                {"m_WaveIlluminate", 2},
                                {"m_FoamIlluminate", 2},
                                {"m_WaterIlluminate", 0.15},
                                {"m_BandMinV", 1},
                                {"m_BandMaxV", 1},
                                {"m_BandWidth", 0.2},
                                {"m_FoamTiling", 1},
                                {"m_WaveCutOff", 0.3},
                                {"m_WaveScope", 1},
                                {"m_WaveCurve", 0},
                                {"m_WaveOffset", 0},
                                {"m_Speed", 1},
                                {"m_WaveUpClip", 30},
                                {"m_WaitClip", 5},
                                {"m_WaveDownClip", 30},
                                {"m_SilenceClip", 30},
                                {"m_FoamShake", 0.04},
                                {"m_WaveDownAcc", 0},
                                {"m_FlutterPhase", 0.8},
                                {"m_FlutterFreqence", 1.8},
                                {"m_FlutterSeed", 0},
                                {"m_FlutterStrength", 1}}) {}

void GShoalWave::OnEnable() {
  // Has to precede Play, so that playback starts with the new seed. It is drawn again on every
  // enable, so one object does not keep its seed across a disable.
  m_TimeSeed = MathUtils::RandomValue();
  Play();
}

// The radii start nested: 0.1 < 0.2 < 0.8 < 0.9, with the band limits inside the outer ones. Keep
// that order in mind when changing a single value. m_Rip2ClipOffset starts equal to m_ClipCount,
// both 30.
RipplingUVAniCrtl::RipplingUVAniCrtl()
    : ShaderCtrl(Others::Dropped, {{"m_Speed", 50},
                                   {"m_MinRadius", 0.1},
                                   {"m_MaxRadius", 0.9},
                                   {"m_BandWidth", 0.1},
                                   {"m_BandMinRadius", 0.2},
                                   {"m_BandMaxRadius", 0.8},
                                   {"m_ClipCount", 30},
                                   {"m_Rip2ClipOffset", 30},
                                   {"m_FadeIn", 0.2},
                                   {"m_FadeOut", 0.8}}) {}

// The empty Ref gives "_WaterMask" a texture-typed entry with no picture in it. The names here
// begin with "_", unlike the "m_" names of DistortFlowCrtl, so entries cannot be copied between
// the two tables unchanged, even where both hold the same value, as _BkgDistort and m_BkgDistort
// do with 0.1.
RiverFlowCrtl::RiverFlowCrtl()
    : ShaderCtrl(Others::Kept, {{"_WaterMask", Ref<Texture>()},
                                {"_FlowSpeed", 5},
                                {"_FlowTileScale", 5},
                                {"_NormalTileScale", 4},
                                {"_Specular", 0.462},
                                {"_Shininess", 0.35},
                                {"_Transparent", 1},
                                {"_BkgDistort", 0.1},
                                {"_SpecularColor", Color::White()},
                                {"_WaterColor", Color{0.211f, 0.263f, 0.358f, 1}}}) {}

// Apart from _Lumination, everything starts empty or at zero, including both tilings and the flow
// speed.
DirectionUVAniCrtl::DirectionUVAniCrtl()
    : ShaderCtrl(Others::Kept, {{"_WaterTex", Ref<Texture>()},
                                {"_FlowMask", Ref<Texture>()},
                                {"_FlowSpeed", 0},
                                {"_FlowScale", 0},
                                {"_TilingX", 0},
                                {"_Lumination", 2},
                                {"_TilingY", 0}}) {}

// Both colours start white and m_Transparent at 0.5, where RiverFlowCrtl starts with a dark blue
// water colour and 1.
DistortFlowCrtl::DistortFlowCrtl()
    : ShaderCtrl(Others::Kept, {{"m_FlowDirection", 1},
                                {"m_FlowSpeed", 1},
                                {"m_FlowTileScale", 10},
                                {"m_NormalTileScale", 1.6},
                                {"m_BkgDistort", 0.1},
                                {"m_Shininess", 1},
                                {"m_SpecularColor", Color::White()},
                                {"m_WaterColor", Color::White()},
                                {"m_Transparent", 0.5}}) {}

// The two axes have separate entries with equal starting values, so changing one leaves the other
// as it is.
DistortUVAniCrtl::DistortUVAniCrtl()
    : ShaderCtrl(Others::Dropped, {{"m_FlowSpeedX", 0.1}, {"m_FlowSpeedY", 0.1}, {"m_TilingX", 1}, {"m_TilingY", 1}}) {}

// Only the phase is fractional here; the other three start at whole numbers, 5, 5 and 4.
ChaosFluidCrtl::ChaosFluidCrtl()
    : ShaderCtrl(Others::Kept,
                 {{"_DistortPhase", 0.1}, {"_DistortSpeed", 5}, {"_DistortStrength", 5}, {"_VerticalDamping", 4}}) {}

// Both scales start at 1, which leaves no spread between them until one is changed. The three
// flutter values match those of GShoalWave, under names with a different prefix, and a change to
// one table does not reach the other.
GReefRippleCrtl::GReefRippleCrtl()
    : ShaderCtrl(Others::Dropped, {{"_MinScale", 1},
                                   {"_MaxScale", 1},
                                   {"_Speed", 50},
                                   {"_DistortSpeed", 2},
                                   {"_FlutterPhase", 0.8},
                                   {"_FlutterFreqence", 1.8},
                                   {"_FlutterStrength", 1}}) {}

// All four values start at zero, so any departure from that has to be set on the object.
GShoalSprayCrtl::GShoalSprayCrtl()
    : ShaderCtrl(Others::Dropped, {{"m_Curve", 0}, {"m_Oblique", 0}, {"m_Shorten", 0}, {"m_Voffset", 0}}) {}

}  // namespace Tessel
