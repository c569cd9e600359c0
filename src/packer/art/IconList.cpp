/*
 * Turns one line of an icon list into a Drawing by filling an SVG template with the emoji, its
 * tint and an optional badge.
 */
#include "packer/art/IconList.h"

#include "engine/base/Text.h"

namespace packer {
namespace {

constexpr int kIconSize = 128;

constexpr std::string_view kIcon =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128">)svg"
    R"svg(<filter id="tint" color-interpolation-filters="sRGB">)svg"
    R"svg(<feColorMatrix type="hueRotate" values="{}"/><feColorMatrix type="saturate" values="{}"/></filter>)svg"
    R"svg(<image href="emoji:{}" width="128" height="128" filter="url(#tint)"/>{}</svg>)svg";

// Placed at 62 and 66 wide, the badge ends at 128, in the bottom right corner. It stands outside
// the tinted image and so keeps its own colours.
constexpr std::string_view kBadge = R"(<image href="emoji:{}" x="62" y="62" width="66" height="66"/>)";

}  // namespace

Drawing ReadIcon(const SourceLine& line, const std::string& folder) {
  if (line.words.size() < 2) line.where.Fail("an icon needs a name and an emoji");

  // The first two words are the name and the emoji, and the check above makes skipping them valid.
  const Options options(std::span(line.words).subspan(2), {"badge", "hue", "saturation"}, line.where);
  const std::string badge = options.Text("badge");
  // A hue rotation of 0 and a saturation of 1 change no colours.
  return {
      .where = line.where,
      .path = engine::ToLower(folder + "/" + line.words[0]),
      .svg = fmt::format(kIcon, options.Number("hue", 0, -360, 360), options.Number("saturation", 1, 0, 4),
                         line.words[1], badge.empty() ? "" : fmt::format(kBadge, badge)),
      .pixelWidth = kIconSize,
      .pixelHeight = kIconSize,
  };
}

}  // namespace packer
