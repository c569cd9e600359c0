#include "_night.glsl"
#include "_noise.glsl"

// The slope of small waves at a point.
vec2 Slope(vec2 point) { return vec2(Noise(point), Noise(point + 17.3)) - 0.5; }

// Thin, bright lines where two fields of waves meet. A higher `shine` widens them.
float Glints(vec2 point, vec2 drift, float shine) {
  float gap = abs(Noise(point - drift) - Noise(point * 1.3 + 5.0 - drift * 0.6));
  return (1.0 - smoothstep(0.0, 0.02 + 0.06 * shine, gap)) * smoothstep(0.35, 0.7, Noise(point * 0.7 - drift));
}

vec4 AtNight(vec4 color, vec2 place) { return vec4(color.rgb * LightAt(place), color.a); }
