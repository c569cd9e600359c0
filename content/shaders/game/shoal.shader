// Shallow water. Its tiles fade out towards the sea; foam rolls up that slope, over a net of dancing light.
@name Map/Shoal

@vertex
#include "_placed.glsl"

@fragment
#include "_night.glsl"
#include "_noise.glsl"
in vec2 v_place;

void main() {
  float time = _Time.y;
  vec2 ground = OnGround(v_place);
  float first = Noise(ground * 1.7 + time * 0.25);
  float second = Noise(ground * 2.1 - time * 0.2 + 17.0);
  o_color = SampleMain(v_uv) * v_color;

  float shallow = o_color.a;
  float net = 1.0 - smoothstep(0.0, 0.09, abs(first - second));
  float wave = sin(shallow * 8.0 - time * 1.2 + first * 1.6);
  float slope = smoothstep(0.08, 0.35, shallow) * (1.0 - smoothstep(0.85, 1.0, shallow));
  float foam = smoothstep(0.8, 0.96, wave) * slope;

  o_color = mix(o_color, vec4(1.0), max(net * shallow * 0.22, foam * 0.6));
  o_color.rgb *= LightAt(v_place);
}
