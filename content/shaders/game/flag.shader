// Cloth held at its left edge. `_WaveFactor` gives the strength of three ever shorter waves, then that of the shading;
// `_Crossrange` is how far the free end rises.
@name Surface/Flag
@property vector _WaveFactor = 0.95 0.4 0.15 1
@property float _Crossrange = -0.15
@property float _FlutterPhase = 0.8
@property float _FlutterFreqence = 1.8
@property float _TimeOffset = 0 per-renderer
@property color _RenderColor = 1 1 1 1 per-renderer

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

void main() {
  vec3 phases = (v_uv.x * 9.0 * _FlutterPhase - (_Time.y + _TimeOffset) * 2.0 * _FlutterFreqence) * vec3(1.0, 1.7, 2.9);
  float lift = v_uv.x * (0.07 * dot(sin(phases), _WaveFactor.xyz) + 0.4 * _Crossrange * v_uv.x);
  vec4 color = SampleMain(vec2(v_uv.x, clamp(v_uv.y - lift, 0.01, 0.99)));
  color.rgb *= 1.0 - 0.09 * _WaveFactor.w * (1.0 + dot(cos(phases), _WaveFactor.xyz)) * min(v_uv.x * 4.0, 1.0);
  o_color = AtNight(color * v_color * Premultiply(_RenderColor), v_place);
}
