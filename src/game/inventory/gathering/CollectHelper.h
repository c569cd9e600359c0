#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/map/model/MapTypes.h"
#include "game/world/map/BombTargets.h"

namespace Tessel {

class MapItemBase;
class MapItemBoxResource;
class MapItemNormalResource;
class MapItemPlant;
class RecipePlus;

// Turns the player's gathering into transactions, and brings their results back to the map. Each `After…` is called by
// its transaction, inside the call that starts it, and ignores an item that is gone.
class CollectHelper {
 public:
  // False, after offering more, when the player has no strength left. The first tutorial steps need none.
  static bool CheckPhy(std::string_view from);
  // For the character that has reached the resource. With too little strength only a part is cleared.
  static bool PrepareCollect(const Ref<MapItemNormalResource>& mr);
  static void AfterCollect(bool success, int uid, MSpriteType type);
  // Flies the share of the drops for the durability that has just been removed.
  static void FlyDropItem(const Ref<MapItemNormalResource>& mr, bool log, bool showSoundAndEffect);
  static std::string GetDigSaveContent(int spriteID, int cost, int left);

  static void GetBoxReward(const Ref<MapItemBoxResource>& box);
  static void AfterOpenBox(bool success, int uid, MSpriteType type);
  static void FlyBoxItem(const Ref<MapItemBoxResource>& box);

  // A map bomb lies in the map file; the other kind is dragged from the HUD and has left the bag already.
  static void Bomb(const BombTargets& currSceleDict, bool fly, bool isMapBomb, int bombUID,
                   const Ref<MapItemBase>& delBomb, int costID, int costNum);
  static void AfterBomb(bool success, int totalPhy, int bombUID, bool fly, bool isMapBomb,
                        const std::vector<Ref<MapItemNormalResource>>& mnrList);
  // Takes from each resource of a blast what the blast cleared of it, or gives it back untouched when the blast failed
  // or cleared nothing of it: the target after a power spent exactly is listed with nothing to clear.
  static void ClearBlasted(bool success, bool fly, const std::vector<Ref<MapItemNormalResource>>& mnrList);

  // Defined beside their transactions.
  static void GainPlant(const Ref<MapItemPlant>& mp);
  static void Seed(const Ref<MapItemPlant>& mp, const Ref<RecipePlus>& rp);
};

}  // namespace Tessel
