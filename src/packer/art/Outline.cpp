/*
 * Sums up a picture's shape from sampled pixels: it cuts the rows into bands, finds how far solid
 * pixels reach to the left and right in each, and joins these extents into one polygon that runs
 * down the left side and back up the right.
 */
#include "packer/art/Outline.h"

#include <algorithm>

namespace packer {
namespace {

constexpr int kBands = 8;
constexpr int kSamplesPerSide = 48;
// Alpha is the top byte, so comparing whole pixels compares alpha first, whatever the colour.
constexpr uint32_t kLeastSolidPixel = 160u << 24;

// The solid pixels of some rows lie within this box, counted from the top left.
struct Band {
  int left, right, top, bottom;
};

Band MeasureBand(const Bitmap& picture, int top, int bottom) {
  const int stepX = std::max(picture.Width() / kSamplesPerSide, 1);
  const int stepY = std::max(picture.Height() / kSamplesPerSide, 1);
  // Starts inside out, so a band without solid samples keeps left >= right and TraceOutline skips
  // it.
  Band band{.left = picture.Width(), .right = 0, .top = bottom, .bottom = top};
  for (int y = top; y < bottom; y += stepY) {
    const std::span<const uint32_t> row = picture.Row(y);
    const int width = picture.Width();
    for (int x = 0; x < width; x += stepX) {
      if (row[x] < kLeastSolidPixel) continue;
      band = {std::min(band.left, x), std::max(band.right, std::min(x + stepX, width)), std::min(band.top, y),
              std::min(y + stepY, bottom)};
    }
  }
  return band;
}

}  // namespace

std::vector<engine::Vec2> TraceOutline(const Bitmap& picture) {
  const int height = picture.Height();
  std::vector<engine::Vec2> leftSide;
  std::vector<engine::Vec2> rightSide;
  const auto addRow = [&](const Band& band, int y) {
    leftSide.emplace_back(band.left, height - y);
    rightSide.emplace_back(band.right, height - y);
  };

  Band last{};
  for (int i = 0; i < kBands; ++i) {
    const Band band = MeasureBand(picture, height * i / kBands, height * (i + 1) / kBands);
    if (band.left >= band.right) continue;

    // The first corner pair sits at the top of the shape and later ones halfway down their bands;
    // the last band's bottom closes it.
    addRow(band, leftSide.empty() ? band.top : (band.top + band.bottom) / 2);
    last = band;
  }
  if (leftSide.empty()) return {};

  addRow(last, last.bottom);
  leftSide.insert(leftSide.end(), rightSide.rbegin(), rightSide.rend());
  return leftSide;
}

}  // namespace packer
