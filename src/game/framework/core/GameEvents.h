/*
 * Supplies the plain int keys that senders and listeners share; DataDispatcher finds a listener
 * collection by the number alone. An id must be above 0, since registration silently drops
 * anything lower. The number reaches a listener as its first argument, so one function can serve
 * several ids and tell them apart. Nothing checks for duplicates: two constants with one number
 * share one collection. The values never fall from top to bottom, so keeping a new one in numeric
 * order puts a clash right beside its twin.
 */
#pragma once

namespace Tessel {

// The ids broadcast on the DataDispatcher. The sender of an event defines its tag and payload.
// In the names OPERA is the story player, NEWHAND the tutorial, GETWAY the how-to-get hints, PHY physical strength,
// DYNAMIT bombs, SHOUCANG collections, PAOPAO a bubble over a map item and GM the developer panel.
struct GameEvents {
  // Static data
  static constexpr int EVENT_AFTER_STATICDATA_LOAD = 1;

  // Map contents
  static constexpr int EVENT_MAP_CHANGED = 102;
  static constexpr int EVENT_MAP_CLEAR_RESOURCE = 103;
  static constexpr int EVENT_LAYERTYPE_CHANGED = 104;
  // Lookup is by exact number, so a listener of EVENT_MAP_CHANGED (102) does not hear this id or
  // the others of its group.
  static constexpr int EVENT_UNLOCK_MAP_POINT = 105;

  // World input, scenes and the camera
  static constexpr int EVENT_MAP_SHORT_PRESS_OBJECT = 198;
  static constexpr int EVENT_MAP_LONG_PRESS_OBJECT = 199;
  // Short press (198), long press (199) and click are independent ids. The dispatcher does not
  // make one exclude another, so a listener of all three runs once for each broadcast.
  static constexpr int EVENT_MAP_CLICK_OBJECT = 200;
  static constexpr int EVENT_MAP_SCAN_OBJECT = 201;
  static constexpr int EVENT_MAP_CLICK_MAP = 202;
  // Listeners run before the broadcast returns, so slow work in one holds up the sender of this
  // event.
  static constexpr int EVENT_ON_MAP_DRAG = 203;
  static constexpr int EVENT_ON_MAP_SCALE = 204;
  static constexpr int EVENT_MAP_TOUCH_END = 205;
  // Touch end is 205 and touch is 206: the numbers do not give the order in which events happen.
  static constexpr int EVENT_MAP_TOUCH = 206;
  // The dispatcher hands on the payload pointer without keeping a copy, so a listener that defers
  // its work cannot count on the pointer after the broadcast.
  static constexpr int EVENT_SWITCH_SCENE = 207;
  static constexpr int EVENT_PASS_LOCK = 208;
  static constexpr int EVENT_MAP_REFRESH = 209;
  static constexpr int EVENT_MAP_OPEN_BOX = 210;
  static constexpr int EVENT_MAP_JUMP_SELECT_OBJECT = 211;
  // Separate from EVENT_ON_MAP_DRAG (203); neither id reaches the other's listeners.
  static constexpr int EVENT_WORLD_CAMERA_MOVE = 212;
  static constexpr int EVENT_WORLD_CAMERA_SCALE = 213;

  // The story player on the map
  static constexpr int EVENT_OPERA_UI_VISIBLE = 235;
  static constexpr int EVENT_OPERA_BUBBLE_SHOW = 236;
  // Past broadcasts are not remembered. A listener that registers between 236 and 237 hears only
  // the hide, and has to find out the current state by itself.
  static constexpr int EVENT_OPERA_BUBBLE_HIDE = 237;
  static constexpr int EVENT_OPERA_NPC_LOAD = 238;
  static constexpr int EVENT_OPERA_CHANGE_OBJECT = 239;
  static constexpr int EVENT_OPERA_CHANGE_OBJECT_NEWBACK = 240;
  // Sits between the EVENT_OPERA_CHANGE_OBJECT ids 239, 240 and 242, so a range test from 239 to
  // 242 would catch it too.
  static constexpr int EVENT_BOMB_STATE = 241;
  static constexpr int EVENT_OPERA_CHANGE_OBJECT_TIGGER = 242;
  static constexpr int EVENT_OPERA_MIST_SHOW = 243;
  static constexpr int EVENT_OPERA_TEXT_SHOW = 245;
  // 244, 246 and 247 have no constant in this block.
  static constexpr int EVENT_OPERA_TALK_BUBBLE_SHOW = 248;
  static constexpr int EVENT_OPERA_TALK_BUBBLE_HIDE = 249;

