// The picture of a 3D model over a soft shadow.
@name Ember/AvatarDrawing
@property color _RenderColor = 1 1 1 1
@property float _ShadowPosv = 0.2
@property float _ShadowSizeX = 0.2
@property float _ShadowSizeY = 0.2
@property float _ShadowTransparent = 1
@property float _GreyToggle = 0
@property float _ColorFactor = 0

@vertex
#include "_placed.glsl"

@fragment
#include "_object.glsl"
in vec2 v_place;

const vec4 kShadow = vec4(0.03, 0.06, 0.04, 0.4);

void main() {
  float reach = length((v_uv - vec2(0.5, _ShadowPosv)) / max(vec2(_ShadowSizeX, _ShadowSizeY), 0.001));
  vec4 model = SampleMain(v_uv);
  vec4 color = model + kShadow * (1.0 - smoothstep(0.5, 1.0, reach)) * _ShadowTransparent * (1.0 - model.a);
  o_color = Shaded(color * Premultiply(_RenderColor), v_place, _GreyToggle, _ColorFactor);
}
