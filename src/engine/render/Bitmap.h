#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Vertex.h"

namespace engine {

// A picture in memory: straight alpha, top row first.
class Bitmap {
 public:
  static constexpr int kDefaultJpegQuality = 75;

  struct Size {
    int width;
    int height;
  };

  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  // Reads a PNG or JPEG file. Nothing when it is damaged.
  static std::optional<Bitmap> Decode(std::string_view bytes);
  // From the header alone. Nothing for what is no PNG file.
  static std::optional<Size> SizeOfPng(std::string_view bytes);
  std::string EncodePng() const;
  std::string EncodeJpeg(int quality = kDefaultJpegQuality) const;

  int Width() const { return _width; }
  int Height() const { return _height; }
  bool IsEmpty() const { return _pixels.empty(); }

  std::span<Color32> Pixels() { return _pixels; }
  std::span<const Color32> Pixels() const { return _pixels; }
  // y counts from the top. Throws outside the picture.
  Color32& At(int x, int y) { return _pixels[IndexOf(x, y)]; }
  Color32 At(int x, int y) const { return _pixels[IndexOf(x, y)]; }
  // Bilinear, at texture coordinates: (0, 0) is the bottom left corner.
  Color Sample(float u, float v) const;

  void FlipVertically();

 private:
  size_t IndexOf(int x, int y) const;

  int _width = 0;
  int _height = 0;
  std::vector<Color32> _pixels;
};

}  // namespace engine
