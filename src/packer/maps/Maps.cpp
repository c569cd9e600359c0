/*
 * Compiles each map in maps/ into a JSON map file and a list of the map object ids it needs. A
 * MapCompiler takes in the map's layers, then its places, points and ambients, and then those of
 * the feature files in the folder named after the map. Points and ambients become JSON text as
 * they are read, while layers stay open until ToJson, since a place can still change the main one.
 * Writing the layers also completes the set of object ids, so the object list comes last.
 */
#include "packer/maps/Maps.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "packer/Workshop.h"
#include "packer/maps/MapLayer.h"

namespace packer {
namespace {

using engine::Path;

constexpr int kCellWidth = 64;
constexpr int kCellHeight = 32;

// In the order of their numbers in the map file, which start at 1.
constexpr std::string_view kPointTypes[] = {"entry", "story", "sound", "trigger", "change", "path"};
// Numbered in the same way, by position plus one: crab is 3.
constexpr std::string_view kAmbientTypes[] = {"seagull", "butterfly", "crab", "cock"};

// Exactly seven characters, a # and six hex digits: #12aB9f passes, #12aB9 is too short.
bool IsHexColor(const std::string& word) {
  return word.size() == 7 && word[0] == '#' && word.find_first_not_of("0123456789abcdefABCDEF", 1) == word.npos;
}

// The result ends in a comma because ToJson puts it directly before "fpoints". Without a night
// attribute it is empty and the JSON stays valid.
std::string NightMembers(const Element& map) {
  if (!map.Has("night")) return "";

  const std::vector<std::string> colors = engine::SplitWords(map.Text("night"));
  if (colors.size() != 2 || !std::ranges::all_of(colors, IsHexColor)) map.Where().Fail("night takes two #rrggbb");
  return fmt::format(R"("nightactive":true,"nightcolor":"{}","plightcolor":"{}",)", colors[0], colors[1]);
}

// Searches the asker's siblings in the XML, not the layers built so far, so a layer may name one
// that stands further down. The first match is taken.
Element LayerNamed(const std::string& name, const Element& asker) {
  for (const Element& layer : asker.Parent().Children()) {
    if (layer.Name() == "layer" && layer.Text("name") == name) return layer;
  }
  asker.Where().Fail("there is no layer \"{}\"", name);
}

// Holds the state of one map while it is built. Construct it, call AddFeatures for each further
// file, then ToJson, then ObjectList.
class MapCompiler {
 public:
  MapCompiler(const Element& map, const Sources& sources, const MapPalette& palette)
      : _map(map), _sources(sources), _palette(palette), _size(map.Ints("size", {0, 0})) {
    map.AllowAttributes({"id", "size", "margins", "clouds", "night"});
    map.AllowChildren({"layer", "place", "point", "ambient"});
    // Sprite ids give kMapSideLimit numbers to a row, so a side has to stay below that: 499 is the
    // largest.
    for (const int side : _size) {
      if (side < 1 || side >= kMapSideLimit) map.Where().Fail("size must be from 1 to {}", kMapSideLimit - 1);
    }
    // Layers need a pass of their own before the features, because a place goes on the main layer
    // and may be written above it.
    for (const Element& child : map.Children()) {
      if (child.Name() == "layer") AddLayer(child);
    }
    if (_mainLayer < 0) map.Where().Fail("a map needs a layer with main=\"true\"");
    AddFeatures(map);
  }

  void AddFeatures(const Element& map) {
    for (const Element& child : map.Children()) {
      if (child.Name() == "place") _layers[_mainLayer].Place(child);
      if (child.Name() == "point") AddPoint(child);
      if (child.Name() == "ambient") AddAmbient(child);
    }
  }

