// Cells that rise from the quad's bottom edge, for EffectCrtl. `_EnvColorFactor` is how much the night darkens them.
@name Cells/Rising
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
@property float _VerticalFade = 0
@property float _HorizontalFade = 0
@property float _FadeInSparse = 1
@property float _FadeOutSparse = 0
@property float _Tightly = 0
@property float _Curving = 0
@property float _WaveFactor = 0
@property float _FlutterPhase = 0
@property float _FlutterFreqence = 0

@vertex
#include "_placed.glsl"

@fragment
#include "_cells.glsl"

Cell CellAt(float index, float seconds) {
  float span = _Height / max(_SpeedY, 0.01);
  float life = LifeAt(seconds, mix(index / float(kCells), Chance(index, 1.0), _EmitSeparated), span);
  float side = Chance(index, 2.0) - 0.5;
  float spread = mix(_FadeInSparse, _FadeOutSparse, life) * (1.0 - _Tightly * sin(life * 3.14));
  float wave = _WavePower * life * sin(_FlutterPhase * life * 6.28 + _FlutterFreqence * seconds + _WaveFactor * index);
  float x = side * _Width * spread + _SpeedX * life * span + _Curving * life * life + wave;
  float opacity = max(1.0 - _VerticalFade * life, 0.0) * max(1.0 - _HorizontalFade * abs(x), 0.0);
  return Cell(vec2(x, life * _Height), life, _RotateSpeed * side * seconds, opacity);
}

void main() { o_color = Swarm(v_uv * 2.0 - vec2(1.0, 0.2), 1.0 - _EnvColorFactor); }
