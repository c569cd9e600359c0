// A sprite that leans to and fro, for SceneSpriteCrtl. `_SwingPower` is how far for each unit of height.
@name Sprites/Swaying
@property color _Color = 1 1 1 1 per-renderer
@property float _SwingDirection = 0 per-renderer
@property float _SwingPower = 0 per-renderer
@property float _SwingSpeed = 0 per-renderer
@property float _SwingVoffset = 0 per-renderer
@property float _GreyToggle = 0 per-renderer
@property float _ColorFactor = 0 per-renderer

@vertex
out vec2 v_place;

const float kTexelsPerUnit = 200.0;

void main() {
  float height = (a_uv.y - _SwingVoffset) * _MainTex_TexelSize.w / kTexelsPerUnit;
  float lean = _SwingPower * height * sin(_Time.y * _SwingSpeed + a_position.y * 1.7 + a_position.x * 0.2);
  PlaceVertex(a_position + vec3(cos(_SwingDirection), sin(_SwingDirection), 0.0) * lean);
  v_place = a_position.xy;
}

@fragment
#include "_object.glsl"
in vec2 v_place;

void main() { o_color = Shaded(SampleMain(v_uv) * v_color * Premultiply(_Color), v_place, _GreyToggle, _ColorFactor); }
