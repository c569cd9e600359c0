// Water that runs along the picture from left to right, wherever the picture and `_WaterMask` are solid.
@name Surface/River
@property texture _WaterMask = 1 1 1 1
@property float _FlowSpeed = 5
@property float _FlowTileScale = 5
@property float _NormalTileScale = 4
@property float _Specular = 0.462
@property float _Shininess = 0.35
@property float _Transparent = 1
@property float _BkgDistort = 0.1
@property color _SpecularColor = 1 1 1 1
@property color _WaterColor = 0.211 0.263 0.358 1

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

void main() {
  vec2 drift = vec2(_Time.y * _FlowSpeed * 0.2, 0.0);
  vec2 slope = Slope(v_uv * _NormalTileScale - drift);
  vec4 bed = SampleMain(v_uv + slope * _BkgDistort * 0.1);
  float glints = Glints((v_uv + slope * 0.05) * _FlowTileScale * vec2(1.0, 2.5), drift, _Shininess);

  vec3 water = mix(_WaterColor.rgb * (1.0 + slope.x * 0.3), _SpecularColor.rgb, glints * _Specular);
  vec3 color = mix(bed.rgb, water * bed.a, texture(_WaterMask, v_uv).a * _Transparent);
  o_color = AtNight(vec4(color, bed.a) * v_color, v_place);
}
