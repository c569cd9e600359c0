// A picture that wavers like a flame. `_VerticalDamping` calms its foot.
@name Surface/Turbulence
@property float _DistortPhase = 1
@property float _DistortSpeed = 1
@property float _DistortStrength = 0.1
@property float _VerticalDamping = 1

@fragment
#include "_water.glsl"

void main() {
  vec2 eddy = Slope(v_uv * 4.0 * _DistortPhase - vec2(0.0, _Time.y * 3.0 * _DistortSpeed));
  vec2 uv = v_uv + eddy * 2.0 * _DistortStrength * pow(max(v_uv.y, 0.001), _VerticalDamping);
  o_color = SampleMain(clamp(uv, 0.01, 0.99)) * v_color;
}