  // Orders, online rewards, surveys and the season pass
  static constexpr int EVENT_ORDER_SELECTED = 300;
  static constexpr int EVENT_REFRESH_ORDER = 301;
  // A listener of 302 may broadcast EVENT_REFRESH_ORDER (301) from inside its call; the listeners
  // of 301 then all run before the remaining ones of 302.
  static constexpr int EVENT_ORDER_COMPLETE = 302;
  static constexpr int EVENT_ORDER_BOARD_STATUS = 303;
  static constexpr int EVENT_ORDER_BOARD_PIGEON_STATUS = 304;
  static constexpr int EVENT_REFRESH_ONLINEAWARD = 305;
  static constexpr int EVENT_START_ONLINEAWARD = 306;
  static constexpr int EVENT_REFRESH_SURVEYICON = 307;
  static constexpr int EVENT_SHOW_SURVEYMESSAGEBOX = 308;
  static constexpr int EVENT_CHECK_SURVEYSTATUS = 309;
  static constexpr int EVENT_REFRESH_PASSPORTAWARD = 310;
  static constexpr int EVENT_REFRESH_PASSPORT_UNLOCK = 311;
  static constexpr int EVENT_HIDE_PASSPORTICON = 312;

  // Shop keeper, mail and notices
  static constexpr int EVENT_SHOPMANITEM_SELECTED = 400;
  static constexpr int EVENT_REFRESH_SHOPMANITEM = 401;
  static constexpr int EVENT_MAIL_HAS_UNREAD = 420;
  static constexpr int EVENT_MAIL_ReadMail = 421;
  static constexpr int EVENT_MAIL_HAS_BEEN_DEL = 422;
  // Notices go read (423), unread (424), while mail goes unread (420), read (421), so offsets from
  // one group do not fit the other.
  static constexpr int EVENT_NOTICE_READ = 423;
  static constexpr int EVENT_NOTICE_HAS_UNREAD = 424;

  // Main HUD and flying items
  static constexpr int EVENT_OPEN_SHOP_UI = 1001;
  static constexpr int EVENT_CLOSE_SHOP_UI = 1002;
  static constexpr int EVENT_ADD_MAIN_UI_STATE = 1003;
  static constexpr int EVENT_REMOVE_MAIN_UI_STATE = 1004;
  static constexpr int EVENT_FLYITEM = 1005;
  static constexpr int EVENT_CLOSE_TIP_UI = 1006;
  static constexpr int EVENT_REFRESH_GM_UI = 1007;
  static constexpr int EVENT_FLYMARKET = 1008;
  static constexpr int EVENT_FLYMONEY = 1009;
  static constexpr int EVENT_FLYDYNAMIT = 1010;
  static constexpr int EVENT_CLICK_LOGIN = 1011;
  // Follows EVENT_FLYITEM by 7 (1005 to 1012), while the market, money and dynamit pairs lie 5
  // apart (1008 to 1013), so an AFTER id cannot be computed from its partner.
  static constexpr int EVENT_AFTER_FLYITEM = 1012;
  static constexpr int EVENT_AFTER_FLYMARKET = 1013;
  static constexpr int EVENT_AFTER_FLYMONEY = 1014;
  static constexpr int EVENT_AFTER_FLYDYNAMIT = 1015;
  static constexpr int EVENT_CLICK_POINT = 1016;
  static constexpr int EVENT_MAP_LOADING_OVER = 1017;
  static constexpr int EVENT_CLICK_MAIN_UI_FUN = 1018;
  static constexpr int EVENT_MAIN_UI_STATE_CHANGE = 1019;
  static constexpr int EVENT_REFRESH_MISSION_UI = 1020;
  static constexpr int EVENT_BOMB_DRAG_END = 1021;
  static constexpr int EVENT_REFRESH_SELECT_CROP = 1022;
  static constexpr int EVENT_REFRESH_MAIN_PHY_UI = 1023;
  // Does not reach listeners of EVENT_REFRESH_MISSION_UI (1020); one that wants both registers
  // twice and reads the id to see which came.
  static constexpr int EVENT_REFRESH_MISSION_UI_NO_SORT = 1024;
  static constexpr int EVENT_FUNCTION_OPEN = 1025;
  static constexpr int EVENT_LONG_TIME_NO_TOUCH = 1026;
  static constexpr int EVENT_MATERIAL_ITEM_ON_DOWN = 1027;
  static constexpr int EVENT_MATERIAL_ITEM_ON_UP = 1028;
  static constexpr int EVENT_BEFORE_FLY_FEEDER = 1029;
  static constexpr int EVENT_AFTER_FLY_FEEDER = 1030;
  static constexpr int EVENT_CLEAR_ALL_MAIN_UI_STATE = 1031;
  static constexpr int EVENT_CLICK_SCREEN = 1032;
  static constexpr int EVENT_REFRESH_SETTINGNOTIFY = 1033;
  static constexpr int EVENT_START_SHOW_FUNCTION_UNLOCK = 1034;
  static constexpr int EVENT_END_SHOW_FUNCTION_UNLOCK = 1035;
  static constexpr int EVENT_SHOW_MAIN_UI_LOCK = 1036;
  // The id alone does not tell showing from hiding; anything further has to come in the tag or
  // payload.
  static constexpr int EVENT_SHOW_OR_HIDE_UI = 1037;
  static constexpr int EVENT_AFTER_FLY_CANDY = 1038;
  static constexpr int EVENT_REFRESH_HALF_STATE = 1039;

