// A textured mesh of a map object. The map tells it from a picture by this name, and outlines it with its own texture.
@name Ember/Sprites/MeshSpriteShader
@property color _Color = 1 1 1 1 per-renderer
@property float _GreyToggle = 0 per-renderer
@property float _ColorFactor = 0 per-renderer
@property float _Ripple = 0 per-renderer
// Most batches have no ripple, and are spared its sines.
@keyword RIPPLE when _Ripple

@vertex
#include "_placed.glsl"

@fragment
#include "_object.glsl"
in vec2 v_place;

void main() {
#ifdef RIPPLE
  vec2 uv = Rippled(v_uv, v_place, _Ripple);
#else
  vec2 uv = v_uv;
#endif
  vec4 color = SampleMain(uv) * v_color * Premultiply(_Color);
  o_color = Shaded(color, v_place, _GreyToggle, _ColorFactor);
}