  std::string ToJson() {
    // Checked here and not in the constructor, since the entry point may come from a feature file.
    if (!_hasEntry) _map.Where().Fail("a map needs an entry point");

    std::vector<std::string> layers;
    layers.reserve(_layers.size());
    // Besides its text, each layer adds the objects it needs to _objectIds, which already holds
    // those of the ambients.
    for (const MapLayer& layer : _layers) layers.push_back(layer.ToJson(_objectIds));
    const std::vector<int> margins = _map.Ints("margins", {0, 0, 0, 0});
    return fmt::format(R"({{"mapid":{},"basecw":{},"basech":{},"lrowcount":{},"lcolcount":{},"mainlayerIndex":{},)"
                       R"("lm":{},"rm":{},"tm":{},"bm":{},"cloudEffect":{},{}"fpoints":[{}],"decoPoint":[{}],)"
                       R"("layers":[{}]}})",
                       _map.Int("id"), kCellWidth, kCellHeight, _size[0], _size[1], _mainLayer, margins[0], margins[1],
                       margins[2], margins[3], _map.Flag("clouds"), NightMembers(_map), engine::Join(_points, ","),
                       engine::Join(_ambients, ","), engine::Join(layers, ","));
  }

  // Complete once ToJson has run.
  std::string ObjectList() const {
    // The set makes the ids ascending and free of duplicates, one to a line.
    std::string list;
    for (const int id : _objectIds) list += fmt::format("{}\n", id);
    return list;
  }

 private:
  void AddLayer(const Element& element) {
    element.AllowAttributes(
        {"id", "name", "type", "material", "scale", "size", "offset", "fill", "grid", "legend", "main"});
    element.AllowChildren({"key", "grid", "place"});
    const int position = static_cast<int>(_layers.size());
    // A layer has pointers to its own brushes, so a copy would point into the original. The deque
    // builds it in place and leaves it there when more layers follow.
    MapLayer& layer = _layers.emplace_back(element, position, _size[0], _size[1], _palette);
    if (!_layerIds.insert(layer.Id()).second) element.Where().Fail("the layer id {} is taken", layer.Id());

    if (element.Flag("main")) {
      if (_mainLayer >= 0 || position == 0 || !layer.HoldsObjects() || element.Int("scale", 1) != 1) {
        element.Where().Fail("the one main layer holds objects at scale 1 and is not the first");
      }
      // An index into _layers, not the layer's id. It is -1 until a main layer is found.
      _mainLayer = position;
    }
    AddKeys(element, layer);
    Fill(element, layer);
  }

  // Legends are read in the order named, then the layer's own keys. Since later keys win, a layer
  // can override single characters of a shared legend. The legend "base coast" stands for
  // maps/_base.xml and maps/_coast.xml.
  void AddKeys(const Element& element, MapLayer& layer) const {
    for (const std::string& name : engine::SplitWords(element.Text("legend", ""))) {
      const std::string file = "maps/_" + name + ".xml";
      if (!_sources.Has(file)) element.Where().Fail("there is no {}", file);

      const XmlSource legend = _sources.ReadXml(file);
      legend.Root().AllowChildren({"key"});
      for (const Element& key : legend.Root().Children()) layer.AddKey(key);
    }
    for (const Element& child : element.Children()) {
      if (child.Name() == "key") layer.AddKey(child);
    }
  }

  // Runs after AddKeys, as the grids are drawn with this layer's keys. A borrowed grid may contain
  // characters that only the other layer has keys for, so those are skipped, but not in the
  // layer's own grids. Borrowing goes one step: a grid which the named layer itself borrows is not
  // followed.
  static void Fill(const Element& element, MapLayer& layer) {
    if (element.Has("grid")) {
      for (const Element& child : LayerNamed(element.Text("grid"), element).Children()) {
        if (child.Name() == "grid") layer.Paint(child, /*skipUnknownCharacters=*/true);
      }
    }
    for (const Element& child : element.Children()) {
      if (child.Name() == "grid") layer.Paint(child, /*skipUnknownCharacters=*/false);
    }
    for (const Element& child : element.Children()) {
      if (child.Name() == "place") layer.Place(child);
    }
  }

  std::string CellMembers(const Element& element) const {
    // The default lies outside the map, so a missing "at" fails like a wrong one. On a map of 40
    // by 30 the last cell is 39, 29.
    const std::vector<int> cell = element.Ints("at", {-1, -1});
    if (cell[0] < 0 || cell[0] >= _size[0] || cell[1] < 0 || cell[1] >= _size[1]) {
      element.Where().Fail("\"at\" must be a row and a column of the map");
    }
    return fmt::format(R"("r":{},"c":{})", cell[0], cell[1]);
  }

