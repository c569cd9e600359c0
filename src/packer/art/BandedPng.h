#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "packer/art/Bitmap.h"

namespace packer {

// Rows of a PNG picture, filtered and compressed without reference to any rows above them, so that the bands of a page
// can be made and kept apart and then joined into one file without compressing anything again.
struct PngBand {
  int width = 0;
  int height = 0;
  uint32_t checksum = 0;  // of the filtered rows, as the zlib stream sums them
  std::string deflated;   // ends on a byte boundary with a flush, not with the last block

  static PngBand Compress(const Bitmap& rows);

  // Throws when the bytes were not made by ToBytes.
  static PngBand FromBytes(std::string_view bytes);
  std::string ToBytes() const;
};

// A PNG file of straight-alpha RGBA pixels with those bands stacked from the top, which must be equally wide.
std::string JoinPngBands(std::span<const PngBand* const> bands);

}  // namespace packer
