#pragma once

#include <array>
#include <string_view>

namespace Tessel {

// The save is {group: {block: content}}. These are its groups.
struct TransactionGroup {
  static constexpr char ROLE[] = "role";
  static constexpr char BAG[] = "bag";
  static constexpr char SCENE[] = "scene";
  static constexpr char MAP_ITEM[] = "map_item";
  static constexpr char MAP_DIG[] = "map";
  static constexpr char MISSION[] = "mission";
  static constexpr char STORY[] = "story";
  static constexpr char WORKER[] = "worker";
  static constexpr char ORDER[] = "order";
  static constexpr char SHIP_ORDER[] = "ship_order";
  static constexpr char SIGN_IN[] = "sign_in";
  static constexpr char ONLINE[] = "online";
  static constexpr char HUNTING[] = "hunting";
  static constexpr char BANK[] = "bank";
  static constexpr char BUFF[] = "buff";
  static constexpr char FUNCTION_OPEN[] = "func";
  static constexpr char NEWHAND[] = "new_hand";
  static constexpr char PARTNER[] = "partner";
  static constexpr char ASSIST_GUIDE[] = "assist_guide";
  static constexpr char CANDY[] = "candy";
  static constexpr char SURVEY[] = "survey";
  static constexpr char ACTIVITY[] = "activity";
  static constexpr char GIFTBAG[] = "gift_bag";
  static constexpr char DISCOUNT[] = "discount";
  static constexpr char PASSPORT[] = "passport";
  static constexpr char DISCOUNT_PRO[] = "discount_pro";

  // Every group above. The backend keeps each in its own way, which a test holds to this list.
  static constexpr auto kAll = std::to_array<std::string_view>(
      {ROLE,         BAG,     SCENE,  MAP_ITEM, MAP_DIG, MISSION,  STORY,         WORKER,      ORDER,
       SHIP_ORDER,   SIGN_IN, ONLINE, HUNTING,  BANK,    BUFF,     FUNCTION_OPEN, NEWHAND,     PARTNER,
       ASSIST_GUIDE, CANDY,   SURVEY, ACTIVITY, GIFTBAG, DISCOUNT, PASSPORT,      DISCOUNT_PRO});
};

// The blocks that have a fixed name; the others are named by an id.
struct TransactionBlock {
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
  static constexpr char CANDY_DATA[] = "candy";
  static constexpr char SURVEY_DATA[] = "survey_data";
  static constexpr char GIFT_BAG_DATA[] = "gift_bag_data";
  static constexpr char DISCOUNT_DATA[] = "discount_data";
  static constexpr char DISCOUNT_PRO_DATA[] = "discount_pro_data";
};

}  // namespace Tessel
