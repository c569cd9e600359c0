#include "packer/art/SpriteBundle.h"

#include <algorithm>
#include <cmath>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/assets/BundleFile.h"
#include "engine/assets/SpriteRecord.h"
#include "engine/base/Files.h"
#include "packer/art/Outline.h"

namespace packer {
namespace {

using engine::AssetKind;

constexpr int kPageSize = 4096;
constexpr int kLargestInAtlas = 1024;
constexpr float kUnitsPerWorldUnit = 100;

// Wide enough that the first two mipmap levels do not mix neighbours.
constexpr int kMargin = 4;

int WithMargins(int pixels) {
  return (pixels + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

std::string Describe(const Picture& picture, size_t textureEntry, int left, int bottom) {
  const Drawing& drawing = *picture.drawing;
  const engine::Vec2 size(drawing.pixelWidth, drawing.pixelHeight);
  engine::SpriteLayout layout{
      .rect = {static_cast<float>(left), static_cast<float>(bottom), size.x, size.y},
      .pivot = {drawing.pivotX, drawing.pivotY},
      .pixelsPerUnit = kUnitsPerWorldUnit * drawing.scale,
      .border = {.left = drawing.border.left * drawing.scale,
                 .bottom = drawing.border.bottom * drawing.scale,
                 .right = drawing.border.right * drawing.scale,
                 .top = drawing.border.top * drawing.scale},
  };
  engine::Polygon outline = TraceOutline(picture.bitmap);
  for (engine::Vec2& point : outline) point = (point - layout.pivot * size) / layout.pixelsPerUnit;
  if (!outline.empty()) layout.outline = {std::move(outline)};
  return engine::SpriteRecord{textureEntry, std::move(layout)}.ToText();
}

// Moves as many boxes as fit on one roughly square page out of `waiting`, with their places filled in.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
  constexpr double kAreaWithWaste = 1.15;
  double area = 0;
  int widest = 0;
  for (const stbrp_rect& box : waiting) {
    area += box.w * box.h;
    widest = std::max<int>(widest, box.w);
  }
  const int width = std::clamp(static_cast<int>(std::sqrt(area * kAreaWithWaste)), widest, kPageSize);

  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, kPageSize, nodes.data(), width);
  stbrp_pack_rects(&context, waiting.data(), static_cast<int>(waiting.size()));

  const auto isPlaced = [](const stbrp_rect& box) { return box.was_packed != 0; };
  std::vector<stbrp_rect> placed;
  std::ranges::copy_if(waiting, std::back_inserter(placed), isPlaced);
  std::erase_if(waiting, isPlaced);
  return placed;
}

Bitmap PaintPage(const std::vector<stbrp_rect>& boxes, std::span<const Picture> pictures) {
  int width = 0;
  int height = 0;
  for (const stbrp_rect& box : boxes) {
    width = std::max(width, box.x + box.w);
    height = std::max(height, box.y + box.h);
  }
  Bitmap page(width, height);
  for (const stbrp_rect& box : boxes) page.Paste(pictures[box.id].bitmap, box.x + kMargin, box.y + kMargin, kMargin);
  return page;
}

}  // namespace

bool StandsAlone(const Drawing& drawing) {
  return drawing.repeats || std::max(drawing.pixelWidth, drawing.pixelHeight) > kLargestInAtlas;
}

std::string MakeTextureBundle(const std::string& key, const Picture& picture) {
  const Drawing& drawing = *picture.drawing;
  return engine::BundleWriter(key)
      .Add(drawing.repeats ? AssetKind::Pattern : AssetKind::Texture, drawing.path, picture.bitmap.ToPng())
      .Add(AssetKind::Sprite, drawing.path, Describe(picture, 0, 0, 0))
      .Finish();
}

std::string MakeAtlasBundle(const std::string& key, std::span<const Picture> pictures) {
  std::vector<stbrp_rect> waiting(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    waiting[i].id = static_cast<int>(i);
    waiting[i].w = WithMargins(pictures[i].bitmap.Width());
    waiting[i].h = WithMargins(pictures[i].bitmap.Height());
  }

  const std::string tag = engine::Path::WithoutExtension(key);
  engine::BundleWriter bundle(key);
  std::vector<std::string> records(pictures.size());
  for (size_t pageIndex = 0; !waiting.empty(); ++pageIndex) {
    const std::vector<stbrp_rect> boxes = FillPage(waiting);
    const Bitmap page = PaintPage(boxes, pictures);
    bundle.Add(AssetKind::Texture, fmt::format("{}@{}", tag, pageIndex), page.ToPng());
    for (const stbrp_rect& box : boxes) {
      const Picture& picture = pictures[box.id];
      const int bottom = page.Height() - (box.y + kMargin + picture.bitmap.Height());
      records[box.id] = Describe(picture, pageIndex, box.x + kMargin, bottom);
    }
  }
  for (size_t i = 0; i < pictures.size(); ++i) bundle.Add(AssetKind::Sprite, pictures[i].drawing->path, records[i]);
  return bundle.Add(AssetKind::Atlas, tag, "").Finish();
}

}  // namespace packer
