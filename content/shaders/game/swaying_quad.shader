// A sprite on the shared quad that sways in gusts, for DynamicMeshObject. `_Offset` is its size and corner in the
// atlas.
@name Sprites/SwayingQuad
@property color _RendererColor = 1 1 1 1 per-renderer
@property vector _Offset = 1 1 0 0 per-renderer
@property float _TimeOffset = 0 per-renderer
@property float _GreyToggle = 0 per-renderer
@property float _ColorFactor = 0 per-renderer
@property float _SwingDirection = 0 per-renderer
@property float _SwingPower = 0 per-renderer
@property float _SwingSpeed = 0 per-renderer
@property float _SwingTime = 10
@property float _FadeTime = 0
@property float _SilentTime = 0
@property float _SwingFade = 0

@vertex
out vec2 v_place;

float Gust(float seconds) {
  float age = mod(seconds, _SwingTime + _SilentTime + 0.001);
  float ramp = clamp(min(age, _SwingTime - age) / max(_FadeTime, 0.001), 0.0, 1.0);
  return ramp * exp(-_SwingFade * age);
}

void main() {
  float seconds = _Time.y + _TimeOffset;
  float lean = _SwingPower * a_uv.y * Gust(seconds) * sin(seconds * _SwingSpeed);
  PlaceVertex(a_position + vec3(cos(_SwingDirection), sin(_SwingDirection), 0.0) * lean);
  v_uv = a_uv * _Offset.xy + _Offset.zw;
  v_place = a_position.xy;
}

@fragment
#include "_object.glsl"
in vec2 v_place;

void main() { o_color = Shaded(SampleMain(v_uv) * Premultiply(_RendererColor), v_place, _GreyToggle, _ColorFactor); }
