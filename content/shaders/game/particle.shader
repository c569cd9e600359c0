// Particles that their controller can fade as a whole.
@name Map/Particle
@property color _RenderColor = 1 1 1 1 per-renderer

@fragment
void main() { o_color = SampleMain(v_uv) * v_color * Premultiply(_RenderColor); }
