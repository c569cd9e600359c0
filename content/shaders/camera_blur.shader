// Blurs by `_Parameter.x` texels and tints by `_Parameter.w`. Passes: 0 shrink, 1 and 2 blur, 3 and 4 blur more
// cheaply, 5 tint.
@name Hidden/Durnvale/Fx/Blur
@property color _ColorMix = 1 1 1 1
@property vector _Parameter = 1 -1 0 0
@blend none

@fragment
#include "_blur.glsl"

vec2 Stride(vec2 axis) { return axis * _MainTex_TexelSize.xy * _Parameter.x; }
vec4 Rough(vec2 stride) { return SampleMain(v_uv) * 0.4 + (SampleMain(v_uv + stride) + SampleMain(v_uv - stride)) * 0.3; }

@pass
@fragment
void main() { o_color = Shrunk(); }

@pass
@fragment
void main() { o_color = Gauss(Stride(vec2(0.0, 1.0))); }

@pass
@fragment
void main() { o_color = Gauss(Stride(vec2(1.0, 0.0))); }

@pass
@fragment
void main() { o_color = Rough(Stride(vec2(0.0, 2.0))); }

@pass
@fragment
void main() { o_color = Rough(Stride(vec2(2.0, 0.0))); }

@pass
@fragment
void main() { o_color = SampleMain(v_uv) * mix(vec4(1.0), _ColorMix, _Parameter.w); }
