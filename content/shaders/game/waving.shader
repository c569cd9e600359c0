// A bent sprite on the shared quad, with a wave running along it. It stills over `_DistortIn` at the left and
// `_DistortFade` at the right.
@name Surface/Waving
@property color _Color = 1 1 1 1
@property vector _Offset = 1 1 0 0
@property float _Curve = 0
@property float _Oblique = 0
@property float _Shorten = 0
@property float _Voffset = 0
@property float _WavePhase = 0.65
@property float _DistortFreqence = 1
@property float _DistortStrength = 0.01
@property float _DistortYScale = 1
@property float _DistortIn = 0
@property float _DistortFade = 0

@vertex
#include "_placed.glsl"

@fragment
#include "_bent.glsl"
#include "_water.glsl"
in vec2 v_place;

void main() {
  vec2 uv = Bent(v_uv);
  float freedom = smoothstep(0.0, _DistortIn + 0.001, uv.x) * smoothstep(0.0, _DistortFade + 0.001, 1.0 - uv.x);
  uv += sin(uv.yx * _WavePhase - _Time.y * _DistortFreqence) * vec2(1.0, _DistortYScale) * _DistortStrength * freedom;
  o_color = AtNight(SampleMain(uv * _Offset.xy + _Offset.zw) * Inside(uv) * Premultiply(_Color), v_place);
}
