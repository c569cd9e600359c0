/*
 * Converts a sprite's layout to and from one line of numbers separated by spaces. Parsing and
 * writing share FieldsOf, so a field added there changes both, and records written before no
 * longer fit.
 */
#include "engine/assets/SpriteRecord.h"

#include <array>
#include <cmath>

#include "engine/base/Text.h"

namespace engine {
namespace {

// The numbers between the texture's entry and the outline, in the order in which they are written.
auto FieldsOf(auto& layout) {
  // These point into the layout, which must outlive the array; for a const layout they are
  // pointers to const.
  return std::array{&layout.rect.x,        &layout.rect.y,       &layout.rect.width,    &layout.rect.height,
                    &layout.pivot.x,       &layout.pivot.y,      &layout.pixelsPerUnit, &layout.border.left,
                    &layout.border.bottom, &layout.border.right, &layout.border.top};
}

}  // namespace

std::optional<SpriteRecord> SpriteRecord::Parse(std::string_view text) {
  const std::vector<std::string> words = Split(text, ' ');
  SpriteRecord record;
  record.textureEntry = ParseInt(words[0], -1);

  std::vector<float> numbers;
  for (const std::string& word : std::span(words).subspan(1)) {
    numbers.push_back(ParseFloat(word, NAN));
    // NAN stands for a word that is no number, so this one test turns down both those and
    // infinities.
    if (!std::isfinite(numbers.back())) return std::nullopt;
  }
  const auto fields = FieldsOf(record.layout);
  if (numbers.size() < fields.size()) return std::nullopt;
  for (size_t i = 0; i < fields.size(); ++i) *fields[i] = numbers[i];
  if (record.layout.pixelsPerUnit <= 0) return std::nullopt;

  Polygon outline;
  // The outline starts at index 11. With 17 numbers it gets three points; a last number without a
  // partner is ignored.
  for (size_t i = fields.size(); i + 1 < numbers.size(); i += 2) outline.emplace_back(numbers[i], numbers[i + 1]);
  if (!outline.empty()) record.layout.outline = {std::move(outline)};
  return record;
}

std::string SpriteRecord::ToText() const {
  std::string text = engine::ToText(textureEntry);
  for (const float* field : FieldsOf(layout)) text += Format(" {0}", *field);
  if (layout.outline.empty()) return text;

  for (const Vec2& point : layout.outline.front()) text += Format(" {0:f3} {1:f3}", point.x, point.y);
  return text;
}

}  // namespace engine
