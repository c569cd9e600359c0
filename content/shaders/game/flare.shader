// A glow that swells and sinks. It fills its quad at a `_Width` and `_Height` of 1, and spreads towards the edges above
// that.
@name Surface/Flare
@property float _BreathingSpeed = 1 per-renderer
@property float _BreathingPower = 0.1 per-renderer
@property float _Transparent = 0.5 per-renderer
@property float _Width = 1 per-renderer
@property float _Height = 1 per-renderer
@property float _TimeOffset = 0 per-renderer
@blend additive

@fragment
void main() {
  float breath = 1.0 - _BreathingPower * (0.5 + 0.5 * sin((_Time.y + _TimeOffset) * 2.0 * _BreathingSpeed));
  vec2 uv = 0.5 + (v_uv - 0.5) / (vec2(_Width, _Height) * breath);
  float rim = 1.0 - smoothstep(0.4, 0.5, length(v_uv - 0.5));
  o_color = SampleMain(clamp(uv, 0.01, 0.99)) * v_color * _Transparent * breath * rim;
}
