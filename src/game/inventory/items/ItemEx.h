#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Prelude.h"

namespace engine {
class Image;
}  // namespace engine

namespace Tessel {

// Queries on the Item sheet.
class ItemEx {
 public:
  static void InitStaticData();

  // Of an item or a buff; empty for any other id.
  static std::string GetIconStrByID(int itemID);
  static void SetIconSpriteByID(int itemID, Image* image, bool isOrid);

  static bool IsMissionItem(int id);
  // Whether any building makes it by a recipe, or gives it in exchange.
  static bool IsProduce(int id);
  static bool IsExchange(int id);
  static std::vector<int> GetActivityItems(int activityID) { return ValueOr(_activityItemDic, activityID); }

 private:
  static inline std::map<int, std::vector<int>> _activityItemDic;
};

}  // namespace Tessel
