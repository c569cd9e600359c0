#pragma once

#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Font.h"

namespace engine {

class Texture;

// The one sheet that holds the glyphs of every font and size in use, so that all text can share a draw call.
class GlyphAtlas {
 public:
  struct Entry {
    Rect box;  // pixels from the pen on the baseline
    Rect uv;
  };

  static GlyphAtlas& Shared();

  GlyphAtlas();

  Entry Find(const Font& font, char32_t code, const GlyphStyle& style);
  // A spot that is fully opaque.
  Vec2 SolidUv() const { return _solidUv; }

  // A full sheet is replaced by an empty one. Entries found before belong to the old sheet.
  const Ref<Texture>& Sheet() const { return _sheet; }

 private:
  struct Key {
    int font = 0;
    char32_t code = 0;
    GlyphStyle style;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    size_t operator()(const Key& key) const;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;
  };

  void StartSheet();
  Entry Store(const GlyphBitmap& bitmap);
  Shelf& ShelfFor(int width, int height);

  Ref<Texture> _sheet;
  std::unordered_map<Key, Entry, KeyHash> _entries;
  std::vector<Shelf> _shelves;
  Vec2 _solidUv;
};

}  // namespace engine
