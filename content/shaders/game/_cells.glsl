// A swarm of pictures on one quad, which spans 2 x 2 units whatever its size in the world. The including shader says
// where each cell is, by defining CellAt.
#include "_night.glsl"
#include "_noise.glsl"
in vec2 v_place;

const int kCells = 18;

struct Cell {
  vec2 center;
  float life;  // From 0 to 1; outside that it is not shown.
  float angle;
  float opacity;
};

Cell CellAt(float index, float seconds);

float Chance(float index, float salt) { return Hash(vec2(index * 7.0 + 3.0, salt * 13.0 + 5.0)); }

// A cell lives for `span` seconds, then waits out the silence. `order` spreads the births over that span.
float LifeAt(float seconds, float order, float span) { return mod(seconds - order * span, span + _SilentTime) / span; }

vec4 Frame(vec2 uv, float seconds) {
  vec2 grid = max(vec2(_FrameColCount, _FrameRowCount), 1.0);
  float frame = mod(floor(seconds * _AniSpeed), max(_FrameClipCount, 1.0));
  vec2 corner = vec2(mod(frame, grid.x), grid.y - 1.0 - floor(frame / grid.x));
  return textureLod(_MainTex, (corner + uv) / grid, 1.0);
}

vec4 Swarm(vec2 point, float ownLight) {
  float seconds = _Time.y - _TimeOffset;
  vec4 sum = vec4(0.0);
  for (int i = 0; i < kCells; ++i) {
    Cell cell = CellAt(float(i), seconds);
    float radius = _CellScale * mix(_FadeInScale, _FadeOutScale, cell.life) * (1.0 - _CellScaleRand * Chance(float(i), 9.0));
    vec2 turn = vec2(cos(cell.angle), sin(cell.angle));
    vec2 within = mat2(turn.x, -turn.y, turn.y, turn.x) * (point - cell.center) / radius;
    if (cell.life > 1.0 || max(abs(within.x), abs(within.y)) > 0.98) continue;

    float fade = smoothstep(0.0, _FadeIn, cell.life) * (1.0 - smoothstep(_FadeOut, 1.0, cell.life)) * cell.opacity;
    vec4 color = Frame(within * 0.5 + 0.5, seconds) * Premultiply(mix(_Color, _FadeOutColor, cell.life)) * fade;
    sum = color + sum * (1.0 - color.a);
  }
  sum.rgb *= mix(LightAt(v_place), vec3(1.0), ownLight);
  vec2 toEdge = min(v_uv, 1.0 - v_uv);
  return sum * _Transparent * smoothstep(0.0, 0.05, min(toEdge.x, toEdge.y));
}
