// The flat plot that stands in for a building. Its edge is the diamond that touches the sides of the UV square.
@name Map/Footprint
@property color _Color = 1 1 1 1 per-renderer
@property float _ColorFactor = 0 per-renderer
@property color _FillColor = 0.98 0.91 0.74 0.75
@property color _FrameColor = 0.73 0.48 0.22 1

@vertex
#include "_placed.glsl"

@fragment
#include "_object.glsl"
in vec2 v_place;

void main() {
  float inside = 0.5 - abs(v_uv.x - 0.5) - abs(v_uv.y - 0.5);
  vec4 color = mix(Premultiply(_FrameColor), Premultiply(_FillColor), smoothstep(0.07, 0.09, inside));
  o_color = Shaded(color * smoothstep(0.0, 0.02, inside) * Premultiply(_Color), v_place, 0.0, _ColorFactor);
}
