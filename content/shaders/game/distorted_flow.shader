// Clear water that drifts over the picture towards `_FlowDirection`, in radians, and mirrors what a
// SnapMirrorReflection has seen.
@name Surface/DistortedFlow
@property float _FlowDirection = 1
@property float _FlowSpeed = 1
@property float _FlowTileScale = 10
@property float _NormalTileScale = 1.6
@property float _BkgDistort = 0.1
@property float _Shininess = 1
@property color _SpecularColor = 1 1 1 1
@property color _WaterColor = 1 1 1 1
@property float _Transparent = 0.5

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;
uniform sampler2D _ReflectionTex;
uniform float _reflectActive;

void main() {
  if (_reflectActive > 0.0) discard;

  vec2 drift = vec2(cos(_FlowDirection), sin(_FlowDirection)) * _Time.y * _FlowSpeed * 0.5;
  vec2 shift = Slope(OnGround(v_place) * _NormalTileScale * 3.0 - drift) * _BkgDistort * 0.15;
  vec4 bed = SampleMain(v_uv + shift);
  vec4 mirrored = texture(_ReflectionTex, gl_FragCoord.xy * _ScreenParams.zw + shift * 0.3) * 0.5;

  vec3 water = mix(bed.rgb, _WaterColor.rgb * bed.a, _Transparent) * (1.0 - mirrored.a) + mirrored.rgb * bed.a;
  water = mix(water, _SpecularColor.rgb * bed.a, 0.6 * Glints(OnGround(v_place) * _FlowTileScale * 0.4, drift, _Shininess));
  o_color = AtNight(vec4(water, bed.a) * v_color, v_place);
}
