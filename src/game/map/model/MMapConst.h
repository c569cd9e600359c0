#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace Tessel {

// The numbers and names that the map model, the map view and the map camera share.
class MMapConst {
 public:
  static constexpr int UNIT_PIXELS = 100;            // Map pixels per world unit.
  static constexpr float VIEW_PIXEL_FACTOR = 0.01f;  // World units per map pixel.

  static constexpr uint8_t OB_ACCESS_STEP_COUNT = 4;  // The access tag of whatever the access flood did not reach.
  static constexpr uint8_t GridRateToCloud = 4;       // Logic cells per fog cell along each axis.
  static constexpr int EageGridCount = 1;             // Margin in cells around the footprint of an expansion object.
  static constexpr int PATH_DIST_LIMIT = 40;
  static constexpr int PATH_DIST_HALF_LIMIT = 21;
  static constexpr float NPC_MIN_DISTANCE = 0.1f;  // A scripted straight move has arrived below this distance.

  static constexpr int LAYER_TERRAIN_BASE = 0;
  static constexpr int LAYER_SPRITE_BASE = 10;

  // Camera tuning; the device quality and the developer panel change it at run time.
  static inline float CameraDefaultOrthographicSize = 6.2f;
  static inline float CameraOrthographicActionDefaultSpeed = 0.8f;  // Seconds per unit of zoom.
  static inline float operationAgility = 5;                         // Screen pixels of pinch before the camera zooms.
  static inline float CameraFollowSpeed = 6.2f;
  static inline float scaleMultiple = 0.01f;  // Zoom per screen pixel of pinch.
  static inline float inchAcceleratedTime = 1;
  static inline float inchSideRate = 0.25f;
  static inline float inchSideTime = 0.3f;
  static inline float dragLimit_PIXELS = 50;  // Screen pixels that a touch moves before it is a drag.
  static inline float MinOrthographicSize = 4;
  static inline float MaxOrthographicSize = 9;
  static constexpr float CAMERA_MOVE_SPEED = 0.4f;
  static constexpr float CAMERA_FAR_DIS = 90;

  static inline bool IsDebugMode = false;
  static inline bool IgnoreQualityLimit = false;
  static inline int QualityLimit = 0;  // Sprites with a higher visible limit stay hidden.
  static constexpr bool IsEditorPlatform = false;

  // Colour codes of the edit and highlight display; 0 is the normal look.
  static constexpr int GREENCOLOR = 1;
  static constexpr int REDCOLOR = 2;
  static constexpr int YELLOWCOLOR = 3;

  // Building function types and resource types that the map treats specially.
  static constexpr int PREY_TYPE = 40;
  static constexpr int HIDE_TYPE = 10103;
  static constexpr int BAOJIANG_TYPE = 32;
  static constexpr int EXCLUDERESTYPE = 1003;

  static constexpr const char* SeaWater = "material/seawater";
  static constexpr const char* ShoalWater = "material/shoalwater";
  static constexpr const char* StandardTile = "material/standardtile";
  static constexpr const char* NIGHT_PROPERTY = "_ColorFactor";
  static constexpr const char* GREY_PROPERTY = "_GreyToggle";

  static constexpr const char* SORT_LAYER_PERIMG = "PerImg";
  static constexpr const char* SORT_LAYER_DEFAULT = "Default";
  static constexpr const char* SORT_LAYER_0 = "layer0";
  static constexpr const char* SORT_LAYER_1 = "layer1";
  static constexpr const char* SORT_LAYER_2 = "layer2";
  static constexpr const char* SORT_LAYER_3 = "layer3";
  static constexpr const char* SORT_LAYER_4 = "layer4";
  static constexpr const char* SORT_LAYER_5 = "layer5";
  static constexpr const char* SORT_LAYER_6 = "layer6";
  static constexpr const char* SORT_LAYER_7 = "layer7";
  static constexpr const char* SORT_LAYER_8 = "layer8";
  static constexpr const char* SORT_LAYER_EDITOR = "layer9";
  static constexpr const char* SORT_LAYER_PIN = "layer10";
  static constexpr const char* SORT_LAYER_CLOUD = "layer11";

  // Ranks the sorting layers when a tap hits several objects: a later entry lies on top.
  static constexpr std::array<std::string_view, 12> layerSort = {
      SORT_LAYER_PERIMG, SORT_LAYER_DEFAULT, SORT_LAYER_0, SORT_LAYER_2,      SORT_LAYER_3,   SORT_LAYER_4,
      SORT_LAYER_5,      SORT_LAYER_6,       SORT_LAYER_7, SORT_LAYER_EDITOR, SORT_LAYER_PIN, SORT_LAYER_CLOUD};
};

}  // namespace Tessel