  // Transactions
  static constexpr int EVENT_TRANSACTION_SENDED = 1201;

  // Live events. 1302 has two names, so a listener of either hears both.
  static constexpr int EVENT_ACTIVITY_STATE_CHANGE = 1301;
  static constexpr int EVENT_ACTIVITY_SCORE_CHANGE = 1302;
  // A switch cannot have a case for both names, as the labels would be equal. A listener
  // registered under both is stored once and called once per broadcast, and unregistering it under
  // either name removes it for both.
  static constexpr int EVENT_GIFT_BAG_REFRESH = 1302;

  // Market and placing buildings
  static constexpr int EVENT_MARKET_DRAG_END = 2001;
  static constexpr int EVENT_REMOVE_ITEM_FROM_SCENE = 2003;
  static constexpr int EVENT_REFRESH_CURRENT_MOVE_BUILDING = 2004;
  static constexpr int EVENT_MARKET_ITEM_NEW_CHANGE = 2005;
  static constexpr int EVENT_MARKET_ITEM_NEW_CHANGE_MAIN_UI = 2006;
  static constexpr int EVENT_EDIT_STATE_CHANGE = 2007;
  static constexpr int EVENT_BUY_FROM_MARKET = 2008;
  static constexpr int EVENT_REPAIRE_BUILDING = 2009;
  static constexpr int EVENT_BUILD_MOVE_STATE = 2010;
  static constexpr int EVENT_BUILD_MOVE_COMPLETE = 2011;
  static constexpr int EVENT_MARKET_REFRESHUI = 2012;
  static constexpr int EVENT_ANIMAL_HOME_DRAG_END = 2013;

  // Currencies and items
  static constexpr int EVENT_UPDATE_PHY = 3001;
  static constexpr int EVENT_UPDATE_GOLD = 3002;
  static constexpr int EVENT_UPDATE_STAR = 3003;
  static constexpr int EVENT_UPDATE_DIAMOND = 3004;
  static constexpr int EVENT_UPDATE_EXP = 3005;
  static constexpr int EVENT_UPDATE_LEVEL = 3006;
  static constexpr int EVENT_UPDATE_ITEM = 3007;
  static constexpr int EVENT_NEED_BUYPHY = 3008;
  static constexpr int EVENT_UPDATE_ITEM_WITH_USEITEM = 3009;
  static constexpr int EVENT_CLICK_ITEM = 3010;
  // Does not fan out to the single currencies. A listener that follows gold through both routes
  // registers for 3002 and 3011.
  static constexpr int EVENT_UPDATE_ALL_CURRENCY = 3011;
  static constexpr int EVENT_HIDE_NEED_BUYPHY = 3012;

