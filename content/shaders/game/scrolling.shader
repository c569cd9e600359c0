// A repeating texture that slides along.
@name Surface/Scrolling
@property float _FlowSpeedX = 0.1 per-renderer
@property float _FlowSpeedY = 0.1 per-renderer
@property float _TilingX = 1 per-renderer
@property float _TilingY = 1 per-renderer

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

void main() {
  vec2 uv = v_uv * vec2(_TilingX, _TilingY) - fract(_Time.y * vec2(_FlowSpeedX, _FlowSpeedY));
  o_color = AtNight(SampleMain(uv) * v_color, v_place);
}
