#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The kinds of resources and buildings that a scene held when the player last left it, by static id.
class SceneItemBriefInfo : public Object {
 public:
  void Clear();
  void AddBuilding(int id);
  void AddResource(int id);

  // "1001;1002;#3001;": the resources, then the buildings.
  std::string Export() const;
  // Adds to the lists.
  void Import(std::string_view saveStr);

  std::vector<int> resourceList;
  std::vector<int> buildingList;
};

}  // namespace Tessel