  // Crops
  static constexpr int EVENT_CROP_DRAG_END = 4001;
  static constexpr int EVENT_CROP_STATE_CHANGE = 4002;
  static constexpr int EVENT_SICKLE_DRAG_END = 4003;
  static constexpr int EVENT_SHOW_MANURE_ANIM = 4004;
  static constexpr int EVENT_START_PLANT = 4005;
  static constexpr int EVENT_SHOW_GAIN_ANIM = 4006;
  static constexpr int EVENT_CROP_ACTIVE_CHANGE = 4007;
  static constexpr int EVENT_CROP_ITEM_DOWN = 4008;
  static constexpr int EVENT_CROP_ITEM_DRAG_START = 4009;
  // Lies between drag start (4009) and moving start (4011), so compare these ids for equality and
  // not with less-than.
  static constexpr int EVENT_CROP_ITEM_UP = 4010;
  static constexpr int EVENT_CROP_ITEM_MOVING_START = 4011;
  static constexpr int EVENT_CROP_ITEM_DRAG_OUT = 4012;

  // Animals
  static constexpr int EVENT_PRODUCT_CNT_REFRESH = 5001;
  // Crops (4002), animals (5002), resources (6001) and missions (7001) have separate state ids; no
  // constant here covers them all.
  static constexpr int EVENT_ANIMAL_STATE_CHANGE = 5002;
  static constexpr int EVENT_POULTRY_YARD_STATE_CHANGE = 5003;
  static constexpr int EVENT_ANIMAL_MOVE = 5004;

  // Map resources
  static constexpr int EVENT_RESOURCE_STATE_CHANGE = 6001;

  // Missions
  static constexpr int EVENT_MISSION_STATE_CHANGE = 7001;
  static constexpr int EVENT_MISSION_CONDATION_STATE_CHANGE = 7002;
  static constexpr int EVENT_MISSION_CONDATION_CNT_CHANGE = 7003;
  static constexpr int EVENT_MISSION_NEW_STATE_CHANGE = 7004;
  static constexpr int EVENT_MISSION_NEW_MISSION = 7005;
  static constexpr int EVENT_CLICK_MISSION_PAOPAO = 7006;
  static constexpr int EVENT_MISSION_COMPLETE_ANIM = 7007;
  static constexpr int EVENT_HUNTING_OVER = 7008;

  // Story
  static constexpr int EVENT_OPERA_OVER = 8001;
  static constexpr int EVENT_STORY_NPC_MOVE = 8002;
  static constexpr int EVENT_STORY_STATE_CHANGE = 8003;
  // Distinct from EVENT_OPERA_OVER (8001); the dispatcher does not derive one from the other.
  static constexpr int EVENT_STORY_OVER = 8004;
  // Tagged with the story's id: it waits for the map that its points are on.
  static constexpr int EVENT_STORY_PUT_OFF = 8005;

  // Hints, production machines and workers
  static constexpr int EVENT_SHOW_GETWAY_START = 9000;
  static constexpr int EVENT_PRODUCE_MACHINE_STATE_CHANGE = 9001;
  static constexpr int EVENT_MACHINE_SLOT_UNLOCK = 9002;
  static constexpr int EVENT_MACHINE_ADD_RECIPE = 9003;
  static constexpr int EVENT_MACHINE_END_RECIPE = 9004;
  static constexpr int EVENT_PRODUCE_MACHINE_POINT_DOWN = 9005;
  static constexpr int EVENT_PRODUCE_MACHINE_POINT_UP = 9006;
  static constexpr int EVENT_PRODUCE_MACHINE_START_DRAG = 9007;
  static constexpr int EVENT_PRODUCE_MACHINE_END_DRAG = 9008;
  static constexpr int EVENT_PRODUCE_MACHINE_PREVIEW_REFRESH = 9009;
  static constexpr int EVENT_WORKER_CNT_REFRESH = 9010;
  static constexpr int EVENT_MACHINE_SHOW_END_ANIM = 9011;

