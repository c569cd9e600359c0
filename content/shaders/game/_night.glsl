// The lamps are worked out only while the map is dark, since a branch costs the software renderer both of its sides.
@keyword NIGHT
uniform vec4 _EnvColor;
uniform vec4 _envLightColor;
// x, y, colour code and radius, in world units.
uniform vec4 _ptLight0;
uniform vec4 _ptLight1;
uniform vec4 _ptLight2;
uniform vec4 _ptLight3;
uniform vec4 _ptLight4;
uniform vec4 _ptLight5;
uniform vec4 _ptLight6;
uniform vec4 _ptLight7;

// A pool of light on the ground is half as tall as it is wide.
float Halo(vec4 lamp, vec2 place) {
  float reach = length((place - lamp.xy) * vec2(1.0, 2.0)) / max(lamp.w, 0.001);
  return 1.0 - smoothstep(0.3, 1.0, reach);
}

// White by day, and before any map has set the colours.
vec3 LightAt(vec2 place) {
#ifndef NIGHT
  return vec3(1.0);
#else
  if (_EnvColor.a == 0.0 || _EnvColor.rgb == vec3(1.0)) return vec3(1.0);

  float lamps = Halo(_ptLight0, place) + Halo(_ptLight1, place) + Halo(_ptLight2, place) + Halo(_ptLight3, place) +
                Halo(_ptLight4, place) + Halo(_ptLight5, place) + Halo(_ptLight6, place) + Halo(_ptLight7, place);
  return mix(_EnvColor.rgb, _envLightColor.rgb, min(lamps, 1.0));
#endif
}
