// The tutorial's cover with a rectangular hole.
@name Ember/UI/Rect_Mask
@property color _Color = 1 1 1 0.65
@property vector _Center = 0 0 0 0
@property float _HalfWidth = 0
@property float _HalfHeight = 0

@vertex
out vec2 v_place;

void main() {
  v_place = a_position.xy;
  PlaceVertex(a_position);
}

@fragment
#include "_cover.glsl"
in vec2 v_place;

void main() {
  const float corner = 28.0;
  vec2 beyond = abs(v_place - _Center.xy) - vec2(_HalfWidth, _HalfHeight) + corner;
  float outside = length(max(beyond, 0.0)) - corner;
  o_color = Cover(outside, 12.0, _HalfWidth > 0.0) * v_color.a;
}
