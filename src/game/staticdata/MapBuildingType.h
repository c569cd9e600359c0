/*
 * Gives names to building functions after the modulo: 5, 10005 and 20005 all mean Feeder. The
 * numbers have to match the sheet, and they have gaps, such as 27 to 29, so a converted value may
 * match no name.
 */
#pragma once

namespace Tessel {

// What a building does: the funcType column of MapBuilding, modulo 10000.
enum class MapBuildingType {
  NormalPlot = 1,
  AdvancedPlot = 2,
  Birds = 3,
  Livestock = 4,
  Feeder = 5,
  CraftingGear = 6,
  Residence = 7,
  InstantGear = 8,
  DropGear = 9,
  CollectHouse = 10,
  SpecialGear = 11,
  FenceDecors = 12,
  FenceDecors1 = 13,
  BeeHouse = 14,
  PoutryYard = 15,
  OrderBoard = 16,
  FlowerShip = 17,
  SceneChange = 18,
  ClickGetRewardAndChange = 19,
  MainPlayer = 20,
  NPC = 21,
  MapShopMan = 22,
  Ship = 23,
  ClickShowPicture = 24,
  GiftBuilding = 25,
  ClickGetReward = 26,
  Bomb = 30,
  Bomb_Res = 31,
  BaoJiang = 32,
  Hunting = 40,
  AnimalHome = 41,
  PartnerHome = 42,
  PartnerAnimal = 43,
  Build = 101,
  Apply = 102,
  Repair = 103,
};

}  // namespace Tessel
