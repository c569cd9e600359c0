// Lets what is brighter than `_Parameter.w` glow; `_Parameter.x` tints the glow with `_ColorMix`. Passes: 0 add the
// glow, 1 find the bright parts, 2 and 3 blur them, 4 add the glow without burning out.
@name Hidden/Durnvale/Fx/Bloom
@property color _ColorMix = 1 1 1 1
@property vector _Parameter = 0 0 0 0.6
@property texture _Bloom = 0 0 0 0
@blend none

@fragment
#include "_blur.glsl"

vec3 Glow() { return texture(_Bloom, v_uv).rgb * max(mix(vec3(1.0), _ColorMix.rgb, _Parameter.x), 0.0); }

@pass
@fragment
void main() { o_color = SampleMain(v_uv) + vec4(Glow(), 0.0); }

@pass
@fragment
void main() { o_color = vec4(max(Shrunk().rgb - _Parameter.w, 0.0), 1.0); }

@pass
@fragment
void main() { o_color = Gauss(vec2(0.0, _MainTex_TexelSize.y * 1.5)); }

@pass
@fragment
void main() { o_color = Gauss(vec2(_MainTex_TexelSize.x * 1.5, 0.0)); }

@pass
@fragment
void main() {
  o_color = SampleMain(v_uv);
  o_color.rgb += Glow() * 2.0 * (1.0 - o_color.rgb);
}
