// A wisp of cloud or sand that thickens and thins as it drifts over the map.
@name Map/Wisp
@property float _TimeOffset = 0 per-renderer

@fragment
void main() { o_color = SampleMain(v_uv) * v_color * (0.75 + 0.25 * sin((_Time.y + _TimeOffset) * 0.7)); }
