#pragma once

#include <map>
#include <string>
#include <vector>

#include "packer/templates/TemplateSource.h"

namespace packer {

struct Workshop;

struct AnimationState {
  std::string name;
  float seconds = 0;
  bool mirrored = false;
  int offsetX = 0;
};

// The look of something on a map: a template, or for terrain a sprite.
struct MapObject {
  Location where;
  int id = 0;
  std::string name;
  bool isTerrain = false;
  std::string path;
  int rows = 1;
  int columns = 1;
  int quality = 0;
  int terrainType = 0;
  bool isModel = false;
  std::vector<AnimationState> states;
};

// The contents of objects/.
class MapObjects {
 public:
  explicit MapObjects(Workshop& workshop);

  const MapObject* Find(int id) const;
  const MapObject* FindTerrain(const std::string& name) const;

  // Those that are written inside their objects.
  const std::vector<TemplateSource>& Templates() const { return _templates; }

  // Once art and templates are packed: checks that every object has its look, and publishes the variant atlases.
  void CheckLooks(Workshop& workshop) const;

  // The records of the object list, as a JSON array.
  std::string ToJson() const;

 private:
  void ReadGroup(const Element& group, Problems& problems);
  void ReadObject(const Element& element);
  void ReadTerrain(const Element& element);
  void Add(MapObject object);

  std::map<int, MapObject> _objects;
  std::map<std::string, int> _terrainIds;
  std::vector<TemplateSource> _templates;
};

}  // namespace packer
