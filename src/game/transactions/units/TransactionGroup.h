/*
 * Fixes the names that address a piece of the save: a group and, inside it, a block. Each constant
 * of TransactionGroup passes through ListedSaveGroup, which looks its text up in kSaveGroups while
 * compiling, so a new group needs its entry in the list as well as its constant. The reverse is
 * not checked here: an entry without a constant still compiles.
 */
#pragma once

#include <array>
#include <string_view>

namespace Tessel {

// The save is {group: {block: content}}. These are all its groups; the backend keeps each in its own way, which a
// test holds to this list.
inline constexpr auto kSaveGroups = std::to_array<std::string_view>(
    {"role",         "bag",     "scene",  "map_item", "map",      "mission",  "story",    "worker",      "order",
     "ship_order",   "sign_in", "online", "hunting",  "bank",     "buff",     "func",     "new_hand",    "partner",
     "assist_guide", "candy",   "survey", "activity", "gift_bag", "discount", "passport", "discount_pro"});

// A group's name, which must be one of the list: a group named only below does not compile.
consteval const char* ListedSaveGroup(std::string_view name) {
  for (const std::string_view group : kSaveGroups) {
    // The views are made from string literals, so data() ends in a zero and stays valid for the
    // whole run. The pointer returned is the list's own, not the argument's.
    if (group == name) return group.data();
  }
  // The function runs only while compiling, so reaching this throw stops the build. "bag" returns
  // at the second entry, while "bags" matches none and ends here.
  throw "a save group that kSaveGroups does not list";
}

// These texts are written into the request as "g", so changing one moves the data to another group
// and is more than a renaming.
struct TransactionGroup {
  static constexpr const char* ROLE = ListedSaveGroup("role");
  static constexpr const char* BAG = ListedSaveGroup("bag");
  static constexpr const char* SCENE = ListedSaveGroup("scene");
  static constexpr const char* MAP_ITEM = ListedSaveGroup("map_item");
  // A different group from MAP_ITEM. Whole names are compared, so "map" is not taken for
  // "map_item".
  static constexpr const char* MAP_DIG = ListedSaveGroup("map");
  static constexpr const char* MISSION = ListedSaveGroup("mission");
  static constexpr const char* STORY = ListedSaveGroup("story");
  static constexpr const char* WORKER = ListedSaveGroup("worker");
  static constexpr const char* ORDER = ListedSaveGroup("order");
  static constexpr const char* SHIP_ORDER = ListedSaveGroup("ship_order");
  static constexpr const char* SIGN_IN = ListedSaveGroup("sign_in");
  static constexpr const char* ONLINE = ListedSaveGroup("online");
  static constexpr const char* HUNTING = ListedSaveGroup("hunting");
  static constexpr const char* BANK = ListedSaveGroup("bank");
  static constexpr const char* BUFF = ListedSaveGroup("buff");
  // The text is shorter than the constant's name, so look for "func" in the saved data.
  static constexpr const char* FUNCTION_OPEN = ListedSaveGroup("func");
  static constexpr const char* NEWHAND = ListedSaveGroup("new_hand");
  static constexpr const char* PARTNER = ListedSaveGroup("partner");
  static constexpr const char* ASSIST_GUIDE = ListedSaveGroup("assist_guide");
  static constexpr const char* CANDY = ListedSaveGroup("candy");
  static constexpr const char* SURVEY = ListedSaveGroup("survey");
  static constexpr const char* ACTIVITY = ListedSaveGroup("activity");
  static constexpr const char* GIFTBAG = ListedSaveGroup("gift_bag");
  static constexpr const char* DISCOUNT = ListedSaveGroup("discount");
  static constexpr const char* PASSPORT = ListedSaveGroup("passport");
  static constexpr const char* DISCOUNT_PRO = ListedSaveGroup("discount_pro");

  // A reference to the list and not a copy, so there is no second array to keep in step.
  static constexpr const auto& kAll = kSaveGroups;
};

// The blocks that have a fixed name; the others are named by an id.
struct TransactionBlock {
  // Unlike the groups, the block names are checked against no list, so a misspelt one compiles and
  // sends its data to another block.
  static constexpr char ROLE_DATA[] = "role_data";
  static constexpr char SCENE_DATA[] = "scene_data";
  static constexpr char MISSION_LIST[] = "mission_list";
  static constexpr char STORY_DATA[] = "story_data";
  static constexpr char WORKER_DATA[] = "worker_data";
  static constexpr char SHIP_ORDER_DATA[] = "ship_order_data";
  static constexpr char SIGN_DATA[] = "sign_data";
  static constexpr char ONLINE_DATA[] = "online_data";
  static constexpr char FUNCTION_OPEN_DATA[] = "function_open_data";
  static constexpr char BANK_DATA[] = "bank_data";
  static constexpr char NEWHAND_DATA[] = "new_hand_data";
  static constexpr char ORDER_DATA[] = "order_data";
  // The same text as the group, without the "_data" ending of its neighbours. Data is addressed by
  // this text, so it cannot be changed for the sake of a pattern.
  static constexpr char CANDY_DATA[] = "candy";
  static constexpr char SURVEY_DATA[] = "survey_data";
  static constexpr char GIFT_BAG_DATA[] = "gift_bag_data";
  static constexpr char DISCOUNT_DATA[] = "discount_data";
  static constexpr char DISCOUNT_PRO_DATA[] = "discount_pro_data";
};

}  // namespace Tessel
