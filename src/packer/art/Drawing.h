#pragma once

#include <string>

#include "packer/source/Problems.h"

namespace packer {

// The widths of a nine-slice frame, in a drawing's units.
struct Border {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// One sprite before it is rasterised.
struct Drawing {
  Location where;
  std::string path;

  // A document that holds all that the picture needs and nothing else, so that equal text means equal pixels.
  std::string svg;

  int pixelWidth = 0;
  int pixelHeight = 0;
  float scale = 1;  // pixels to a unit

  // Fractions of the size, from the bottom left.
  float pivotX = 0.5f;
  float pivotY = 0.5f;

  Border border;
  bool repeats = false;
};

}  // namespace packer
