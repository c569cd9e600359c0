// A UI picture without its colours, for what is locked or cannot be afforded.
@name Ember/UI/SpriteGray

@fragment
void main() {
  vec4 color = SampleMain(v_uv) * v_color;
  o_color = vec4(vec3(Luminance(color.rgb)), color.a);
}
