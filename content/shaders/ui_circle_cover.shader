// The tutorial's cover with a round hole of radius _Silder, whose edge is _FadeSize wide.
@name Ember/UI/Circle_Mask
@property color _Color = 1 1 1 0.65
@property vector _Center = 0 0 0 0
@property float _Silder = 0
@property float _FadeSize = 16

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
  float outside = distance(v_place, _Center.xy) - _Silder;
  o_color = Cover(outside, _FadeSize, _Silder > 0.0) * v_color.a;
}
