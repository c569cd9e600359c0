// Plays a sheet of frames row by row from the top left, for AnimationCtrl. The sheet needs a texture of its own.
@name Sprites/Sheet
@property float _Speed = 10
@property float _RowCount = 1
@property float _ColCount = 1
@property float _ClipCount = 1
@property float _SilentClip = 0
@property float _stopFrameIndex = 0
@property float _stopFrameCount = 0
@property float _TimeOffset = 0 per-renderer
@property float _EnvColorFactor = 0
@property float _Illumin = 1

@vertex
#include "_placed.glsl"

@fragment
#include "_night.glsl"
in vec2 v_place;

void main() {
  float frames = max(_ClipCount, 1.0);
  float tick = mod(floor((_Time.y - _TimeOffset) * _Speed), frames + _stopFrameCount + _SilentClip);
  float frame = tick - clamp(tick - _stopFrameIndex, 0.0, _stopFrameCount);
  vec2 grid = max(vec2(_ColCount, _RowCount), 1.0);
  vec2 corner = vec2(mod(frame, grid.x), grid.y - 1.0 - floor(frame / grid.x));

  o_color = SampleMain((corner + v_uv) / grid) * v_color * step(frame + 0.5, frames);
  o_color.rgb *= _Illumin * mix(vec3(1.0), LightAt(v_place), _EnvColorFactor);
}
