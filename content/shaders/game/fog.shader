// One cloud of the fog. The vertex alpha (0 at the top, 1 at the bottom) roots it, so that only its top sways.
@name Map/Fog
// The width, height and corner of the picture within its texture.
@property vector _Offset = 1 1 0 0 per-renderer
@property float _Transparent = 1 per-renderer

@vertex
out vec2 v_place;

void main() {
  float sway = (1.0 - a_color.a) * sin(_Time.y * 0.5 + a_position.x * 0.9 + a_position.y * 1.7);
  PlaceVertex(a_position + vec3(0.1, 0.04, 0.0) * sway);
  v_uv = a_uv * _Offset.xy + _Offset.zw;
  v_place = a_position.xy;
}

@fragment
#include "_night.glsl"
in vec2 v_place;

void main() {
  o_color = SampleMain(v_uv) * _Transparent;
  o_color.rgb *= LightAt(v_place);
}
