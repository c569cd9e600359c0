// Where in the picture a point of a bent quad lies: bowed, slanted, narrowed and moved up. Each is a share of the quad.
vec2 Bent(vec2 uv) {
  float across = uv.x * 2.0 - 1.0;
  return vec2(0.5 + (uv.x - 0.5) / (1.0 - 2.0 * _Shorten),
              uv.y - _Voffset - _Oblique * across - _Curve * (1.0 - across * across));
}

float Inside(vec2 uv) { return step(max(abs(uv.x - 0.5), abs(uv.y - 0.5)), 0.495); }
