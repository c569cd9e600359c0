// Takes the share `_Parameter` of the colour out of the picture.
@name Hidden/Durnvale/Fx/Gray
@property vector _Parameter = 1 1 1 1
@blend none

@fragment
void main() {
  o_color = SampleMain(v_uv);
  o_color.rgb = mix(o_color.rgb, vec3(Luminance(o_color.rgb)), _Parameter.rgb);
}
