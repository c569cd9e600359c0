// The depth of whatever is solid: coarse in red, fine in green.
@name Ember/Shadow/RenderDepthTexture
@blend none
@depth write

@fragment
void main() {
  if (SampleMain(v_uv).a < 0.5) discard;

  float depth = gl_FragCoord.z * 255.0;
  o_color = vec4(floor(depth) / 255.0, fract(depth), 0.0, 1.0);
}
