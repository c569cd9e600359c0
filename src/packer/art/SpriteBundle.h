#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "packer/art/BandedPng.h"
#include "packer/art/Bitmap.h"
#include "packer/art/Drawing.h"

namespace packer {

// The longest side of an atlas's pages, in pixels.
constexpr int kAtlasPageSize = 4096;

struct Picture {
  const Drawing* drawing;
  Bitmap bitmap;
};

// Whether a drawing gets a texture, and so a bundle, of its own.
bool StandsAlone(const Drawing& drawing);

// A bundle of one texture and the sprite that covers it.
std::string MakeTextureBundle(const std::string& key, const Picture& picture);

// Some pictures of an atlas packed into bands of rows as wide as its pages, and where each lies, as they are kept
// between runs. The atlas stacks the bands onto its pages and numbers those.
struct AtlasBands {
  struct Sprite {
    std::string path;
    size_t band = 0;
    std::string record;  // on texture entry 0, with its bottom counted from the band's bottom
  };

  std::vector<PngBand> bands;
  std::vector<Sprite> sprites;

  std::string ToBytes() const;
  // Throws when the bytes were not made by ToBytes.
  static AtlasBands FromBytes(std::string_view bytes);
};

// How wide the pages of an atlas of these drawings are: enough for all of them on one page where they fit, and rounded,
// so that most edits keep the width and, with it, the bands of the files that were not edited.
int AtlasWidth(std::span<const Drawing* const> drawings);

// How tall one band of that width is that holds all those drawings, or nothing when they need more than a page.
std::optional<int> BandHeight(std::span<const Drawing* const> drawings, int width);

// As many bands of that width as the pictures need, each one no taller than a page.
AtlasBands MakeAtlasBands(std::span<const Picture> pictures, int width);

// A bundle of pages that hold those bands in order, as many as fit on each, their sprites sorted by path, and the
// atlas.
std::string MakeAtlasBundle(const std::string& key, std::span<const AtlasBands> bands);

}  // namespace packer
