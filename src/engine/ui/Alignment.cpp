/*
 * Reads alignments, axes and margins from text, and turns an alignment into shares of spare room.
 * Each parser returns false and leaves `value` as it was when the text doesn't fit.
 */
#include "engine/ui/Alignment.h"

#include <algorithm>
#include <array>

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr int kColumns = 3;
// In the order of `Alignment`, row by row, since positions are cast to the enum.
constexpr std::array<std::string_view, 9> kAlignmentNames = {
    "topleft", "top", "topright", "left", "center", "right", "bottomleft", "bottom", "bottomright"};

}  // namespace

// `BottomRight` is 8, so column 2 and row 2 give (1, 1); `Top` gives (0.5, 0).
Vec2 LeadingShare(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vec2(index % kColumns, index / kColumns) / 2.0f;
}

bool ParseField(std::string_view text, Alignment& value) {
  // Case and hyphens don't matter: "Top-Left" is found as "topleft".
  const auto found = std::ranges::find(kAlignmentNames, ToLower(Replace(text, "-", "")));
  if (found == kAlignmentNames.end()) return false;

  value = static_cast<Alignment>(found - kAlignmentNames.begin());
  return true;
}

bool ParseField(std::string_view text, Axis& value) {
  if (text != "horizontal" && text != "vertical") return false;

  value = text == "horizontal" ? Axis::Horizontal : Axis::Vertical;
  return true;
}

bool ParseField(std::string_view text, Padding& value) {
  std::vector<float> sides;
  for (const std::string& word : SplitWords(text)) {
    const std::optional<float> side = TryParseFloat(word);
    if (!side) return false;
    sides.push_back(*side);
  }

  const size_t count = sides.size();
  if (count != 1 && count != 2 && count != 4) return false;

  // The remainder repeats short lists: "4 8" gives left 4, top 8, right 4, bottom 8.
  value = {sides[0], sides[1 % count], sides[2 % count], sides[3 % count]};
  return true;
}

}  // namespace engine
