// The ground, with broad sunny and shady patches that hide the repetition of its tiles.
@name Map/Tile
@covers

@vertex
#include "_placed.glsl"

@fragment
#include "_night.glsl"
#include "_noise.glsl"
in vec2 v_place;

void main() {
  float sun = Noise(OnGround(v_place) * 0.22);
  o_color = SampleMain(v_uv) * v_color;
  o_color.rgb *= mix(vec3(0.93, 0.96, 0.96), vec3(1.06, 1.04, 0.98), sun) * LightAt(v_place);
}
