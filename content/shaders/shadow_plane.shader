// The outline of what a shadow camera has seen, laid on the ground.
@name Custom/ShadowShader
@property float _Intensity = 0.5

@fragment
void main() { o_color = vec4(0.0, 0.0, 0.0, SampleMain(v_uv).a * _Intensity); }
