// A seething line of spray, bent to follow a shore.
@name Surface/ShoalSpray
@property float _Curve = 0 per-renderer
@property float _Oblique = 0 per-renderer
@property float _Shorten = 0 per-renderer
@property float _Voffset = 0 per-renderer

@vertex
#include "_placed.glsl"

@fragment
#include "_bent.glsl"
#include "_water.glsl"
in vec2 v_place;

void main() {
  vec2 uv = Bent(v_uv);
  float band = (1.0 - smoothstep(0.0, 0.25, abs(uv.y - 0.5))) * smoothstep(0.0, 0.2, min(uv.x, 1.0 - uv.x));
  float spray = Noise(uv * vec2(26.0, 14.0) - vec2(0.0, _Time.y * 2.0)) * (0.8 + 0.2 * sin(_Time.y * 1.5 + uv.x * 5.0));
  o_color = AtNight(v_color * smoothstep(0.2, 0.5, spray * band) * Inside(uv), v_place);
}
