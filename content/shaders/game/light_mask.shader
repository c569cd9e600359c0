// A veil over the whole frame with one soft circle left clear. Lengths are screen pixels.
@name Ember/EffectAssemble
@blend none

@fragment
uniform vec4 _darkColor;
uniform float _darkness;
uniform float _lightRadius;
uniform float _lightGradient;
uniform vec4 _lightPos;

void main() {
  float beyond = distance(gl_FragCoord.xy, _lightPos.xy) - _lightRadius;
  float veil = smoothstep(0.0, max(_lightGradient, 1.0), beyond) * _darkness;
  o_color = vec4(mix(SampleMain(v_uv).rgb, _darkColor.rgb, veil), 1.0);
}
