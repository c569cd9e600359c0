// Shafts of light that hang from the quad's top edge and wander.
@name Surface/SunRays
@property color _Color = 1 1 1 1
@property float _StretchX = 4
@property float _StretchY = 0.2
@property float _RollingSpeedX = 0
@property float _RollingSpeedY = 1
@blend additive

@fragment
#include "_noise.glsl"

void main() {
  vec2 point = v_uv * vec2(_StretchX * 3.0, _StretchY) + _Time.y * 0.2 * vec2(_RollingSpeedX, _RollingSpeedY);
  float shafts = smoothstep(0.3, 0.9, Noise(point) * 0.7 + Noise(point * 2.3) * 0.3);
  float edges = sin(v_uv.x * 3.14) * v_uv.y * (1.0 - smoothstep(0.85, 1.0, v_uv.y));
  o_color = Premultiply(_Color) * v_color * shafts * edges;
}
