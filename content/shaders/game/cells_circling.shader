// Cells that wander round the quad's centre on an ellipse of `_Width` by `_Height`, for EncicleEffectCrtl.
@name Cells/Circling
@property color _Color = 1 1 1 1
@property color _FadeOutColor = 1 1 1 1
@property float _EnvColorFactor = 1
@property float _CellScale = 0.08
@property float _CellScaleRand = 0
@property float _SilentTime = 0
@property float _TimeOffset = 0
@property float _RotateSpeed = 0
@property float _FadeIn = 0.1
@property float _FadeOut = 0.8
@property float _Transparent = 1
@property float _FadeInScale = 1
@property float _FadeOutScale = 1
@property float _WavePower = 0
@property float _AniSpeed = 50
@property float _FrameRowCount = 1
@property float _FrameColCount = 1
@property float _FrameClipCount = 1
@property float _Height = 1.2
@property float _Width = 0.9
@property float _EmitSeparated = 0
@property float _SpeedX = 0
@property float _SpeedY = 0.385
@property float _BreathingSpeed = 1
@property float _BreathingPower = 0
@property float _WaveSpeed = 0.72
@property color _RenderColor = 1 1 1 1

@vertex
#include "_placed.glsl"

@fragment
#include "_cells.glsl"

const float kLifeSeconds = 3.0;

Cell CellAt(float index, float seconds) {
  float start = 6.28 * mix(index / float(kCells), Chance(index, 1.0), _EmitSeparated);
  vec2 around = vec2(cos(start + _SpeedX * seconds), sin(start + _SpeedY * seconds));
  vec2 wander = sin(_WaveSpeed * seconds + 6.28 * vec2(Chance(index, 2.0), Chance(index, 3.0)));
  float breath = 0.5 + 0.5 * sin(_BreathingSpeed * seconds + index * 2.4);
  return Cell(around * vec2(_Width, _Height) * 0.5 + wander * _WavePower, LifeAt(seconds, Chance(index, 4.0), kLifeSeconds),
              _RotateSpeed * (Chance(index, 5.0) - 0.5) * seconds, 1.0 - _BreathingPower * breath);
}

void main() { o_color = Swarm(v_uv * 2.0 - 1.0, 1.0 - _EnvColorFactor) * Premultiply(_RenderColor); }
