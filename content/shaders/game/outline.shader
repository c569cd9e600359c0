// A highlighted map object: a little brighter, with a glowing rim along its solid parts.
@name Map/Outline
@property color _Color = 1 1 1 1 per-renderer
@property color _OutlineColor = 1 0.88 0.25 1
@property float _Ripple = 0

@vertex
#include "_placed.glsl"

@fragment
#include "_object.glsl"
in vec2 v_place;

// In texture pixels. Any further would reach a neighbour in the atlas.
const float kReach = 3.5;
const int kDirections = 8;

float SolidAt(vec2 uv) { return smoothstep(0.5, 0.9, textureLod(_MainTex, uv, 0.0).a); }

void main() {
  vec2 uv = Rippled(v_uv, v_place, _Ripple);
  float most = 0.0;
  float least = 1.0;
  for (int i = 0; i < kDirections; ++i) {
    float angle = radians(360.0) * float(i) / float(kDirections);
    float solid = SolidAt(uv + vec2(cos(angle), sin(angle)) * kReach * _MainTex_TexelSize.xy);
    most = max(most, solid);
    least = min(least, solid);
  }

  vec4 color = SampleMain(uv);
  color.rgb = mix(color.rgb, vec3(color.a), 0.08 + 0.05 * sin(_Time.y * 5.0));
  o_color = mix(color, Premultiply(_OutlineColor), most - least) * v_color * Premultiply(_Color);
}
