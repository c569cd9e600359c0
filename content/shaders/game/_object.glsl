#include "_night.glsl"

// `ripple` is in texture pixels, and must stay within the padding of an atlas.
vec2 Rippled(vec2 uv, vec2 place, float ripple) {
  return uv + _MainTex_TexelSize.xy * ripple * sin(place.yx * 24.0 + _Time.y * 4.0);
}

vec4 Shaded(vec4 color, vec2 place, float grey, float ownLight) {
  color.rgb = mix(color.rgb, vec3(Luminance(color.rgb)), min(grey, 1.0));
  color.rgb *= mix(LightAt(place), vec3(1.0), ownLight);
  return color;
}
