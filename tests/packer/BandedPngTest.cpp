/*
 * Checks that a picture compressed in separate bands of rows decodes, once the bands are joined,
 * to the same pixels as the picture written as one PNG. One drawn bitmap is cut into bands of
 * uneven height, and each band goes through its byte form and back before the join. A band of
 * another width must be refused.
 */
#include <gmock/gmock.h>

#include <vector>

#include "engine/render/Bitmap.h"
#include "packer/art/BandedPng.h"

namespace {

using packer::PngBand;

// Soft edges, half-clear colours and hard ones, so that every filter and every rounding of the alpha is used.
packer::Bitmap Drawn(int width, int height) {
  packer::Bitmap picture(width, height);
  cairo_t* pen = picture.Pen();
  cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, width, height);
  cairo_pattern_add_color_stop_rgba(gradient, 0, 0.9, 0.2, 0.1, 0.05);
  cairo_pattern_add_color_stop_rgba(gradient, 1, 0.1, 0.6, 0.9, 0.95);
  cairo_set_source(pen, gradient);
  cairo_paint(pen);
  cairo_pattern_destroy(gradient);

  cairo_set_source_rgba(pen, 1, 0.8, 0.3, 0.5);
  cairo_arc(pen, width * 0.4, height * 0.6, width * 0.3, 0, 6.3);
  cairo_fill(pen);
  cairo_set_source_rgb(pen, 0.2, 0.3, 0.1);
  cairo_rectangle(pen, 3, 5, 9, 11);
  cairo_fill(pen);
  return picture;
}

TEST(BandedPng, ReadsAsTheSamePixelsAsTheWholePictureWrittenAtOnce) {
  constexpr int kWidth = 37;
  const packer::Bitmap whole = Drawn(kWidth, 50);

  std::vector<PngBand> bands;
  int top = 0;
  // The heights add up to the 50 rows of the whole, so the bands start at rows 0, 1 and 13.
  for (const int height : {1, 12, 37}) {
    packer::Bitmap rows(kWidth, height);
    // Pasting at -top brings row top of the whole to row 0 of the band.
    rows.Paste(whole, 0, -top, 0);
    bands.push_back(PngBand::FromBytes(PngBand::Compress(rows).ToBytes()));
    top += height;
  }
  // Taken only now, because push_back may move the elements and leave earlier pointers dangling.
  const std::vector<const PngBand*> stacked{&bands[0], &bands[1], &bands[2]};

  const engine::Bitmap expected = engine::Bitmap::Decode(whole.ToPng()).value();
  const std::optional<engine::Bitmap> joined = engine::Bitmap::Decode(packer::JoinPngBands(stacked));
  ASSERT_TRUE(joined);
  ASSERT_EQ(joined->Width(), kWidth);
  ASSERT_EQ(joined->Height(), 50);
  EXPECT_TRUE(std::ranges::equal(joined->Pixels(), expected.Pixels()));

  const PngBand narrower = PngBand::Compress(packer::Bitmap(kWidth - 1, 3));
  EXPECT_THROW(packer::JoinPngBands(std::vector<const PngBand*>{&bands[0], &narrower}), std::runtime_error);
}

}  // namespace
