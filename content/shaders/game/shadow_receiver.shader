// A surface that shows the soft shadows of whatever a SnapShadowDepth has seen.
@name Ember/Shadow/Receiver
@property color _Color = 1 1 1 1

@vertex
uniform mat4 _depthVPBias;
out vec3 v_fromLight;

void main() {
  PlaceVertex(a_position);
  v_fromLight = (_depthVPBias * vec4(a_position, 1.0)).xyz;
}

@fragment
in vec3 v_fromLight;
uniform sampler2D _ShadowDepthMap;
uniform float _bias;
uniform float _strength;
uniform float _shadowScale;
uniform float _sunPower;

float ShadeAt(vec2 uv) {
  vec2 nearest = texture(_ShadowDepthMap, uv).rg;
  return step(nearest.r + nearest.g / 255.0 + _bias, v_fromLight.z);
}

void main() {
  float shade = 0.0;
  for (int i = 0; i < 9; ++i) shade += ShadeAt(v_fromLight.xy + vec2(i % 3 - 1, i / 3 - 1) * _shadowScale) / 9.0;

  o_color = SampleMain(v_uv) * v_color * Premultiply(_Color);
  o_color.rgb *= mix(1.0, _strength, shade * _sunPower);
}
