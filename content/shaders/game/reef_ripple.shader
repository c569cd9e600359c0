// A ring of foam that widens and fades, `_Speed` times in ten seconds, with a wavering rim.
@name Surface/ReefRipple
@property float _MinScale = 1
@property float _MaxScale = 1
@property float _Speed = 5
@property float _DistortSpeed = 2
@property float _FlutterPhase = 0.8
@property float _FlutterFreqence = 1.8
@property float _FlutterStrength = 1

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

vec4 Foam(vec2 fromCenter, float life) {
  vec2 uv = 0.5 + fromCenter * _MaxScale / mix(_MinScale, _MaxScale, life);
  return SampleMain(clamp(uv, 0.01, 0.99)) * (1.0 - abs(life * 2.0 - 1.0));
}

void main() {
  vec2 waver = sin(v_uv.yx * 12.0 * _FlutterFreqence + _Time.y * _DistortSpeed + vec2(0.0, _FlutterPhase));
  vec2 fromCenter = v_uv - 0.5 + waver * 0.01 * _FlutterStrength;
  float rounds = _Time.y * _Speed * 0.1;
  o_color = AtNight((Foam(fromCenter, fract(rounds)) + Foam(fromCenter, fract(rounds + 0.5))) * v_color, v_place);
}
