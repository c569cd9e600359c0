/*
 * Gives names to the integer keys by which tuning values are looked up. A caller hands one of them
 * to Options::GetIntOption, GetFloatOption or GetStrOption, which passes it to
 * StaticDataFactory::findSysOption to search the loaded SysOption sheet. The number is the link to
 * the data: changing it makes callers read another row, while renaming the constant changes
 * nothing at run time. Nothing here records whether a row holds a whole number, a fraction or
 * text, so the caller settles that by the getter it picks.
 */
#pragma once

namespace Tessel {

// The ids of the SysOption rows, for Options. The rows in content/tables/SysOption say what each one means.
class OptionId {
 public:
  // Numbering starts at 1 and runs without a gap up to 108. A new constant needs a number that no
  // other one has, since the compiler accepts two names with the same value and both would then
  // read the same row.
  static constexpr int OP_INIT_GOLD_NUM = 1;
  static constexpr int OP_INIT_DIAMOND_NUM = 2;
  static constexpr int OP_INIT_PHY_NUM = 3;
  static constexpr int OP_INIT_RECOVER_PHY = 4;
  static constexpr int OP_BIRD_MAX_PRODUCT = 5;
  static constexpr int OP_LIVE_STOCK_MAX_PRODUCT = 6;
  static constexpr int OP_REFILL_PHY = 7;
  static constexpr int OP_TQUICKBUY_PHY = 8;
  static constexpr int OP_TQUICKBUY_PHY_COSR = 9;
  static constexpr int OP_INIT_MISSIONS = 10;
  static constexpr int OP_BEACH_SOUND_MAX_DISTANCE = 11;
  static constexpr int OP_BEACH_SOUND_MIN_DISTANCE = 12;
  static constexpr int OP_BUILDING_SOUND_FACTOR = 13;
  // The bounds of a range are separate rows, each looked up by itself. Nothing here ties a MIN to
  // its MAX or checks their order, and if just one row is absent, only that bound falls back to
  // the caller's default.
  static constexpr int OP_BUILDING_ONE_MIN = 14;
  static constexpr int OP_BUILDING_ONE_MAX = 15;
  static constexpr int OP_BUILDING_TWO_MIN = 16;
  static constexpr int OP_BUILDING_TWO_MAX = 17;
  static constexpr int OP_MOUNTAIN_SOUND_RANDOM_MIN = 18;
  static constexpr int OP_MOUNTAIN_SOUND_RANDOM_MAX = 19;
  static constexpr int OP_BEACH_SOUND_RANDOM_MIN = 20;
  static constexpr int OP_BEACH_SOUND_RANDOM_MAX = 21;
  static constexpr int OP_ENTER_BAG_SOUND_GAP = 22;
  static constexpr int OP_MAINPLAYER_MOVE_SPEED = 23;
  static constexpr int OP_PATH_MIN_DIS = 24;
  static constexpr int OP_DELETE_ORDER_MIN_LEVEL = 25;
  // The four steps have consecutive ids, so step n is at 25 + n: step 3 is 28. Keep them together
  // and in order if code computes the id instead of naming it.
  static constexpr int OP_MULTIPLIER_STEP1 = 26;
  static constexpr int OP_MULTIPLIER_STEP2 = 27;
  static constexpr int OP_MULTIPLIER_STEP3 = 28;
  static constexpr int OP_MULTIPLIER_STEP4 = 29;
  static constexpr int OP_ORDER_REWARD_A = 30;
  static constexpr int OP_ORDER_REWARD_B = 31;
  static constexpr int OP_ORDER_REWARD_C = 32;
  static constexpr int OP_ENERGY_STEP_BONUS = 33;
  static constexpr int OP_TOOL_A = 34;
  static constexpr int OP_TOOL_B = 35;
  static constexpr int OP_TOOL_MAX = 36;
  static constexpr int OP_ORDERTIME_A = 37;
  static constexpr int OP_ORDERTIME_B = 38;
  static constexpr int OP_ORDER_DELBREAK_TIME = 39;
  static constexpr int OP_ORDER_COMPLETE_TIME = 40;
  static constexpr int OP_ORDER_MAX_NUM = 41;
  static constexpr int OP_ORDER_TOOLS = 42;
  static constexpr int OP_ORDER_INIT_ITEMS = 43;
  static constexpr int OP_GOLD_DIAMOND_PRICE = 44;
  static constexpr int OP_COLLECTION_RECIPE_GROUP = 45;
  static constexpr int OP_SHIP_REWARD_A = 46;
  static constexpr int OP_SHIP_REWARD_B = 47;
  static constexpr int OP_SHIP_REWARD_C = 48;
  static constexpr int OP_SHIP_GOLD_MULTIPLIER1 = 49;
  static constexpr int OP_SHIP_GOLD_MULTIPLIER2 = 50;
  static constexpr int OP_SHIP_DIAMOND_BONUS = 51;
  static constexpr int OP_SHIP_ITEMS_A = 52;
  static constexpr int OP_SHIP_ITEMS_B = 53;
  static constexpr int OP_SHIP_ITEMS_MAX = 54;
  static constexpr int OP_SHIPTIME_A = 55;
  static constexpr int OP_SHIPTIME_B = 56;
  static constexpr int OP_SHIPITEMBONUS = 57;
  static constexpr int OP_SHIP_ORDER_TIME = 58;
  static constexpr int OP_SHIP_WAIT_TIME = 59;
  static constexpr int OP_SHIP_COUPON_ID = 60;
  static constexpr int OP_Music_Disappear = 61;
  static constexpr int OP_Music_Appear = 62;
  static constexpr int OP_LOGIN_BGM = 63;
  static constexpr int OP_ONLINE_MISSIONID = 64;
  static constexpr int OP_ONLINE_CONDATION = 65;
  static constexpr int OP_FACEBOOKLINKURL = 66;
  static constexpr int OP_FACEBOOKREWARDCOUNT = 67;
  static constexpr int OP_FACEBOOKREWARDBEGIN = 68;
  static constexpr int OP_FACEBOOKREWARDS = 69;
  static constexpr int OP_LOADING_TEXT = 70;
  static constexpr int OP_ORDERCHEST_P_INIT = 71;
  static constexpr int OP_ORDERCHEST_P_MIN = 72;
  static constexpr int OP_ORDERCHEST_P_INC = 73;
  static constexpr int OP_ORDERCHEST_DROPID_NORMAL = 74;
  static constexpr int OP_ORDERCHEST_DROPID_RARE = 75;
  static constexpr int OP_NORMAL_SCENE_CLOSE_TIME = 76;
  static constexpr int OP_MAIN_SCENE_ID = 77;
  static constexpr int OP_NEWHAND_ANIMAL_HOME_ID = 78;
  static constexpr int OP_NEWHAND_ANIMAL_ID = 79;
  static constexpr int OP_NEWHAND_FEEDER_ID = 80;
  static constexpr int OP_INIT_ITEM = 81;
  static constexpr int OP_MAIN_MISSION_IDS = 82;
  static constexpr int OP_CANDY_SWITCH = 83;
  static constexpr int OP_CANDY_STEP = 84;
  static constexpr int OP_CANDY_PRODUCTID = 85;
  static constexpr int OP_CANDY_OPEN_DURATION = 86;
  static constexpr int OP_CANDY_CLOSE_DURATION = 87;
  static constexpr int OP_CANDY_LIMIT_COUNT = 88;
  static constexpr int OP_CANDY_UNLOCK_TASK_ID = 89;
  static constexpr int OP_CANDY_DROP_ITEM_ID = 90;
  static constexpr int OP_NEWHAND_EXCHANGE_MACHINE_ID = 91;
  static constexpr int OP_NEWHAND_PHY_SCENE_ID = 92;
  static constexpr int OP_AI_SPEED_BIRDS = 93;
  static constexpr int OP_AI_SPEED_ANIMALS = 94;
  static constexpr int OP_PARTNER_BUILDING_ID = 95;
  static constexpr int OP_DISCOUNT_CAN_PURCHASED_COUNT = 96;
  static constexpr int OP_PASSPORT_PREFERENTIAL = 97;

