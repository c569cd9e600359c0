/*
 * Turns lines, quads and textured rectangles into quads for the draw queue, choosing the material
 * before adding each.
 */
#include "engine/render/Painter.h"

namespace engine {
namespace {

constexpr float kLineWidth = 1.5f;  // pixels

}  // namespace

void Painter::DrawLine(Vec3 from, Vec3 to, Color color) {
  const View& view = _queue.GetView();
  const Vec4 start = view.viewProjection * Vec4(from, 1);
  const Vec4 end = view.viewProjection * Vec4(to, 1);
  // Measured in pixels, so that the line is equally thick in all directions on a target that is
  // not square.
  const Vec2 along = Normalized((Vec2(end) / end.w - Vec2(start) / start.w) * view.targetSize);

  // Clip space is 2 wide, so 1.5 / targetSize is 0.75 pixels to each side.
  const Vec2 halfWidth = Vec2(-along.y, along.x) * kLineWidth / view.targetSize;
  const Vec3 sideways = glm::inverse(view.viewProjection) * Vec4(halfWidth, 0, 0);
  // Multiplying by w cancels the perspective division, which would thin the far end.
  DrawQuad(from - sideways * start.w, from + sideways * start.w, to + sideways * end.w, to - sideways * end.w, color);
}

void Painter::DrawQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  _queue.Use(_material ? *_material : Material::PlainColor());
  _queue.AddQuad({{{a, {}, color}, {b, {}, color}, {c, {}, color}, {d, {}, color}}});
}

void Painter::DrawTexture(const Rect& rect, Texture& texture, Color tint) {
  _queue.Use(Material::DefaultUi(), &texture);
  _queue.AddQuad(MakeQuad(rect.Min(), rect.Max(), tint));
}

}  // namespace engine
