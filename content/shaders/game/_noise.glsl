float Hash(vec2 cell) {
  vec3 mixed = fract(cell.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z);
}

// Smooth hills from 0 to 1, about one unit apart.
float Noise(vec2 point) {
  vec2 cell = floor(point);
  vec2 blend = smoothstep(0.0, 1.0, fract(point));
  return mix(mix(Hash(cell), Hash(cell + vec2(1.0, 0.0)), blend.x),
             mix(Hash(cell + vec2(0.0, 1.0)), Hash(cell + vec2(1.0, 1.0)), blend.x), blend.y);
}

// Undoes the foreshortening of the ground.
vec2 OnGround(vec2 place) { return place * vec2(1.0, 2.0); }
