// Cells that are thrown from the quad's centre, for EmittingCtrl. They leave over `_EmittingTime` seconds.
@name Cells/Emitted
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
@property float _ColorFactor = 0
@property float _EmittingTime = 1
@property float _FlyingTime = 0.9
@property float _FlyingTimeRand = 0
@property float _EjectorWidth = 0
@property float _EjectorHeight = 0
@property float _Speed = 1
@property float _SpeedRand = 0
@property float _EmitDirection = 1.57
@property float _EmitDirectionRand = 0
@property float _Resistance = 0
@property float _Gravity = 0
@property float _RotateSpeedRand = 0
@property float _VerticalFade = 0
@property float _HorizontalFade = 0
@property float _Tightly = 0
@property float _FlutterPhase = 0
@property float _FlutterFreqence = 0

@vertex
#include "_placed.glsl"

@fragment
#include "_cells.glsl"

Cell CellAt(float index, float seconds) {
  float flight = max(_FlyingTime + _FlyingTimeRand * Chance(index, 1.0), 0.01);
  float age = mod(seconds - _EmittingTime * index / float(kCells), max(_EmittingTime, flight) + _SilentTime);
  float direction = _EmitDirection + _EmitDirectionRand * (Chance(index, 2.0) - 0.5);
  float travelled = (_Speed + _SpeedRand * Chance(index, 3.0)) * age / (1.0 + _Resistance * age);

  vec2 center = (vec2(Chance(index, 4.0), Chance(index, 5.0)) - 0.5) * vec2(_EjectorWidth, _EjectorHeight);
  center += vec2(cos(direction), sin(direction)) * travelled - vec2(0.0, 0.5 * _Gravity * age * age);
  center.x = center.x / (1.0 + _Tightly * age) + _WavePower * age * sin(_FlutterFreqence * age + _FlutterPhase * index);

  vec2 fade = max(1.0 - vec2(_HorizontalFade, _VerticalFade) * abs(center), 0.0);
  float spin = _RotateSpeed * (1.0 - 2.0 * _RotateSpeedRand * Chance(index, 6.0));
  return Cell(center, age / flight, spin * age, fade.x * fade.y);
}

void main() { o_color = Swarm(v_uv * 2.0 - 1.0, max(1.0 - _EnvColorFactor, _ColorFactor)); }
