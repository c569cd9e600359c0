/*
 * Wraps a cairo image surface and the pen that draws on it, reading and writing PNG data through
 * memory instead of files. The pen owns the surface, so one smart pointer releases both. Failures
 * of cairo while creating, reading or writing a picture become exceptions.
 */
#include "packer/art/Bitmap.h"

#include <cstring>
#include <stdexcept>

namespace packer {
namespace {

cairo_status_t ReadFromView(void* view, unsigned char* data, unsigned length) {
  auto& rest = *static_cast<std::string_view*>(view);
  // Data that is cut short must end in an error, not in a read past the view.
  if (rest.size() < length) return CAIRO_STATUS_READ_ERROR;

  std::memcpy(data, rest.data(), length);
  rest.remove_prefix(length);
  return CAIRO_STATUS_SUCCESS;
}

cairo_status_t AppendToString(void* string, const unsigned char* data, unsigned length) {
  static_cast<std::string*>(string)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

void Check(cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(cairo_status_to_string(status));
}

}  // namespace

Bitmap::Bitmap(cairo_surface_t* surface) : _pen(cairo_create(surface), cairo_destroy) {
  // The pen holds a reference of its own, so this one is given up at once. A surface that failed,
  // say from a broken PNG, gives a pen in an error state, which the check below turns into an
  // exception.
  cairo_surface_destroy(surface);
  Check(cairo_status(Pen()));
}

Bitmap::Bitmap(int width, int height) : Bitmap(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {}

Bitmap Bitmap::FromPng(std::string_view png) {
  return Bitmap(cairo_image_surface_create_from_png_stream(ReadFromView, &png));
}

std::string Bitmap::ToPng() const {
  std::string png;
  Check(cairo_surface_write_to_png_stream(Surface(), AppendToString, &png));
  return png;
}

std::span<const uint32_t> Bitmap::Row(int y) const {
  // Cairo may still hold back drawing, so the pixels are complete only after a flush.
  cairo_surface_flush(Surface());
  const unsigned char* row = cairo_image_surface_get_data(Surface()) + y * cairo_image_surface_get_stride(Surface());
  return {reinterpret_cast<const uint32_t*>(row), static_cast<size_t>(Width())};
}

void Bitmap::Paste(const Bitmap& picture, int x, int y, int margin) {
  cairo_set_source_surface(Pen(), picture.Surface(), x, y);
  // Outside the picture this repeats its nearest edge pixel, which fills the margin that the
  // larger rectangle adds.
  cairo_pattern_set_extend(cairo_get_source(Pen()), CAIRO_EXTEND_PAD);
  cairo_rectangle(Pen(), x - margin, y - margin, picture.Width() + 2 * margin, picture.Height() + 2 * margin);
  cairo_fill(Pen());
}

void Bitmap::Blend(const Bitmap& picture, double zoom, double opacity) {
  cairo_save(Pen());
  // With the origin in the middle, scaling leaves the centre in place; the picture is then set
  // back by half its own size.
  cairo_translate(Pen(), Width() / 2.0, Height() / 2.0);
  cairo_scale(Pen(), zoom, zoom);
  cairo_set_source_surface(Pen(), picture.Surface(), -picture.Width() / 2.0, -picture.Height() / 2.0);
  cairo_pattern_set_extend(cairo_get_source(Pen()), CAIRO_EXTEND_PAD);
  cairo_pattern_set_filter(cairo_get_source(Pen()), CAIRO_FILTER_BILINEAR);
  cairo_paint_with_alpha(Pen(), opacity);
  cairo_restore(Pen());
}

}  // namespace packer
