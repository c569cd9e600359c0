#pragma once

namespace Tessel {

// The kinds of tip over map items. An item has at most one of each.
enum class SceneTipType {
  FoodLack,
  AnimalProduct,
  AnimalDetail,
  PhyItem,
  AnimalFindFeeder,
  PourtyYardDetail,
  PourtyYardGain,
  PourtyYardFull,
  HouseTip,
  FieldDetail,
  ProgressBar,
  ResourceBox,
  BombItem,
  StoryPaoPao,
  ProduceItem,
  Collection,
  ShopMan,
  ShipReward,
  MissionPaoPao,
  CropGain,
  BombTip,
  BuildingTip,
  BuildingSleep,
  StoryTalkPaoPao,
  PartnerInteractive,
  PartnerProduct,
  BuildingOrder,
  ConvertProduct,
  GiftProduct,
  GiftDetail,
};

}  // namespace Tessel
