#pragma once

// The enumerations of the map model. Map files and saves store them by number.

namespace Tessel {

enum class MViewMode { Standard, Isometric };

enum class MSpriteType { None, Terrain, MapRes, Building, Chest, MapDec, Cloud, DecoEffect };

enum class MSpriteState { None, Visible };

// The lowest device quality at which an object is shown.
enum class MVisibleLimit { Always, MediumAndHigher, HighOnly };

// The tween that a sprite asks its renderer to play.
enum class EffectType { None, Alpha, Color, Scale, ClearColor };

enum class MLayerType { Terrain, Sprite, Background };

enum class MLayerMatType { StandardTile, SeaWater, ShoalWater };

enum class LayerSortType { None, Name, Grid };

// How much of a sprite the fog lets through.
enum class VisibleLevel { Visible, Half, Half2, Invisible };

// How many flood steps a logic block lies beyond the region that the player has cleared.
enum class MBlockState { Cleaned, Opened, Edge, Approaching, Unreachable };

enum class FogGridType { None, Opened, Half, Full, Full_Edge };

enum class MFuncType { None, EntryPoint, Story, AudioTrigger, FuncTrigger, ObjectChangeTigger, FindPath };

enum class MDecoEffectType { None, Seagull, Buttlefly, Crab, Cock };

// The kind of a point-out marker.
enum class PointType {
  None,
  Arrow,
  Point,
  PointTag,
  FOG,
  Ring,
  Bomb,
  BombDown,
  BombSelected,
  NeedClear,
  OnlyLight,
  Building_Repair,
  Effect_npc_sweat,
  Effect_npc_angry,
  Effect_npc_happy,
  Effect_npc_weep,
  Effect_npc_surprise,
  Effect_npc_query,
  Effect_npc_startle,
  PointTagEnd,
  DigEffect,
  CutEffect,
  MineEffect,
};

}  // namespace Tessel
