// A picture on the unit quad that swells and fades, once or again and again, from the moment `_TimeOffset`.
@name Map/Burst
@property float _TimeOffset = 0 per-renderer
@property float _Seconds = 1
@property float _Loop = 0
@property float _StartSize = 0.3

@fragment
void main() {
  float age = (_Time.y - _TimeOffset) / _Seconds;
  float life = _Loop > 0.0 ? fract(age) : clamp(age, 0.0, 1.0);
  float size = mix(_StartSize, 1.0, 1.0 - pow(1.0 - life, 3.0));
  vec2 fromCenter = (v_uv - 0.5) / size;
  float within = step(max(abs(fromCenter.x), abs(fromCenter.y)), 0.49);
  o_color = SampleMain(fromCenter + 0.5) * v_color * within * (1.0 - smoothstep(0.4, 1.0, life));
}
