#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <cairo.h>

namespace packer {

// Pixels to draw on: premultiplied ARGB in native words, top row first, transparent at first.
class Bitmap {
 public:
  Bitmap(int width, int height);

  static Bitmap FromPng(std::string_view png);
  std::string ToPng() const;

  int Width() const { return cairo_image_surface_get_width(Surface()); }
  int Height() const { return cairo_image_surface_get_height(Surface()); }
  std::span<const uint32_t> Row(int y) const;

  cairo_surface_t* Surface() const { return cairo_get_target(Pen()); }
  cairo_t* Pen() const { return _pen.get(); }

  // Copies a picture here and repeats its outermost pixels `margin` times around it.
  void Paste(const Bitmap& picture, int x, int y, int margin);

  // Lays a picture over this one, enlarged about the centre.
  void Blend(const Bitmap& picture, double zoom, double opacity);

 private:
  explicit Bitmap(cairo_surface_t* surface);

  std::unique_ptr<cairo_t, decltype(&cairo_destroy)> _pen;
};

}  // namespace packer
