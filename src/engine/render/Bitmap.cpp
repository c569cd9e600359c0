/*
 * Holds pictures as rows of RGBA pixels, top row first, and converts them from and to PNG and JPEG
 * through SDL_image. Decoding copies the rows into a bitmap of its own, while encoding lends the
 * bitmap's pixels to SDL without a copy. Bytes that cannot be decoded give no bitmap and a failed
 * encoding gives an empty string, but a pixel index outside the picture throws.
 */
#include "engine/render/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kBitsPerPixel = 32;

// The surface borrows the pixels, so the bitmap must outlive it. The cast drops `const` only
// because SDL asks for a writable pointer; the encoders just read.
Surface ViewOf(const Bitmap& bitmap) {
  void* pixels = const_cast<Color32*>(bitmap.Pixels().data());
  const int pitch = bitmap.Width() * static_cast<int>(sizeof(Color32));
  return {SDL_CreateRGBSurfaceWithFormatFrom(pixels, bitmap.Width(), bitmap.Height(), kBitsPerPixel, pitch,
                                             SDL_PIXELFORMAT_RGBA32),
          SDL_FreeSurface};
}

// Runs an encoder against a stream that appends to a string. Empty when it fails.
template <class Encoder>
std::string Encode(const Bitmap& bitmap, Encoder encode) {
  const Surface surface = ViewOf(bitmap);
  if (bitmap.IsEmpty() || !surface) return {};

  std::string bytes;
  // The stream lives on the stack and has no close function, which is why the encoders are passed
  // 0 and leave it open.
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &bytes;
  stream.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Reports that the stream cannot seek; bytes are only ever appended.
  stream.seek = [](SDL_RWops*, Sint64, int) -> Sint64 { return -1; };
  if (encode(surface.get(), &stream) != 0) return {};
  return bytes;
}

}  // namespace

// Negative sides become 0. The product is taken as `size_t`, since 50000 by 50000 would overflow
// an `int`.
Bitmap::Bitmap(int width, int height, Color32 fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(static_cast<size_t>(_width) * _height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;

  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
  // Whatever is not a JPEG is tried as a PNG, so other formats yield nothing.
  const auto load = IMG_isJPG(stream.get()) ? IMG_LoadJPG_RW : IMG_LoadPNG_RW;
  const Surface decoded(load(stream.get()), SDL_FreeSurface);
  if (!decoded) return std::nullopt;

  // Most pictures decode to this format already, and a copy of a large atlas is worth saving.
  Surface converted(nullptr, SDL_FreeSurface);
  if (decoded->format->format != SDL_PIXELFORMAT_RGBA32) {
    converted.reset(SDL_ConvertSurfaceFormat(decoded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) return std::nullopt;
  }
  const SDL_Surface& rgba = converted ? *converted : *decoded;

  Bitmap bitmap(rgba.w, rgba.h);
  for (int y = 0; y < bitmap._height; ++y) {
    // Copied row by row, because SDL may pad its rows and `pitch` can then exceed the width in
    // bytes.
    const char* row = static_cast<const char*>(rgba.pixels) + static_cast<ptrdiff_t>(y) * rgba.pitch;
    std::memcpy(&bitmap.At(0, y), row, bitmap._width * sizeof(Color32));
  }
  return bitmap;
}

// Reads the size from the file's header without decoding the picture. At least 24 bytes are
// needed, as the height occupies the four from offset 20.
std::optional<Bitmap::Size> Bitmap::SizeOfPng(std::string_view bytes) {
  constexpr size_t kWidthOffset = 16;
  constexpr size_t kHeightOffset = 20;
  constexpr uint32_t kLargestSide = 16384;
  if (!bytes.starts_with("\x89PNG") || bytes.size() < kHeightOffset + sizeof(uint32_t)) return std::nullopt;

  const auto numberAt = [&](size_t offset) {
    uint32_t number = 0;
    std::memcpy(&number, &bytes[offset], sizeof number);
    // PNG stores numbers with the highest byte first: the bytes 0, 0, 2, 0 mean 512.
    return SDL_SwapBE32(number);
  };
  const uint32_t width = numberAt(kWidthOffset);
  const uint32_t height = numberAt(kHeightOffset);
  // The upper bound also ensures that both sides fit an `int`.
  if (std::min(width, height) == 0 || std::max(width, height) > kLargestSide) return std::nullopt;
  return Size{static_cast<int>(width), static_cast<int>(height)};
}

std::string Bitmap::EncodePng() const {
  return Encode(*this, [](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SavePNG_RW(surface, stream, 0); });
}

std::string Bitmap::EncodeJpeg(int quality) const {
  return Encode(*this,
                [=](SDL_Surface* surface, SDL_RWops* stream) { return IMG_SaveJPG_RW(surface, stream, 0, quality); });
}

// Blends the four pixels nearest to a point, where v = 1 is the top edge. Points beyond an edge
// take the edge's colour.
Color Bitmap::Sample(float u, float v) const {
  const auto clamp = [](float value, int size) { return value > 0 ? std::min(value, size - 1.0f) : 0.0f; };
  // Pixel centres lie at halves, hence the 0.5. In a picture 4 wide, u = 0.5 gives x = 1.5, an
  // even blend of columns 1 and 2.
  const float x = clamp(u * _width - 0.5f, _width);
  const float y = clamp((1 - v) * _height - 0.5f, _height);
  const int left = static_cast<int>(x);
  const int right = std::min(left + 1, _width - 1);
  const int top = static_cast<int>(y);

  const auto along = [&](int row) {
    return glm::mix(At(left, row).ToColor().ToVec4(), At(right, row).ToColor().ToVec4(), x - left);
  };
  const Vec4 mixed = glm::mix(along(top), along(std::min(top + 1, _height - 1)), y - top);
  return {mixed.r, mixed.g, mixed.b, mixed.a};
}

void Bitmap::FlipVertically() {
  if (IsEmpty()) return;
  // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays. The end of a row is
  // reached by adding to a pointer, because x = `_width` is no valid pixel.
  for (int y = 0; y < _height / 2; ++y) std::swap_ranges(&At(0, y), &At(0, y) + _width, &At(0, _height - 1 - y));
}

size_t Bitmap::IndexOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= _width || y >= _height) throw std::out_of_range("pixel outside the image");
  // Rows follow each other without gaps: in a picture 10 wide, (3, 2) is pixel 23.
  return static_cast<size_t>(y) * _width + x;
}

}  // namespace engine
