// A band of foam that runs up the quad from `_BandMinV` to `_BandMaxV`, waits, draws back and rests. The four "Clip"
// values are the frames that each takes, at 30 times `_Speed` a second.
@name Surface/ShoalWave
@property color _FoamColor = 1 1 1 1
@property color _WaterColor = 0.05 0.2 0.23 1
@property float _Rotation = 0
@property float _VertFade = 0
@property float _HorzFade = 0.8
@property float _WaveIlluminate = 2
@property float _FoamIlluminate = 2
@property float _WaterIlluminate = 0.15
@property float _TimeSeed = 0
@property float _BandMinV = 0.2
@property float _BandMaxV = 0.8
@property float _BandWidth = 0.2
@property float _FoamTiling = 1
@property float _WaveCutOff = 0.3
@property float _WaveScope = 1
@property float _WaveCurve = 0
@property float _WaveOffset = 0
@property float _Speed = 1
@property float _WaveUpClip = 30
@property float _WaitClip = 5
@property float _WaveDownClip = 30
@property float _SilenceClip = 30
@property float _FoamShake = 0.04
@property float _WaveDownAcc = 0
@property float _FlutterPhase = 0.8
@property float _FlutterFreqence = 1.8
@property float _FlutterSeed = 0
@property float _FlutterStrength = 1

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

// How far up the shore the wave is, and how strong.
vec2 Surge() {
  float cycle = _WaveUpClip + _WaitClip + _WaveDownClip + _SilenceClip;
  float frame = mod(_Time.y * _Speed * 30.0 + _TimeSeed * cycle, cycle);
  float rise = min(frame / _WaveUpClip, 1.0);
  float fall = clamp((frame - _WaveUpClip - _WaitClip) / _WaveDownClip, 0.0, 1.0);
  return vec2(sin(rise * 1.57) - mix(fall, fall * fall, _WaveDownAcc), smoothstep(0.0, 0.3, rise) * (1.0 - fall));
}

void main() {
  vec2 surge = Surge();
  float across = (v_uv.x * 2.0 - 1.0) / _WaveScope;
  float flutter = sin(across * 8.0 * _FlutterPhase + _Time.y * _FlutterFreqence + _FlutterSeed * 6.28);
  float front = mix(_BandMinV, _BandMaxV, surge.x) + _WaveOffset + (_Rotation * 0.25 - _WaveCurve * across) * across;
  float behind = (front + flutter * 0.02 * _FlutterStrength - v_uv.y) / _BandWidth;

  float lace = Noise(OnGround(v_place) * 12.0 * _FoamTiling + _FoamShake * 20.0 * sin(_Time.y));
  float crest = (1.0 - smoothstep(0.1, 0.4, behind)) * _WaveIlluminate;
  float foam = smoothstep(_WaveCutOff, _WaveCutOff + 0.15, lace - behind * 0.35) * _FoamIlluminate;
  vec4 water = Premultiply(_WaterColor) * _WaterIlluminate * (1.0 - smoothstep(0.0, 3.0, behind));
  vec4 color = mix(water, Premultiply(_FoamColor), min(0.45 * (crest + foam), 1.0));

  float edges = (1.0 - smoothstep(1.0 - _HorzFade, 1.001, abs(v_uv.x * 2.0 - 1.0))) * smoothstep(0.0, _VertFade + 0.01, v_uv.y);
  o_color = AtNight(color * smoothstep(0.0, 0.08, behind) * edges * surge.y * v_color, v_place);
}
