#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/render/Bitmap.h"
#include "engine/render/GpuObject.h"

namespace engine {

enum class TextureFormat { Rgba, Alpha };
enum class TextureFilter { Point, Bilinear, Mipmapped };
enum class TextureWrap { Clamp, Repeat };

// A picture that shaders sample. It reaches the GPU when it is first drawn.
class Texture : public Asset {
 public:
  // Clear, and meant for Write. An Alpha texture reads as white with that alpha.
  static Ref<Texture> Create(int width, int height, TextureFormat format = TextureFormat::Rgba);
  static Ref<Texture> FromBitmap(const Bitmap& bitmap, TextureFilter filter = TextureFilter::Bilinear);
  // From a PNG or JPEG file. A PNG is only decoded when first drawn. Damaged bytes give a logged error and nothing to
  // see.
  static Ref<Texture> FromBytes(std::string_view bytes, TextureFilter filter = TextureFilter::Bilinear);
  // One shared pixel of that colour.
  static Texture& Solid(Color32 color);
  static Texture& White();

  Texture(int width, int height, TextureFormat format);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return Vec2(_width, _height); }

  void SetFilter(TextureFilter filter);
  void SetWrap(TextureWrap wrap);

  // Replaces a rectangle whose bottom left corner is (x, y). `pixels` starts with the top row and has one byte a pixel
  // (Alpha) or four (Rgba, straight alpha). Only for a texture made by Create.
  void Write(int x, int y, int width, int height, std::span<const uint8_t> pixels);

  // Binds it to the active texture unit, uploading whatever is new.
  void Bind();

 protected:
  GpuObject& Storage() { return _storage; }

 private:
  size_t BytesPerPixel() const { return _format == TextureFormat::Alpha ? 1 : sizeof(Color32); }
  std::optional<Bitmap> Decode() const;
  void Allocate();
  void UploadChangedRows();
  void ApplySampling();

  int _width;
  int _height;
  TextureFormat _format;
  TextureFilter _filter = TextureFilter::Bilinear;
  TextureWrap _wrap = TextureWrap::Clamp;

  std::vector<uint8_t> _pixels;  // premultiplied, bottom row first
  std::string _png;
  bool _keepsPixels = true;
  int _firstChangedRow = 0;
  int _endOfChangedRows = 0;
  bool _samplingChanged = true;
  GpuObject _storage{GpuObject::Kind::Texture};
};

}  // namespace engine
