/*
 * Reads the XML files under objects/ into a table of map objects keyed by id, which the map code
 * then queries by id or by terrain name. Groups nest, and size, quality, type, model and states
 * can be set on a group for what lies inside it. Reading happens in the constructor, where objects
 * and terrain share one id space and inline templates are set aside for Templates. CheckLooks has
 * to wait until the catalog holds the packed sprites and templates, while ToJson depends on the
 * table alone.
 */
#include "packer/maps/MapObjects.h"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/assets/AssetTypes.h"
#include "engine/base/Files.h"
#include "engine/base/Text.h"
#include "packer/Workshop.h"

namespace packer {
namespace {

using engine::AssetKind;
using engine::Path;

constexpr int kTerrainGroup = std::numeric_limits<int>::max();
constexpr int kLargestFootprint = 16;
constexpr int kHighestQuality = 2;
constexpr int kHighestTerrainType = 255;

// The nearest of the element and its enclosing groups that has the attribute; the element itself when none has.
Element Giving(const Element& element, const char* attribute) {
  // The nearest setting wins, so an object inside a group of size 2 by 3 covers 2 rows and 3
  // columns unless it has a size of its own. The walk stops once there is no further parent.
  for (Element candidate = element; candidate.Node(); candidate = candidate.Parent()) {
    if (candidate.Has(attribute)) return candidate;
  }
  // With nothing found, the caller reads the missing attribute here and gets its own default.
  return element;
}

// Reads name:seconds, then optional parts in either order: idle:1.5:mirror:20 is a mirrored state
// of 1.5 seconds with offsetX 20. Of two offsets the later one counts.
AnimationState ReadState(const std::string& word, const Location& where) {
  const std::vector<std::string> parts = engine::Split(word, ':');
  if (parts.size() < 2) where.Fail("the state \"{}\" needs a length, as in idle:1.5", word);

  AnimationState state{parts[0], ToFloat(parts[1], where)};
  for (const std::string& part : std::span(parts).subspan(2)) {
    if (part == "mirror") {
      state.mirrored = true;
    } else {
      state.offsetX = ToInt(part, where);
    }
  }
  return state;
}

// The id and name come from the element itself, the rest may be inherited. An inherited size that
// is out of range is still reported at the element that uses it.
MapObject ReadCommon(const Element& element) {
  const std::vector<int> size = Giving(element, "size").Ints("size", {1, 1});
  for (const int side : size) {
    if (side < 1 || side > kLargestFootprint) element.Where().Fail("size must be from 1 to {}", kLargestFootprint);
  }
  return {
      .where = element.Where(),
      .id = element.Int("id", 0, 1, std::numeric_limits<int>::max()),
      .name = engine::ToLower(element.Text("name")),
      .rows = size[0],
      .columns = size[1],
      .quality = Giving(element, "quality").Int("quality", 0, 0, kHighestQuality),
      .terrainType = Giving(element, "type").Int("type", 0, 0, kHighestTerrainType),
  };
}

// Terrain has a sprite instead of a template, so its path is rewritten: terrain/coast/sand gives
// "p" as res/texture/terrain/coast/sand.png and "sn" as sand.
nlohmann::json ToRecord(const MapObject& object) {
  nlohmann::json record = {{"i", object.id},      {"x", object.rows},        {"y", object.columns},
                           {"v", object.quality}, {"t", object.terrainType}, {"p", object.path}};
  if (object.isModel) record["d"] = 1;
  if (object.isTerrain) {
    record["g"] = kTerrainGroup;
    record["p"] = "res/texture/" + object.path + ".png";
    record["sn"] = Path::FileName(object.path);
  }
  // The first push_back turns the missing member into an array, so an object without states has no
  // "an" at all.
  for (const AnimationState& state : object.states) {
    record["an"].push_back(
        {{"n", state.name}, {"t", state.seconds}, {"md", state.mirrored ? 1 : 0}, {"ox", state.offsetX}});
  }
  return record;
}

// The game keeps all terrain sprites in one table by name.
void CheckSpriteNames(const std::set<const Product*>& atlases, Problems& problems) {
  std::map<std::string, std::string> pathByName;
  for (const Product* atlas : atlases) {
    for (const engine::BundleEntry& entry : atlas->entries) {
      if (entry.kind != AssetKind::Sprite) continue;

      // emplace keeps the first path, so with terrain/a/sand and terrain/b/sand the second is
      // reported and names the first.
      const auto [taken, isNew] = pathByName.emplace(Path::FileName(entry.path), entry.path);
      if (!isNew) problems.Add(atlas->where, fmt::format("\"{}\" has the name of \"{}\"", entry.path, taken->second));
    }
  }
}

}  // namespace

MapObjects::MapObjects(Workshop& workshop) {
  for (const std::string& file : workshop.sources.List("objects", ".xml")) {
    workshop.problems.Attempt([&] { ReadGroup(workshop.sources.ReadXml(file).Root("objects"), workshop.problems); });
  }
}

// Nothing is handed down the recursion, because Giving climbs back up from each element to find
// what its groups set.
void MapObjects::ReadGroup(const Element& group, Problems& problems) {
  group.AllowAttributes({"size", "states", "quality", "model", "type"});
  group.AllowChildren({"objects", "object", "terrain"});
  for (const Element& child : group.Children()) {
    problems.Attempt([&] {
      if (child.Name() == "objects") ReadGroup(child, problems);
      if (child.Name() == "object") ReadObject(child);
      if (child.Name() == "terrain") ReadTerrain(child);
    });
  }
}

void MapObjects::ReadObject(const Element& element) {
  element.AllowAttributes({"id", "name", "template", "size", "states", "quality", "model", "type"});
  MapObject object = ReadCommon(element);
  object.isModel = Giving(element, "model").Flag("model");
  for (const std::string& word : engine::SplitWords(Giving(element, "states").Text("states", ""))) {
    object.states.push_back(ReadState(word, object.where));
  }

  // An object either names a template, and then has no children, or contains one, which is filed
  // as objects/ plus its lowercased name.
  if (element.Has("template")) {
    element.AllowChildren({});
    object.path = engine::ToLower(element.Text("template"));
  } else {
    object.path = "objects/" + object.name;
    _templates.push_back(ReadInlineTemplate(element, object.path, Listing::MapBundle));
  }
  Add(std::move(object));
}

void MapObjects::ReadTerrain(const Element& element) {
  element.AllowAttributes({"id", "name", "sprite", "size", "quality", "type"});
  MapObject terrain = ReadCommon(element);
  terrain.isTerrain = true;
  terrain.path = engine::ToLower(element.Text("sprite"));
  // The set folder is required: terrain/sand has the folder "terrain", without the slash, and
  // fails, while terrain/coast/sand passes.
  if (!Path::Folder(terrain.path).starts_with("terrain/")) terrain.where.Fail("a tile lies in art/terrain/<set>/");
  if (!_terrainIds.emplace(terrain.name, terrain.id).second) terrain.where.Fail("\"{}\" is taken", terrain.name);
  Add(std::move(terrain));
}

void MapObjects::Add(MapObject object) {
  // This must come before the assignment below, which would silently replace the earlier object.
  if (const MapObject* first = Find(object.id)) {
    object.where.Fail("duplicate id {}, first used at {}", object.id, first->where.Describe());
  }
  _objects[object.id] = object;
}

const MapObject* MapObjects::Find(int id) const {
  const auto found = _objects.find(id);
  return found == _objects.end() ? nullptr : &found->second;
}

// Names are stored in lower case, so lowering the argument makes the lookup ignore case.
const MapObject* MapObjects::FindTerrain(const std::string& name) const {
  const auto found = _terrainIds.find(engine::ToLower(name));
  return found == _terrainIds.end() ? nullptr : Find(found->second);
}

void MapObjects::CheckLooks(Workshop& workshop) const {
  // A set, since many tiles share an atlas and each atlas is to be checked and given its variant
  // once.
  std::set<const Product*> atlases;
  for (const auto& [id, object] : _objects) {
    const Product* bundle =
        workshop.catalog.FindAsset(ClassOf(object.isTerrain ? AssetKind::Sprite : AssetKind::Template), object.path);
    if (!bundle) {
      workshop.problems.Add(
          object.where, fmt::format("there is no {} \"{}\"", object.isTerrain ? "sprite" : "template", object.path));
    } else if (object.isTerrain) {
      atlases.insert(bundle);
    }
  }
  CheckSpriteNames(atlases, workshop.problems);

  // With variant atlases switched on, the boot asks for these in place of the others.
  for (const Product* atlas : atlases) {
    workshop.catalog.AddVariant(
        *atlas, fmt::format("{}/v1/{}_var.spriteatlas", Path::Folder(atlas->key), Path::Stem(atlas->key)));
  }
}

std::string MapObjects::ToJson() const {
  // Starting from an array makes an empty table come out as [] and not null.
  nlohmann::json records = nlohmann::json::array();
  for (const auto& [id, object] : _objects) records.push_back(ToRecord(object));
  return records.dump();
}

}  // namespace packer
