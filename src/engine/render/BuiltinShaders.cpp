/*
 * Holds the shader sources as string constants and hands them out as one span over static storage,
 * so the views stay valid for the whole run. A text gives its name first, then its properties and
 * states, then the stages it replaces; `kUi` replaces none. `PlaceVertex`, `SampleMain` and
 * `Premultiply` are called here but not defined, so whatever builds these texts has to supply
 * them.
 */
#include "engine/render/BuiltinShaders.h"

namespace engine {
namespace {

// The tint is per-renderer, so `DrawQueue` stores it beside each vertex instead of in the state,
// and sprites of different tints can share a batch.
constexpr std::string_view kSprite = R"(
@name Sprites/Default
@property color _Color = 1 1 1 1 per-renderer
@vertex
void main() {
  PlaceVertex(a_position);
  v_color *= Premultiply(_Color);
}
)";

// The tint is read as `_RenderColor`, so a value set under `_Color` does not reach this shader.
constexpr std::string_view kAdditive = R"(
@name Sprites/Additive
@property color _RenderColor = 1 1 1 1 per-renderer
@blend additive
@vertex
void main() {
  PlaceVertex(a_position);
  v_color *= Premultiply(_RenderColor);
}
)";

// Draws text too: an alpha texture reads as premultiplied white.
constexpr std::string_view kUi = "@name UI/Default";

// `_Color` is part of the state here, so draws in two colors cannot share a batch.
constexpr std::string_view kPlainColor = R"(
@name Plain/Color
@property color _Color = 1 1 1 1
@fragment
void main() { o_color = v_color * Premultiply(_Color); }
)";

// Lit from the viewer's upper left, like the drawn art. A face's normal follows from how its position changes.
constexpr std::string_view kModel = R"(
@name Model/Default
@property color _Color = 1 1 1 1
@depth write
@vertex
out vec3 v_position;
flat out vec3 v_toLight;
vec3 ViewAxis(int i) { return normalize(vec3(_ViewProjection[0][i], _ViewProjection[1][i], _ViewProjection[2][i])); }
void main() {
  PlaceVertex(a_position);
  v_position = a_position;
  v_toLight = normalize(-0.5 * ViewAxis(0) + 0.8 * ViewAxis(1) - 0.5 * ViewAxis(2));
}
@fragment
in vec3 v_position;
flat in vec3 v_toLight;
void main() {
  vec3 normal = normalize(cross(dFdy(v_position), dFdx(v_position)));
  o_color = SampleMain(v_uv) * v_color * Premultiply(_Color);
  o_color.rgb *= 0.72 + 0.28 * dot(normal, v_toLight);
}
)";

constexpr std::string_view kCopy = R"(
@name Blit/Copy
@blend none
@fragment
void main() { o_color = SampleMain(v_uv); }
)";

// A new text must be listed here to be handed out.
constexpr std::string_view kTexts[] = {kSprite, kAdditive, kUi, kPlainColor, kModel, kCopy};

}  // namespace

std::span<const std::string_view> BuiltinShaderTexts() {
  return kTexts;
}

}  // namespace engine
