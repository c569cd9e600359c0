#pragma once

namespace Tessel {

// Fixed numbers and names of the framework.
struct TesselConst {
  // Service slots of TesselGame, which is also the order in which services are initialised, ticked and disposed.
  static constexpr int SUB_SYS_MODULES = 0;
  static constexpr int SUB_SYS_STAGES = 1;
  static constexpr int SUB_SYS_DATADISPATCHER = 2;
  static constexpr int SUB_SYS_LOCAL_STORAGE = 3;
  static constexpr int SUB_SYS_SIMPLE_TASK = 4;
  static constexpr int SUB_SYS_RESOURCE_EXPLORER = 5;
  static constexpr int SUB_SYS_UI = 6;
  static constexpr int SUB_SYS_SOUND = 7;
  static constexpr int SUB_SYS_COUNT = 8;

  static constexpr int LATE_UPDATE_SYS_UI = 0;
  static constexpr int LATE_UPDATE_SYS_COUNT = 1;

  static constexpr char RESOURCE_MAP[] = "ResourceMap.txt";
  static constexpr char RESOURCE_MAP_MD5[] = "00000000000000000000000000000000";

  // Scene layers.
  static constexpr int LAYER_UI = 5;
  static constexpr int LAYER_GROUND = 8;
  static constexpr int LAYER_BUILDING = 9;
  static constexpr int LAYER_PLAYER = 10;
  static constexpr int LAYER_PLAYER_COLLIDER = 11;
  static constexpr int LAYER_ENTITY_COLLIDER = 12;
  static constexpr int LAYER_BULLET = 13;
  static constexpr int LAYER_GEAR = 14;
  static constexpr int LAYER_CAMERA_COLLIDER = 15;
  static constexpr int LAYER_PLAYER_TEAM = 16;
  static constexpr int LAYER_PLAYER_ENEMY = 17;
  static constexpr int LAYER_OBJ_DESTROY = 18;
  static constexpr int LAYER_OBJ_FALLDOWN = 19;

  static constexpr int COLLISION_EVENT_COLLIDE = 0;
  static constexpr int COLLISION_EVENT_COLLIDE_FALLDOWN = 1;
  static constexpr int COLLISION_EVENT_COLLIDE_OBJDESTROY = 2;

  static constexpr int LOADING_SCENE_LEVEL = 1;

  // Sorting orders of the UI layers.
  static constexpr int UI_ORDER_BACK = 0;
  static constexpr int UI_ORDER_POP = 5;
  static constexpr int UI_ORDER_TIP = 10;
  static constexpr int UI_ORDER_TOP = 15;

  // Application events passed to the current stage.
  static constexpr char APP_PAUSE_EVENT[] = "PAUSE_EVENT";
  static constexpr char APP_RESUME_EVENT[] = "RESUME_EVENT";
  static constexpr char APP_FOCUS_EVENT[] = "FOCUS_EVENT";
  static constexpr char APP_UNFOCUS_EVENT[] = "UNFOCUS_EVENT";
  static constexpr char APP_QUIT_EVENT[] = "QUIT_EVENT";
};

}  // namespace Tessel
