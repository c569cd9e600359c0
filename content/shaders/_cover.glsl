// The tutorial's cover: dusk over everything, thinning to nothing at a hole with a warm rim.
// `outside` is the distance from the hole's edge, in canvas units.
vec4 Cover(float outside, float fade, bool hasHole) {
  const vec3 dusk = vec3(0.07, 0.1, 0.09);
  const vec3 lamp = vec3(1.0, 0.89, 0.5);

  vec4 cover = Premultiply(vec4(dusk, 1.0) * _Color);
  if (!hasHole) return cover;

  float rim = 1.0 - smoothstep(0.0, fade * 0.6, abs(outside));
  return mix(cover * smoothstep(-fade * 0.5, fade * 0.5, outside), vec4(lamp, 1.0), rim * 0.7);
}
