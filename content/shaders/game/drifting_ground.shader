// Gusts that comb a patch of grass or sand. They swell for `_EnhanceTime`, die down over `_FadeTime` and rest; the
// picture's bright parts move most.
@name Surface/DriftingGround
@property float _Parallax = 0.08
@property float _Contrast = 0.4
@property float _TimeOffset = 0
@property float _EnhanceTime = 2
@property float _WaveFactor = 0.5
@property float _FadeTime = 1
@property float _SilentTime = 0
@property float _ElevateStrength = 0.2
@property float _WavePhase = 0.5
@property float _WaveSpeed = 0.5
@property float _WaveStrength = 0.1

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

void main() {
  float cycle = _EnhanceTime + _FadeTime + _SilentTime + 0.001;
  float age = fract(_Time.y / cycle + _TimeOffset) * cycle;
  float gust = smoothstep(0.0, _EnhanceTime + 0.001, age) * (1.0 - smoothstep(0.0, _FadeTime + 0.001, age - _EnhanceTime));
  float along = (v_place.x + v_place.y) * 10.0 * _WavePhase + Noise(v_place * 3.0) * 4.0 * _WaveFactor;
  float wave = sin(along - _Time.y * 6.28 * _WaveSpeed) * gust;

  float height = Luminance(SampleMain(v_uv).rgb) + _ElevateStrength;
  vec4 color = SampleMain(v_uv - vec2(wave * height * _Parallax * _WaveStrength * 2.0, 0.0));
  color.rgb *= 1.0 + wave * _Contrast * 0.3;
  o_color = AtNight(color * v_color, v_place);
}