  // Starts with a comma because it follows "pindex", and is empty for a point without sound.
  std::string SoundMembers(const Element& point) const {
    if (!point.Has("sound")) return "";

    _palette.CheckSound(point.Int("sound"), point.Where());
    const std::vector<float> range = point.Floats("range", {1, 8});
    return fmt::format(R"(,"sid":{},"vol":{:.3f},"pit":{:.3f},"p3d":{:.3f},"min":{:.3f},"max":{:.3f})",
                       point.Int("sound"), point.Float("volume", 1), point.Float("pitch", 1), point.Float("spatial", 1),
                       range[0], range[1]);
  }

  void AddPoint(const Element& point) {
    point.AllowAttributes(
        {"type", "id", "at", "config", "radius", "path", "sound", "volume", "pitch", "spatial", "range"});
    // The set lives as long as the compiler, so ids must be unique across the map and its feature
    // files together.
    if (!_pointIds.insert(point.Int("id")).second) point.Where().Fail("duplicate point id {}", point.Int("id"));
    // exchange sets the flag and returns its old value: false for the first entry point, true for
    // a second.
    if (point.Text("type") == "entry" && std::exchange(_hasEntry, true)) point.Where().Fail("a second entry point");

    const std::vector<int> path = point.Ints("path", {0, 0});
    _points.push_back(fmt::format(R"({{"ftype":{},"id":{},{},"cid":{},"erid":{},"pid":{},"pindex":{}{}}})",
                                  point.Choice("type", kPointTypes) + 1, point.Int("id"), CellMembers(point),
                                  point.Int("config", 0), point.Int("radius", 0), path[0], path[1],
                                  SoundMembers(point)));
  }

  void AddAmbient(const Element& ambient) {
    ambient.AllowAttributes({"type", "at", "object", "scope"});
    const int object = ambient.Int("object");
    _palette.CheckObject(object, ambient.Where());
    // Ambients are not on a layer, so their object has to be added to the list here.
    _objectIds.insert(object);
    _ambients.push_back(fmt::format(R"({{"eftype":{},{},"res":{},"scp":{}}})",
                                    ambient.Choice("type", kAmbientTypes) + 1, CellMembers(ambient), object,
                                    ambient.Int("scope", 0)));
  }

  Element _map;
  const Sources& _sources;
  const MapPalette& _palette;
  std::vector<int> _size;

  std::deque<MapLayer> _layers;
  std::set<int> _layerIds;
  int _mainLayer = -1;
  std::vector<std::string> _points;
  std::set<int> _pointIds;
  bool _hasEntry = false;
  std::vector<std::string> _ambients;
  std::set<int> _objectIds;
};

void PackMap(const std::string& file, Workshop& workshop, const MapPalette& palette) {
  // Must outlive the compiler, which keeps the root element and reads it again in ToJson.
  const XmlSource source = workshop.sources.ReadXml(file);
  MapCompiler map(source.Root("map"), workshop.sources, palette);
  // For maps/harbour.xml these are the files in maps/harbour/.
  for (const std::string& featureFile : workshop.sources.List(Path::WithoutExtension(file), ".xml")) {
    const XmlSource features = workshop.sources.ReadXml(featureFile);
    features.Root("map").AllowChildren({"place", "point", "ambient"});
    map.AddFeatures(features.Root());
  }
  // ToJson has to run before ObjectList, so these two lines cannot be swapped. For harbour the
  // keys are maps/harbour.map and maps/harbour_bin.map.
  workshop.catalog.Add({{file}, MapKey(Path::Stem(file)), Listing::Map, map.ToJson()});
  workshop.catalog.Add({{file}, MapKey(Path::Stem(file) + "_bin"), Listing::Map, map.ObjectList()});
}

}  // namespace

std::string MapKey(const std::string& name) {
  return "maps/" + name + ".map";
}

void PackMaps(Workshop& workshop, const MapPalette& palette) {
  workshop.ForEachFile("maps", ".xml", [&](const std::string& file) {
    // A file in a subfolder is not a map of its own. PackMap reads it with its map, so here it is
    // enough to check that this map exists.
    const std::string folder = Path::Folder(file);
    if (folder == "maps") {
      PackMap(file, workshop, palette);
    } else if (!workshop.sources.Has(folder + ".xml")) {
      Location{file}.Fail("there is no {}.xml to add to", folder);
    }
  });
}

}  // namespace packer
