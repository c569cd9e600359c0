/*
 * Packs rendered pictures into texture pages and writes the sprite records that locate them.
 * MakeAtlasBands packs and compresses one group of pictures into bands, which ToBytes and
 * FromBytes store and restore, and MakeAtlasBundle stacks the bands of several groups onto pages
 * without packing them again. Boxes are packed with y counted from the top, while sprite records
 * count from the bottom, so positions are flipped once within the band and then shifted by the
 * rows below it on the page. A drawing that stands alone skips all this and fills its own texture.
 */
#include "packer/art/SpriteBundle.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include "engine/assets/BundleFile.h"
#include "engine/assets/SpriteRecord.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "packer/art/Outline.h"

namespace packer {
namespace {

using engine::AssetKind;

constexpr int kLargestInAtlas = 1024;
constexpr float kUnitsPerWorldUnit = 100;

// Wide enough that the first two mipmap levels do not mix neighbours.
constexpr int kMargin = 4;

// Rounds the size up to a multiple of the margin and adds a margin on both sides: 10 pixels become
// 12 + 8 = 20.
int WithMargins(int pixels) {
  return (pixels + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

// A sprite record on texture entry 0.
std::string Describe(const Picture& picture, int left, int bottom) {
  // The rectangle is in pixels, but the outline is in world units around the pivot. At scale 2
  // there are 200 pixels per unit, so with a width of 200 and pivotX 0.5 the right edge lies at
  // (200 - 100) / 200 = 0.5.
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

  return engine::SpriteRecord{0, std::move(layout)}.ToText();
}

// Moves a record that was made for a band onto its page.
std::string RecordOn(size_t page, int rowsBelowBand, std::string_view record) {
  // Bands are as wide as their page and start at its left edge, so the entry and y change while x
  // stays.
  std::optional<engine::SpriteRecord> placed = engine::SpriteRecord::Parse(record);
  if (!placed) throw std::runtime_error("the bands of an atlas are damaged");

  placed->textureEntry = page;
  placed->layout.rect.y += static_cast<float>(rowsBelowBand);
  return placed->ToText();
}

// Takes the text up to the next `end` from the front of `rest`.
std::string_view Take(std::string_view& rest, char end) {
  // The separator is dropped from both the result and the rest. The result is a view into the
  // caller's bytes, so it must be copied to outlive them.
  const size_t length = rest.find(end);
  if (length == rest.npos) throw std::runtime_error("the bands of an atlas are cut short");

  const std::string_view taken = rest.substr(0, length);
  rest.remove_prefix(length + 1);
  return taken;
}

// The fallback of -1 lets text that is no number fail the same check as a negative one.
size_t TakeNumber(std::string_view& rest, char end) {
  const int number = engine::ParseInt(Take(rest, end), -1);
  if (number < 0) throw std::runtime_error("the bands of an atlas are damaged");
  return static_cast<size_t>(number);
}

// Boxes that were not placed have no usable position and must not count.
int HeightOf(std::span<const stbrp_rect> boxes) {
  int height = 0;
  for (const stbrp_rect& box : boxes) {
    if (box.was_packed) height = std::max(height, box.y + box.h);
  }
  return height;
}

// One node for each pixel of width lets the packer work with exact widths instead of rounding
// them. Boxes that do not fit come back with was_packed at 0.
std::vector<stbrp_rect> Pack(std::vector<stbrp_rect> boxes, int width, int height) {
  std::vector<stbrp_node> nodes(width);
  stbrp_context context;
  stbrp_init_target(&context, width, height, nodes.data(), width);
  stbrp_pack_rects(&context, boxes.data(), static_cast<int>(boxes.size()));
  return boxes;
}

bool AllPlaced(std::span<const stbrp_rect> boxes) {
  return std::ranges::all_of(boxes, [](const stbrp_rect& box) { return box.was_packed != 0; });
}

// Moves as many boxes as fit into one band of that width, no taller than a page, out of `waiting`, with their places
// filled in.
std::vector<stbrp_rect> FillBand(std::vector<stbrp_rect>& waiting, int width) {
  std::vector<stbrp_rect> packed = Pack(waiting, width, kAtlasPageSize);
  const auto isPlaced = [](const stbrp_rect& box) { return box.was_packed != 0; };
  std::vector<stbrp_rect> placed;
  std::ranges::copy_if(packed, std::back_inserter(placed), isPlaced);
  std::erase_if(packed, isPlaced);
  // Without this, a box that never fits would stay in `waiting` and keep the loop in
  // MakeAtlasBands running forever. Such a box is passed over while others still fit and is
  // reported once nothing else can be placed.
  if (placed.empty()) throw std::runtime_error("a picture is wider than the pages of its atlas");
  waiting = std::move(packed);
  return placed;
}

Bitmap PaintBand(const std::vector<stbrp_rect>& boxes, std::span<const Picture> pictures, int width) {
  Bitmap band(width, HeightOf(boxes));
  // The box includes its margins, so the picture itself starts one margin in from the box's
  // corner.
  for (const stbrp_rect& box : boxes) band.Paste(pictures[box.id].bitmap, box.x + kMargin, box.y + kMargin, kMargin);
  return band;
}

}  // namespace

// A side of exactly kLargestInAtlas still goes into an atlas.
bool StandsAlone(const Drawing& drawing) {
  return drawing.repeats || std::max(drawing.pixelWidth, drawing.pixelHeight) > kLargestInAtlas;
}

std::string MakeTextureBundle(const std::string& key, const Picture& picture) {
  const Drawing& drawing = *picture.drawing;
  // The texture is added before the sprite, whose record refers to texture entry 0.
  return engine::BundleWriter(key)
      .Add(drawing.repeats ? AssetKind::Pattern : AssetKind::Texture, drawing.path, picture.bitmap.ToPng())
      .Add(AssetKind::Sprite, drawing.path, Describe(picture, 0, 0))
      .Finish();
}

// Paths end at a tab and records at a newline when read back, so they must not contain these. The
// compressed rows may hold any byte, so their length is written in front of them.
std::string AtlasBands::ToBytes() const {
  std::string bytes = fmt::format("{} {}\n", bands.size(), sprites.size());
  for (const Sprite& sprite : sprites) bytes += fmt::format("{}\t{}\t{}\n", sprite.band, sprite.path, sprite.record);
  for (const PngBand& band : bands) {
    const std::string rows = band.ToBytes();
    bytes += fmt::format("{}\n{}", rows.size(), rows);
  }
  return bytes;
}

AtlasBands AtlasBands::FromBytes(std::string_view bytes) {
  AtlasBands some;
  // The bands get their number before the sprites are read, because each sprite's band index is
  // checked against it.
  some.bands.resize(TakeNumber(bytes, ' '));
  some.sprites.resize(TakeNumber(bytes, '\n'));
  for (Sprite& sprite : some.sprites) {
    sprite.band = TakeNumber(bytes, '\t');
    sprite.path = Take(bytes, '\t');
    sprite.record = Take(bytes, '\n');
    // MakeAtlasBundle uses this index without another check.
    if (sprite.band >= some.bands.size()) throw std::runtime_error("the bands of an atlas are damaged");
  }
  for (PngBand& band : some.bands) {
    const size_t size = TakeNumber(bytes, '\n');
    // substr would silently return less than was asked for, and remove_prefix must not go past the
    // end.
    if (size > bytes.size()) throw std::runtime_error("the bands of an atlas are cut short");
    band = PngBand::FromBytes(bytes.substr(0, size));
    bytes.remove_prefix(size);
  }
  return some;
}

// Needs just the drawings' sizes, so it can run before anything is rendered. The boxes must be
// measured as in MakeAtlasBands, or the answer would not match the band made there.
std::optional<int> BandHeight(std::span<const Drawing* const> drawings, int width) {
  std::vector<stbrp_rect> boxes(drawings.size());
  for (size_t i = 0; i < drawings.size(); ++i) {
    boxes[i].w = WithMargins(drawings[i]->pixelWidth);
    boxes[i].h = WithMargins(drawings[i]->pixelHeight);
  }
  boxes = Pack(std::move(boxes), width, kAtlasPageSize);
  if (!AllPlaced(boxes)) return std::nullopt;
  return HeightOf(boxes);
}

int AtlasWidth(std::span<const Drawing* const> drawings) {
  constexpr double kAreaWithWaste = 1.15;
  constexpr int kWidthStep = 256;
  double area = 0;
  int widest = 0;
  for (const Drawing* drawing : drawings) {
    area += static_cast<double>(WithMargins(drawing->pixelWidth)) * WithMargins(drawing->pixelHeight);
    widest = std::max(widest, WithMargins(drawing->pixelWidth));
  }
  // For 100 drawings of 100 x 100 pixels, each box is 108 wide and high, the area with waste is
  // 1341360, its root is 1158, and the width becomes 1280.
  const int width = (static_cast<int>(std::sqrt(area * kAreaWithWaste)) + kWidthStep - 1) / kWidthStep * kWidthStep;
  // clamp needs widest to be no more than the page size, which holds for drawings that do not
  // stand alone.
  return std::clamp(width, widest, kAtlasPageSize);
}

AtlasBands MakeAtlasBands(std::span<const Picture> pictures, int width) {
  std::vector<stbrp_rect> waiting(pictures.size());
  for (size_t i = 0; i < pictures.size(); ++i) {
    // The id leads back to the picture, since the boxes are split up and regrouped from band to
    // band.
    waiting[i].id = static_cast<int>(i);
    waiting[i].w = WithMargins(pictures[i].bitmap.Width());
    waiting[i].h = WithMargins(pictures[i].bitmap.Height());
  }

  AtlasBands some;
  some.sprites.resize(pictures.size());
  for (size_t bandIndex = 0; !waiting.empty(); ++bandIndex) {
    const std::vector<stbrp_rect> boxes = FillBand(waiting, width);
    const Bitmap band = PaintBand(boxes, pictures, width);
    some.bands.push_back(PngBand::Compress(band));
    for (const stbrp_rect& box : boxes) {
      const Picture& picture = pictures[box.id];
      // Turns the distance from the top into one from the bottom: in a band of 200 rows, a picture
      // 50 tall in a box at y 100 has its bottom at 200 - (100 + 4 + 50) = 46.
      const int bottom = band.Height() - (box.y + kMargin + picture.bitmap.Height());
      some.sprites[box.id] = {picture.drawing->path, bandIndex, Describe(picture, box.x + kMargin, bottom)};
    }
  }
  return some;
}

std::string MakeAtlasBundle(const std::string& key, std::span<const AtlasBands> bands) {
  struct Page {
    std::vector<const PngBand*> bands;
    int height = 0;
  };
  struct Place {
    size_t page;
    int top;
  };
  std::vector<Page> pages;
  // Where each band went, indexed by group and then by the band's index within that group, as the
  // sprites know it.
  std::vector<std::vector<Place>> places;
  for (const AtlasBands& some : bands) {
    places.emplace_back();
    for (const PngBand& band : some.bands) {
      // Bands are not split, and earlier pages are not revisited: heights of 3000, 2000 and 1000
      // give one page of 3000 and one of 2000 + 1000.
      if (pages.empty() || pages.back().height + band.height > kAtlasPageSize) pages.emplace_back();
      places.back().push_back({pages.size() - 1, pages.back().height});
      pages.back().bands.push_back(&band);
      pages.back().height += band.height;
    }
  }

  const std::string tag = engine::Path::WithoutExtension(key);
  engine::BundleWriter bundle(key);
  for (size_t page = 0; page < pages.size(); ++page) {
    // The pages go in first and in order, so a page's number is also its texture entry in the
    // records.
    bundle.Add(AssetKind::Texture, fmt::format("{}@{}", tag, page), JoinPngBands(pages[page].bands));
  }
  // The map sorts the sprites by path. If a path occurs twice, emplace keeps the first record.
  std::map<std::string, std::string> recordsByPath;
  for (size_t group = 0; group < bands.size(); ++group) {
    for (const AtlasBands::Sprite& sprite : bands[group].sprites) {
      const Place& place = places[group][sprite.band];
      // This needs the page's final height, so it waits until all bands are stacked. On a page of
      // 3000 rows, a band of 500 that starts at row 1000 has 1500 rows below it.
      const int rowsBelow = pages[place.page].height - place.top - bands[group].bands[sprite.band].height;
      recordsByPath.emplace(sprite.path, RecordOn(place.page, rowsBelow, sprite.record));
    }
  }
  for (auto& [path, record] : recordsByPath) bundle.Add(AssetKind::Sprite, path, std::move(record));
  return bundle.Add(AssetKind::Atlas, tag, "").Finish();
}

}  // namespace packer
