#pragma once

#include <span>
#include <string>

#include "packer/art/Bitmap.h"
#include "packer/art/Drawing.h"

namespace packer {

struct Picture {
  const Drawing* drawing;
  Bitmap bitmap;
};

// Whether a drawing gets a texture, and so a bundle, of its own.
bool StandsAlone(const Drawing& drawing);

// A bundle of one texture and the sprite that covers it.
std::string MakeTextureBundle(const std::string& key, const Picture& picture);

// A bundle of as many pages as the pictures need, their sprites, and the atlas.
std::string MakeAtlasBundle(const std::string& key, std::span<const Picture> pictures);

}  // namespace packer
