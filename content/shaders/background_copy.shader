// An opaque copy.
@name Ember/Shadow/Background
@blend none

@fragment
void main() { o_color = vec4(SampleMain(v_uv).rgb, 1.0); }
