// `_WaterTex` carried over the picture in the direction that the red and green of `_FlowMask` give at each point.
@name Surface/DirectedFlow
@property texture _WaterTex = 0.5 0.5 0.5 1
@property texture _FlowMask = 1 0.5 0 1
@property float _FlowSpeed = 0
@property float _FlowScale = 0
@property float _TilingX = 1
@property float _TilingY = 1
@property float _Lumination = 2

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

// Two of these, half a round apart, hide each other's jump back.
vec3 Carried(vec2 flow, float phase) {
  return texture(_WaterTex, v_uv * vec2(_TilingX, _TilingY) - flow * phase).rgb * (1.0 - abs(phase * 2.0 - 1.0));
}

void main() {
  vec2 flow = (texture(_FlowMask, v_uv).rg * 2.0 - 1.0) * _FlowScale;
  float rounds = _Time.y * _FlowSpeed;
  vec3 water = (Carried(flow, fract(rounds)) + Carried(flow, fract(rounds + 0.5))) * _Lumination * 0.5;
  o_color = AtNight(vec4(water, 1.0) * SampleMain(v_uv).a * v_color, v_place);
}
