#pragma once

#include "game/Prelude.h"
#include "game/staticdata/MapResourceType.h"

namespace Tessel {

class MapItemResource;

// Makes the item for a MapResource row, by its type. A type that no class has taken is a plain resource.
class MapResourceFactory {
 public:
  using Maker = Ref<MapItemResource> (*)(int id);

  // Empty when there is no such row.
  static Ref<MapItemResource> GetMapResource(int id);
  static void Add(MapResourceType type, Maker maker);
};

// Names the class of a resource type. In the kind's source file:
//
//   const ResourceKind<MapItemBoxResource> kKind(MapResourceType::Box);
template <class T>
struct ResourceKind {
  explicit ResourceKind(MapResourceType type) {
    MapResourceFactory::Add(type, [](int id) -> Ref<MapItemResource> { return MakeRef<T>(id); });
  }
};

}  // namespace Tessel
