/*
 * Ties each kind of tip to its fixed traits and makes the object that runs it. The table here
 * gives a kind its UI item and flags, while SceneTipRegistry supplies a class for the kinds that
 * registered one. CreateSceneTip hands back an object that knows neither its kind nor its binder,
 * so the caller must pass it through Init, as AddSceneTip does.
 */
#include "game/world/tips/SceneTipFactory.h"

#include <map>

namespace Tessel {

namespace {

// Being a local static, the table is built on the first call, so its use does not depend on the
// order in which source files are initialised.
const std::map<SceneTipType, SceneTipTraits>& Kinds() {
  using enum SceneTipType;
  static const std::map<SceneTipType, SceneTipTraits> kinds = {
      // UI item, stays below the top, animated, given up once hidden.
      {FoodLack, {UIItem::AnimalFoodLackItem, false, false, false}},
      {AnimalProduct, {UIItem::AnimalProductItem, false, false, false}},
      {AnimalDetail, {UIItem::AnimalDetail, true, false, true}},
      {PhyItem, {UIItem::ResourcePhyItem, true, true, true}},
      {AnimalFindFeeder, {UIItem::AnimalFindFeeder, true, false, true}},
      {PourtyYardDetail, {UIItem::PoultryYardDetail, true, true, true}},
      {PourtyYardGain, {UIItem::PoultryYardGain, true, true, true}},
      {PourtyYardFull, {UIItem::PoultryYardFull, false, true, true}},
      {HouseTip, {UIItem::HousingTip, true, true, true}},
      {FieldDetail, {UIItem::FieldDetail, true, false, false}},
      {ProgressBar, {UIItem::ProgressBarItem, false, false, true}},
      {ResourceBox, {UIItem::ResourceBoxItem, false, true, true}},
      {BombItem, {UIItem::BombItem, true, true, true}},
      {StoryPaoPao, {UIItem::StoryPaoPaoItem, false, true, true}},
      {ProduceItem, {UIItem::ProduceProductItem, false, false, true}},
      {Collection, {UIItem::CollectionsTipItem, false, true, true}},
      {ShopMan, {UIItem::ShopManTipItem, false, false, false}},
      {ShipReward, {UIItem::ResourceBoxItem, false, true, true}},
      {MissionPaoPao, {UIItem::MissionPaoPaoItem, false, true, true}},
      {CropGain, {UIItem::CropGainItem, false, false, false}},
      {BombTip, {UIItem::BombTipItem, false, false, false}},
      {BuildingTip, {UIItem::BuildingTipItem, false, false, true}},
      {BuildingSleep, {UIItem::BuildingSleepItem, false, false, true}},
      {StoryTalkPaoPao, {UIItem::StoryTalkPaoPaoItem, false, true, true}},
      {PartnerInteractive, {UIItem::PartnerInteractiveItem, false, false, false}},
      {PartnerProduct, {UIItem::PartnerProductItem, false, false, false}},
      {BuildingOrder, {UIItem::BuildingOrderItem, false, false, true}},
      {ConvertProduct, {UIItem::ConvertProductItem, false, false, false}},
      {GiftProduct, {UIItem::GiftBuildingProduct, false, false, false}},
      {GiftDetail, {UIItem::GiftBuildingDetail, false, true, false}},
  };
  return kinds;
}

}  // namespace

Ref<SceneTipBase> SceneTipFactory::CreateSceneTip(SceneTipType tipType) {
  // A kind needs its row even when it has a registered class, so that TraitsOf can answer for
  // whatever is made here.
  if (!Kinds().contains(tipType)) return nullptr;

  const Ref<SceneTipBase> special = SceneTipRegistry::Create(tipType);
  // PhyItem gets its registered SceneTipPhyItem, for example, while FoodLack has no entry and gets
  // a plain SceneTipBase.
  return special ? special : MakeRef<SceneTipBase>();
}

// Throws std::out_of_range for a value without a row, where CreateSceneTip returns an empty Ref.
SceneTipTraits SceneTipFactory::TraitsOf(SceneTipType tipType) {
  return Kinds().at(tipType);
}

}  // namespace Tessel
