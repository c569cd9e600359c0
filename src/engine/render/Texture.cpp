/*
 * Holds a texture's pixels in memory and brings them to the GPU when it is bound. Write only
 * changes memory and widens a range of changed rows; Bind allocates the storage the first time,
 * later sends just that range, and finally applies the sampling if it is out of date. Rows are
 * kept bottom first and RGBA colours premultiplied, whichever way they came in. Textures made from
 * images give up their pixels after the first upload and cannot be written from then on.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <map>
#include <stdexcept>

#include "engine/base/Log.h"

namespace engine {
namespace {

// Smaller levels would mix neighbouring sprites of an atlas.
constexpr int kLastMipLevel = 2;

// Adding 127 before dividing rounds to the nearest value: 200 at alpha 128 gives (25600 + 127) /
// 255 = 100. The length must be a multiple of four.
void PremultiplyAlpha(std::span<uint8_t> rgba) {
  for (size_t i = 0; i < rgba.size(); i += 4) {
    const unsigned alpha = rgba[i + 3];
    if (alpha == 255) continue;
    for (size_t channel = i; channel < i + 3; ++channel) rgba[channel] = (rgba[channel] * alpha + 127) / 255;
  }
}

std::span<const uint8_t> BytesOf(std::span<const Color32> pixels) {
  return {reinterpret_cast<const uint8_t*>(pixels.data()), pixels.size_bytes()};
}

GLenum GlFormat(TextureFormat format) {
  return format == TextureFormat::Alpha ? GL_RED : GL_RGBA;
}

}  // namespace

Texture::Texture(int width, int height, TextureFormat format)
    : _width(std::max(width, 1)), _height(std::max(height, 1)), _format(format) {}

Ref<Texture> Texture::Create(int width, int height, TextureFormat format) {
  Ref<Texture> texture = MakeRef<Texture>(width, height, format);
  // The new bytes are zero, so an RGBA texture starts out transparent.
  texture->_pixels.resize(texture->BytesPerPixel() * texture->_width * texture->_height);
  return texture;
}

Ref<Texture> Texture::FromBitmap(const Bitmap& bitmap, TextureFilter filter) {
  Ref<Texture> texture = Create(bitmap.Width(), bitmap.Height());
  texture->Write(0, 0, bitmap.Width(), bitmap.Height(), BytesOf(bitmap.Pixels()));
  texture->_filter = filter;
  texture->_keepsPixels = false;
  return texture;
}

Ref<Texture> Texture::FromBytes(std::string_view bytes, TextureFilter filter) {
  // Only the size is read now, so that it is known at once; the pixels are decoded at the first
  // Bind. Damage in them therefore shows up only then.
  if (const std::optional<Bitmap::Size> size = Bitmap::SizeOfPng(bytes)) {
    Ref<Texture> texture = MakeRef<Texture>(size->width, size->height, TextureFormat::Rgba);
    texture->_png = bytes;
    texture->_filter = filter;
    texture->_keepsPixels = false;
    return texture;
  }
  if (const std::optional<Bitmap> bitmap = Bitmap::Decode(bytes)) return FromBitmap(*bitmap, filter);

  Log::Error(fmt::format("Damaged image ({} bytes)", bytes.size()));
  return Create(1, 1);
}

Texture& Texture::Solid(Color32 color) {
  // Keeps one texture per colour until the program ends, so the returned reference stays valid and
  // is shared by everyone who asks for that colour.
  static std::map<uint32_t, Ref<Texture>> textures;

  Ref<Texture>& texture = textures[std::bit_cast<uint32_t>(color)];
  if (!texture) {
    texture = Create(1, 1);
    texture->Write(0, 0, 1, 1, BytesOf({&color, 1}));
    texture->SetFilter(TextureFilter::Point);
  }
  return *texture;
}

Texture& Texture::White() {
  static Texture& white = Solid({255, 255, 255, 255});
  return white;
}

void Texture::SetFilter(TextureFilter filter) {
  // Uses |= so that a change still waiting for Bind is not forgotten when the same filter is set
  // again.
  _samplingChanged |= filter != _filter;
  _filter = filter;
}

void Texture::SetWrap(TextureWrap wrap) {
  _samplingChanged |= wrap != _wrap;
  _wrap = wrap;
}

void Texture::Write(int x, int y, int width, int height, std::span<const uint8_t> pixels) {
  if (width <= 0 || height <= 0) return;

  const size_t rowBytes = width * BytesPerPixel();
  // Subtracting from the texture's size, instead of adding to x and y, avoids integer overflow for
  // huge arguments.
  const bool fits = x >= 0 && y >= 0 && width <= _width - x && height <= _height - y;
  if (!fits || _pixels.empty() || pixels.size() < rowBytes * height) throw std::out_of_range("bad texture write");

  for (int row = 0; row < height; ++row) {
    // The input has its top row first and the storage its bottom row. Writing two rows at y = 1
    // puts input row 0 into stored row 2 and input row 1 into stored row 1.
    uint8_t* target = &_pixels[(static_cast<size_t>(y + height - 1 - row) * _width + x) * BytesPerPixel()];
    std::copy_n(&pixels[row * rowBytes], rowBytes, target);
    if (_format == TextureFormat::Rgba) PremultiplyAlpha({target, rowBytes});
  }
  // An end of 0 means that nothing is pending, and the old first row is then meaningless. Two
  // writes to rows 2-3 and 8-9 merge into 2 up to but not including 10, so the rows between are
  // sent as well.
  _firstChangedRow = _endOfChangedRows > 0 ? std::min(_firstChangedRow, y) : y;
  _endOfChangedRows = std::max(_endOfChangedRows, y + height);
}

void Texture::Bind() {
  // Has to be asked before Name, which brings the GL object into being.
  const bool isNew = !_storage.Exists();
  glBindTexture(GL_TEXTURE_2D, _storage.Name());

  if (isNew) {
    Allocate();
  } else if (_endOfChangedRows > 0) {
    UploadChangedRows();
  }
  _endOfChangedRows = 0;
  // Comes after the upload, because the smaller mip levels are computed from the pixels just sent.
  if (_samplingChanged) ApplySampling();
}

// Turned into what the GPU takes in place, so that a large atlas is held only once beside the GPU's copy.
std::optional<Bitmap> Texture::Decode() const {
  std::optional<Bitmap> bitmap = Bitmap::Decode(_png);
  // The storage is sized by what FromBytes read, so an image that decodes to another size must not
  // be uploaded.
  if (!bitmap || bitmap->Width() != _width || bitmap->Height() != _height) {
    Log::Error(fmt::format("Damaged image '{}'", Name()));
    return std::nullopt;
  }
  bitmap->FlipVertically();
  PremultiplyAlpha({reinterpret_cast<uint8_t*>(bitmap->Pixels().data()), bitmap->Pixels().size_bytes()});
  return bitmap;
}

void Texture::Allocate() {
  std::optional<Bitmap> decoded;
  if (!_png.empty()) {
    decoded = Decode();
    // A damaged image becomes a blank one of the promised size.
    if (!decoded) _pixels.assign(BytesPerPixel() * _width * _height, 0);
  }
  const void* pixels = _pixels.empty() ? nullptr : _pixels.data();
  if (decoded) pixels = decoded->Pixels().data();

  const bool isAlpha = _format == TextureFormat::Alpha;
  // GL assumes rows padded to four bytes by default, which would skew a one-byte format with a
  // width such as 5.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, isAlpha ? GL_R8 : GL_RGBA8, _width, _height, 0, GlFormat(_format), GL_UNSIGNED_BYTE,
               pixels);
  // Only red is stored, so the other channels are made to read it too. A sample is then (a, a, a,
  // a), which is premultiplied white.
  if (isAlpha) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
  }
  // Assigning a new vector gives the memory back, which clear() would not do.
  if (!_keepsPixels) _pixels = std::vector<uint8_t>();
  _samplingChanged = true;
}

void Texture::UploadChangedRows() {
  // Sends whole rows even for a narrow write, so the source is one unbroken block and GL needs no
  // row length.
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstChangedRow, _width, _endOfChangedRows - _firstChangedRow,
                  GlFormat(_format), GL_UNSIGNED_BYTE, &_pixels[BytesPerPixel() * _width * _firstChangedRow]);
  // The smaller levels still show the old pixels, so this makes Bind generate them again.
  _samplingChanged |= _filter == TextureFilter::Mipmapped;
}

void Texture::ApplySampling() {
  const GLint enlarged = _filter == TextureFilter::Point ? GL_NEAREST : GL_LINEAR;
  const bool isMipmapped = _filter == TextureFilter::Mipmapped;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarged);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isMipmapped ? GL_LINEAR_MIPMAP_NEAREST : enlarged);
  if (isMipmapped) {
    // Set before generating, so that only levels 1 and 2 are made: 2048 pixels shrink to 1024 and
    // 512.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
    glGenerateMipmap(GL_TEXTURE_2D);
  }

  const GLint wrap = _wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  _samplingChanged = false;
}

}  // namespace engine
