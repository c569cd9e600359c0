// Two rings that spread from the centre, each over `_ClipCount` frames at `_Speed` a second.
@name Surface/RippleRings
@property float _Speed = 50
@property float _MinRadius = 0.1
@property float _MaxRadius = 0.9
@property float _BandWidth = 0.1
@property float _BandMinRadius = 0.2
@property float _BandMaxRadius = 0.8
@property float _ClipCount = 30
@property float _Rip2ClipOffset = 30
@property float _FadeIn = 0.2
@property float _FadeOut = 0.8

@vertex
#include "_placed.glsl"

@fragment
#include "_water.glsl"
in vec2 v_place;

float Ring(float reach, float frame) {
  float life = fract(frame / _ClipCount);
  float band = 1.0 - smoothstep(0.0, _BandWidth, abs(reach - mix(_BandMinRadius, _BandMaxRadius, life)));
  return band * smoothstep(0.0, _FadeIn + 0.001, life) * (1.0 - smoothstep(_FadeOut, 1.001, life));
}

void main() {
  float reach = length(v_uv * 2.0 - 1.0);
  float frame = _Time.y * _Speed;
  float rings = max(Ring(reach, frame), Ring(reach, frame + _Rip2ClipOffset));
  float bounds = smoothstep(_MinRadius - 0.1, _MinRadius, reach) * (1.0 - smoothstep(_MaxRadius, _MaxRadius + 0.1, reach));
  o_color = AtNight(v_color * rings * bounds, v_place);
}