  // Exchange machines
  static constexpr int EVENT_EXCHANGE_MACHINE_STATE_CHANGE = 9100;
  // Progress and state (9100) are separate ids, and the 9001 block of the production machines
  // covers neither.
  static constexpr int EVENT_EXCHANGE_MACHINE_PROGRESS_CHANGE = 9101;
  static constexpr int EVENT_EXCHANGE_MACHINE_SLOT_STATE_CHANGE = 9102;
  static constexpr int EVENT_EXCHANGE_MACHINE_GET_PRODUCT = 9103;
  static constexpr int EVENT_SHOW_EXCHANGE_FLY_ANIM = 9104;

  // Ships
  static constexpr int EVENT_SHIP_EXCHANGE_STATE_CHANGE = 9200;
  static constexpr int EVENT_SHIP_STATE_CHANGE = 9201;

  // Collections and buffs
  static constexpr int EVENT_GET_SHOUCANG_REWARD = 9300;
  static constexpr int EVENT_REFRESH_BUFF = 9400;

  // Tutorial
  static constexpr int EVENT_NEWHAND_REFRESH = 9500;
  static constexpr int EVENT_NEWHAND_SHOW = 9501;
  static constexpr int EVENT_NEWHAND_HIDE_UI = 9502;
  // The hand animation (9506), arrow (9508) and mask (9510) have hide ids of their own, which this
  // one does not trigger.
  static constexpr int EVENT_NEWHAND_HIDE = 9503;
  static constexpr int EVENT_TOUCH_SCREEN = 9504;
  static constexpr int EVENT_REFRESH_SICKLE_POS = 9505;
  static constexpr int EVENT_NEWHAND_HIDE_HAND_ANIM = 9506;
  static constexpr int EVENT_NEWHAND_SHOW_HAND_ANIM = 9507;
  static constexpr int EVENT_NEWHAND_HIDE_ARROW = 9508;
  static constexpr int EVENT_NEWHAND_SHOW_MASK = 9509;
  static constexpr int EVENT_NEWHAND_HIDE_MASK = 9510;
  static constexpr int EVENT_NEWHAND_REFRESH_DESC = 9511;
  static constexpr int EVENT_NEWHAND_ONLY_SHOW_MASK = 9512;
  static constexpr int EVENT_NEWHAND_SHOW_EXCHANGE_ANIM = 9513;
  static constexpr int EVENT_NEWHAND_SHOW_EXCHANGE_ANIM2 = 9514;
  // The three animations are three ids, 9513 to 9515, so a listener of all of them registers three
  // times.
  static constexpr int EVENT_NEWHAND_SHOW_EXCHANGE_ANIM3 = 9515;
  static constexpr int EVENT_NEWHAND_REFRESH_BOMBTIP_POS = 9516;
  static constexpr int EVENT_NEWHAND_MASK_CLICK = 9517;
  // Has the highest number of its block despite its name; 9500 is EVENT_NEWHAND_REFRESH.
  static constexpr int EVENT_NEWHAND_BEGIN = 9518;

  // Account and start-up
  static constexpr int EVENT_USER_LOGIN_State = 20000;
  // The collections live in a map and not in an array indexed by id, so wide jumps in the numbers
  // cost no memory.
  static constexpr int EVENT_LOADINGFONT_LOADED = 40000;
  static constexpr int EVENT_POINT_OUT = 100001;

  // Bank, offers and HUD buttons
  static constexpr int EVENT_BANK_UPDATE = 300000;
  // Keep ids in a full int: in 16 unsigned bits 300001 would turn into 37857.
  static constexpr int EVENT_DIAMOND_BANK_UNREAD = 300001;
  static constexpr int EVENT_COIN_BANK_UNREAD = 300002;
  static constexpr int EVENT_CONVERT_UPDATE_COUNT = 300004;
  static constexpr int EVENT_SHOW_PARTNER_BTN = 300005;
  static constexpr int EVENT_SHOW_MISSION_ARROW = 300006;
  static constexpr int EVENT_HIDE_MISSION_ARROW = 300007;
  static constexpr int EVENT_SHOW_CANDY = 300008;
  static constexpr int EVENT_UPDATE_CANDY_PHY = 300009;
  static constexpr int EVENT_SHOW_DISCOUNT = 300010;
  // The highest id in the struct, so 300012 is the first number above them all.
  static constexpr int EVENT_UPDATE_ACCOUNT_STATE = 300011;
};

}  // namespace Tessel