  // The OP_ prefix ends here but the id space does not: 98 follows 97 and is looked up in the same
  // sheet, so these numbers must not overlap those above.
  static constexpr int FLOWER_FESTIVAL_REWARD_ICON = 98;
  static constexpr int FLOWER_FESTIVAL_ACTIVITY_ID = 99;
  static constexpr int FLOWER_FESTIVAL_FINAL_IMG = 100;
  static constexpr int FLOWER_FESTIVAL_FINAL_DES = 101;

  static constexpr int FRUIT_DURABILITY_MAX = 102;
  static constexpr int FRUIT_PHY_MAX = 103;
  // Consecutive again, with price n at 103 + n: price 4 is 107.
  static constexpr int FRUIT_PRICE_1 = 104;
  static constexpr int FRUIT_PRICE_2 = 105;
  static constexpr int FRUIT_PRICE_3 = 106;
  static constexpr int FRUIT_PRICE_4 = 107;
  static constexpr int FRUIT_PRICE_5 = 108;

  // The numbers jump from 108 to 131. Ids 109 to 130 have no name in this class, so look in the
  // SysOption sheet before taking one of them for a new option.
  static constexpr int DISCOUNT_PRO_PAID_CD = 131;
  static constexpr int DISCOUNT_PRO_FREE_CD = 132;
  static constexpr int DISCOUNT_PRO_NOT_PAY_CD = 133;
  static constexpr int DISCOUNT_PRO_STATISTICS_COUNT = 134;
  static constexpr int DISCOUNT_PRO_MAX_COUNT = 135;
  static constexpr int DISCOUNT_PRO_OPEN_LEVEL = 136;
  static constexpr int DISCOUNT_PRO_OTHER_PAY_CD = 137;
  static constexpr int DISCOUNT_PRO_SWITCH = 138;

  // Ids 139 and 140 are likewise without a name here.
  static constexpr int GetWayExpect = 141;
};

}  // namespace Tessel
