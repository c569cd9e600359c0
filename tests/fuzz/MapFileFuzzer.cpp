/*
 * Loads arbitrary bytes as a map, rebuilds its grid, runs one frame and disposes of it. Nothing is
 * caught, so an exception that escapes any of these steps fails the run.
 */
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "game/framework/log/Debug.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/bridge/IExtendDataHelper.h"

namespace {

using namespace Tessel;

// Lets the bits of a resource id choose how its object occupies the grid.
class AnyObject : public IExtendDataHelper {
 public:
  // Resource id 37 (32 + 4 + 1) gives width 3, terrain 1, a blocking prey object and radius 2. A
  // negative id or index passes on a negative remainder, such as -1 for -18 % 17.
  WalkableSt getWalkableByIdType(int resId, MSpriteType, int16_t index) override {
    WalkableSt object;
    object.SetSizeX(resId % 17);
    object.SetSizeY(index % 17);
    object.terrainType = resId & 3;
    object.isBlock = resId & 4;
    object.isStatic = resId & 8;
    object.isGround = resId & 16;
    object.isPrey = resId & 32;
    object.is3DModel = resId & 64;
    object.radius = resId % 7;
    return object;
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Debug::EnableLog = false;
  MapHelper::bindExtendDataHelper(MakeRef<AnyObject>());

  const auto map = MakeRef<MMapInfo>("fuzz");
  MapHelper::loadJsonMapData(*map, {reinterpret_cast<const char*>(data), size});
  map->refreshLogicGrid();
  map->onFrame(0, 0);
  map->dispose();

  // Both are state outside the map, which a leftover would carry into the next input.
  if (MapCommon::MapLoading || !MapHelper::GetAllSprites().empty()) std::abort();
  return 0;
}
