// Open water: the tile's colour under a slow swell, with small crests that rise and sink again.
@name Map/Sea
@property color _CrestColor = 0.85 0.97 1 0.6

@vertex
#include "_placed.glsl"

@fragment
#include "_night.glsl"
#include "_noise.glsl"
in vec2 v_place;

// Each cell of a brick pattern holds one wavy stroke, with a place and a rhythm of its own.
float Crest(vec2 place, float time) {
  vec2 grid = place * vec2(0.55, 1.1);
  grid.x += floor(grid.y) * 0.37 + time * 0.025;
  float seed = Hash(floor(grid));
  float life = fract(time * 0.16 + seed * 7.0);

  vec2 local = fract(grid) - 0.5 - (vec2(seed, fract(seed * 13.0)) - 0.5) * vec2(0.45, 0.6);
  local.y += 0.022 * sin(local.x * 36.0 + time * 1.6) + (life - 0.5) * 0.12;
  float swell = sin(life * radians(180.0));
  float taper = max(1.0 - pow(abs(local.x) / (0.08 + 0.14 * swell), 2.0), 0.0);
  return smoothstep(0.0, 0.016, 0.032 * taper - abs(local.y)) * swell * swell;
}

void main() {
  float time = _Time.y;
  vec2 ground = OnGround(v_place);
  float depth = Noise(ground * 0.16 + time * 0.02);
  float swell = Noise(ground * vec2(0.7, 1.3) + vec2(time * 0.1, time * 0.22) + depth * 3.0);

  o_color = SampleMain(v_uv) * v_color;
  o_color.rgb *= mix(vec3(0.86, 0.91, 0.96), vec3(1.1, 1.08, 1.03), depth * 0.7 + swell * 0.3);
  o_color.rgb = mix(o_color.rgb, _CrestColor.rgb * o_color.a, Crest(v_place, time) * _CrestColor.a);
  o_color.rgb *= LightAt(v_place);
}
