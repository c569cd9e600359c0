/*
 * Builds one layer of a map from keys, character grids and single placements, and writes it as
 * JSON. Each cell points to the brush that last painted it, or to nothing, in which case the
 * layer's fill shows through. What a brush means for a cell is decided in ToJson, because edge
 * tiles depend on the neighbours and these are known once all painting is done. Keys must be added
 * before the grids that use them, and brushes must stay at their address in _brushes, since cells,
 * keys and the fill hold pointers to them.
 */
#include "packer/maps/MapLayer.h"

#include <nlohmann/json.hpp>

#include "engine/base/Text.h"
#include "packer/source/Words.h"

namespace packer {
namespace {

// In the order of their numbers in the map file.
constexpr std::string_view kLayerTypes[] = {"terrain", "objects", "background"};
// The index is written to the map as the material's number, so the order matters.
constexpr std::string_view kMaterials[] = {"tile", "sea", "shoal"};
// The index of "objects" in kLayerTypes.
constexpr int kObjectLayer = 1;
constexpr int kSortByGrid = 2;

constexpr char32_t kEmpty = U'.';

constexpr std::pair<const char*, SpriteType> kContents[] = {{"tile", SpriteType::Terrain},
                                                            {"resource", SpriteType::Resource},
                                                            {"building", SpriteType::Building},
                                                            {"decoration", SpriteType::Decoration}};

// Row and column steps to the neighbours, in the order of their bits in an edge tile's number.
constexpr std::pair<int, int> kSides[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

// Mixes the bits so that neighbouring cells get unrelated numbers. It uses no random state, so the
// same map gives the same output in each run.
uint32_t Scramble(uint32_t value) {
  value = (value ^ value >> 16) * 0x7feb352d;
  value = (value ^ value >> 15) * 0x846ca68b;
  return value ^ value >> 16;
}

// Each member begins with a comma, because CellJson appends them after the cell's first member.
// Attributes that are absent, and flags that are off, add nothing.
std::string ReadExtraMembers(const Element& element) {
  std::string members;
  if (element.Has("tag")) members += R"(,"tag":)" + Quoted(element.Text("tag"));
  if (element.Has("state")) members += R"(,"stn":)" + Quoted(element.Text("state"));
  if (element.Has("variant")) members += fmt::format(R"(,"idx":{})", element.Int("variant"));
  if (element.Has("direction")) members += fmt::format(R"(,"dr":{})", element.Int("direction", 0, 0, 255));
  if (element.Has("quality")) members += fmt::format(R"(,"vlm":{})", element.Int("quality", 0, 0, 2));
  if (element.Flag("mirror")) members += R"(,"mir":true)";
  if (element.Flag("hiddenInStory")) members += R"(,"vis":false)";
  return members;
}

}  // namespace

std::string Quoted(const std::string& text) {
  // Invalid UTF-8 is replaced; by default dump would throw on it.
  return nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

MapLayer::MapLayer(const Element& layer, int position, int mapRows, int mapColumns, const MapPalette& palette)
    : _palette(palette),
      _id(layer.Int("id", position, 0, kMaxLayers - 1)),
      _type(layer.Choice("type", kLayerTypes)),
      _material(layer.Has("material") ? layer.Choice("material", kMaterials) : 0),
      _scale(layer.Int("scale", 1, 1, kMapSideLimit)),
      _name(layer.Text("name")),
      _offset(layer.Ints("offset", {0, 0})) {
  // The default covers the whole map, rounded up: 10 rows at scale 4 give (10 - 1) / 4 + 1 = 3.
  const std::vector<int> size = layer.Ints("size", {(mapRows - 1) / _scale + 1, (mapColumns - 1) / _scale + 1});
  for (const int side : size) {
    // Rows and columns must stay below kMapSideLimit, or the sprite numbers in CellJson would
    // collide.
    if (side < 1 || side >= kMapSideLimit) layer.Where().Fail("size must be from 1 to {}", kMapSideLimit - 1);
  }
  _rows = size[0];
  _columns = size[1];
  _cells.resize(static_cast<size_t>(_rows) * _columns);
  if (!layer.Has("fill")) return;

  if (HoldsObjects()) layer.Where().Fail("only a layer of tiles can be filled");
  Brush& fill = _brushes.emplace_back(Brush{layer.Where()});
  for (const std::string& name : engine::SplitWords(layer.Text("fill"))) {
    // A name that is listed twice is chosen about twice as often.
    fill.choices.push_back(palette.TerrainId(name, fill.where));
  }
  // An empty list leaves the layer without a fill, as Choose cannot pick from no choices.
  if (!fill.choices.empty()) _fill = &fill;
}

bool MapLayer::HoldsObjects() const {
  return _type == kObjectLayer;
}

MapLayer::Brush MapLayer::ReadBrush(const Element& element) const {
  const bool isPlace = element.Name() == "place";
  element.AllowAttributes({isPlace ? "at" : "chars", "tile", "resource", "building", "decoration", "edge", "tag",
                           "variant", "mirror", "state", "direction", "quality", "hidden", "hiddenInStory"});
  Brush brush{.where = element.Where(),
              .edge = element.Text("edge", ""),
              .extraMembers = ReadExtraMembers(element),
              .hidden = element.Flag("hidden"),
              .isPlace = isPlace};
  for (const auto& [attribute, type] : kContents) {
    if (!element.Has(attribute)) continue;

    const bool isTile = type == SpriteType::Terrain;
    // Fails for a tile on a layer of objects and for an object on a layer of tiles.
    if (isTile == HoldsObjects()) brush.where.Fail("the layer \"{}\" cannot hold a {}", _name, attribute);
    // The choices are filled already if an earlier attribute of the same element named some
    // contents.
    if (!brush.choices.empty()) brush.where.Fail("a cell holds one kind of thing");
    brush.type = type;
    for (const std::string& word : engine::SplitWords(element.Text(attribute))) {
      brush.choices.push_back(isTile ? _palette.TerrainId(word, brush.where) : ToInt(word, brush.where));
      if (!isTile) _palette.LooksOf(type, brush.choices.back(), brush.where);
    }
  }
  if (HoldsObjects() && !brush.edge.empty()) brush.where.Fail("only tiles have edges");
  // A brush without choices is allowed: Stamp uses it to clear cells.
  return brush;
}

void MapLayer::AddKey(const Element& key) {
  const Brush& brush = _brushes.emplace_back(ReadBrush(key));
  // Works on code points, so a character beyond ASCII is one key. A later key for the same
  // character replaces the earlier one.
  for (const char32_t character : engine::DecodeUtf8(key.Text("chars"))) _keys[character] = &brush;
}

void MapLayer::Paint(const Element& grid, bool skipUnknownCharacters) {
  grid.AllowAttributes({"at", "step"});
  const std::vector<int> origin = grid.Ints("at", {0, 0});
  const int step = grid.Int("step", 1, 1, kMapSideLimit);

  int row = origin[0];
  Location where = grid.Where();
  for (const std::string& line : engine::Split(grid.Node().child_value(), '\n')) {
    int column = origin[1];
    // Indentation is trimmed away, so cells to skip at the start of a line need a visible
    // character.
    for (const char32_t character : engine::DecodeUtf8(engine::Trim(line))) {
      // Keys are looked up first, so even the empty character can be given a meaning. Without a
      // key it leaves the cell as it was.
      if (const auto key = _keys.find(character); key != _keys.end()) {
        // With step 3, a tile's character covers 3 x 3 cells, while an object is put once, in the
        // first cell of that block.
        Stamp(*key->second, row, column, HoldsObjects() ? 1 : step, where);
      } else if (character != kEmpty && !skipUnknownCharacters) {
        where.Fail("there is no key for \"{}\"", engine::EncodeUtf8({&character, 1}));
      }
      column += step;
    }
    // A blank line, such as the rest of the line after the opening tag, takes up no row but still
    // counts for the location in messages.
    if (column != origin[1]) row += step;
    ++where.line;
  }
}

void MapLayer::Place(const Element& place) {
  const Brush& brush = _brushes.emplace_back(ReadBrush(place));
  // The default lies outside the layer, so a place without "at" fails in Stamp.
  const std::vector<int> cell = place.Ints("at", {-1, -1});
  // A place may replace what a grid painted, but not another place.
  if (const Brush* other = BrushAt(cell[0], cell[1]); other && other->isPlace) {
    brush.where.Fail("the cell is taken by {}", other->where.Describe());
  }
  Stamp(brush, cell[0], cell[1], 1, brush.where);
}

void MapLayer::Stamp(const Brush& brush, int row, int column, int step, const Location& where) {
  if (!Contains(row, column)) where.Fail("cell {} {} is outside the layer's {} x {}", row, column, _rows, _columns);

  // The first cell must be inside, but the rest of the block is cut off at the layer's edges. This
  // lets a coarse grid cover a size that is no multiple of its step.
  for (int r = row; r < std::min(row + step, _rows); ++r) {
    for (int c = column; c < std::min(column + step, _columns); ++c) {
      _cells[r * _columns + c] = brush.choices.empty() ? nullptr : &brush;
    }
  }
}

const MapLayer::Brush* MapLayer::BrushAt(int row, int column) const {
  // Cells beyond the layer count as empty, so tiles with edges get them along its border too.
  if (!Contains(row, column)) return nullptr;

  const Brush* brush = _cells[row * _columns + column];
  return brush ? brush : _fill;
}

int MapLayer::Choose(const Brush& brush, int row, int column) const {
  // Each empty neighbour sets one bit. If the next row and the previous column are empty, that
  // makes 1 + 8 = 9, and the edge "shore" asks for the tile "shore9". An edge tile takes
  // precedence over the brush's choices.
  int openSides = 0;
  for (size_t side = 0; !brush.edge.empty() && side < std::size(kSides); ++side) {
    if (!BrushAt(row + kSides[side].first, column + kSides[side].second)) openSides |= 1 << side;
  }
  if (openSides != 0) return _palette.TerrainId(fmt::format("{}{}", brush.edge, openSides), brush.where);
  // There is at least one choice here, because neither the cells nor the fill point to a brush
  // without any.
  return brush.choices[Scramble(row * kMapSideLimit + column) % brush.choices.size()];
}

std::string MapLayer::CellJson(const Brush& brush, int row, int column, int resourceId) const {
  // Layer, row and column act as digits in base kMapSideLimit, so each cell of each layer id gets
  // its own number; adding 1 keeps 0 unused.
  const int spriteId = (_id * kMapSideLimit + row) * kMapSideLimit + column + 1;
  const std::string type = HoldsObjects() ? fmt::format(",{}", static_cast<int>(brush.type)) : "";
  return fmt::format(R"({{"i":"{},{},{},{}{}{}"{}}})", spriteId, row, column, resourceId, type,
                     brush.hidden ? ",0" : "", brush.extraMembers);
}

std::string MapLayer::ToJson(std::set<int>& objectIds) const {
  std::vector<std::string> cells;
  for (int row = 0; row < _rows; ++row) {
    for (int column = 0; column < _columns; ++column) {
      const Brush* brush = BrushAt(row, column);
      // Empty cells are left out, which works because each cell states its own row and column.
      if (!brush) continue;

      const int resourceId = Choose(*brush, row, column);
      cells.push_back(CellJson(*brush, row, column, resourceId));
      if (!HoldsObjects()) continue;
      // Adds to the caller's set, so calls for several layers can gather their ids in one place.
      // Tile layers add none.
      for (const int look : _palette.LooksOf(brush->type, resourceId, brush->where)) objectIds.insert(look);
    }
  }
  return fmt::format(R"({{"ltype":{},"lname":{},"sorttype":{},"mtype":{},"cwscale":{},"chscale":{},"rowcount":{},)"
                     R"("colcount":{},"localx":{},"localy":{},"cells":[{}]}})",
                     _type, Quoted(_name), kSortByGrid, _material, _scale, _scale, _rows, _columns, _offset[0],
                     _offset[1], engine::Join(cells, ","));
}

}  // namespace packer
