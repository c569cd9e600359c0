/*
 * Lists the sheets that can be read, each with its id, its name and a function that makes an empty
 * row. Code that has only a sheet's id can look it up with FindSheetType and make rows without
 * knowing their class; SheetTypes gives the whole table. Both hand out the same constant array, so
 * their results stay valid for the whole run.
 */
#include "game/staticdata/schema/SheetCatalog.h"

#include "game/staticdata/schema/AllRows.h"

namespace Tessel {
namespace {

// The id comes from the row class, so it is written in one place. The lambda captures nothing,
// which lets it become the plain function pointer that makeRow is.
template <class Row>
constexpr SheetType Sheet(std::string_view name) {
  return {Row::DATA_TYPE, name, []() -> engine::Ref<AbstractStaticData> { return engine::MakeRef<Row>(); }};
}

// Kept in id order by hand, as SheetTypes promises: UseItem, with id 19, is the nineteenth entry.
constexpr SheetType kSheets[] = {
    Sheet<SysOption>("SysOption"),
    Sheet<GameText>("GameText"),
    Sheet<Item>("Item"),
    Sheet<LevelUp>("LevelUp"),
    Sheet<AssetBase>("AssetBase"),
    Sheet<Market>("Market"),
    Sheet<MapBuilding>("MapBuilding"),
    Sheet<MapResource>("MapResource"),
    Sheet<BuildingSlot>("BuildingSlot"),
    Sheet<Mission>("Mission"),
    Sheet<Recipe>("Recipe"),
    Sheet<FunctionOpen>("FunctionOpen"),
    Sheet<MapDecorate>("MapDecorate"),
    Sheet<Crop>("Crop"),
    Sheet<ResourceShop>("ResourceShop"),
    Sheet<Drop>("Drop"),
    Sheet<Scene>("Scene"),
    Sheet<Effect>("Effect"),
    Sheet<UseItem>("UseItem"),
    Sheet<MissionCondition>("MissionCondition"),
    Sheet<Chapter>("Chapter"),
    Sheet<Sound>("Sound"),
    Sheet<Story>("Story"),
    Sheet<Order>("Order"),
    Sheet<Npc>("Npc"),
    Sheet<MapBuildingAdd>("MapBuildingAdd"),
    Sheet<MapResourceAdd>("MapResourceAdd"),
    Sheet<StoryChoose>("StoryChoose"),
    Sheet<Bomb>("Bomb"),
    Sheet<MerchantShip>("MerchantShip"),
    Sheet<WelfareActivities>("WelfareActivities"),
    Sheet<Buff>("Buff"),
    Sheet<NewHand>("NewHand"),
    Sheet<Bank>("Bank"),
    Sheet<Talk>("Talk"),
    Sheet<Partner>("Partner"),
    Sheet<AssistGuide>("AssistGuide"),
    Sheet<SurveyConfig>("SurveyConfig"),
    Sheet<Activity>("Activity"),
    Sheet<ActivityBehaviors>("ActivityBehaviors"),
    Sheet<Discount>("Discount"),
    Sheet<DiscountPackage>("DiscountPackage"),
    Sheet<SpecialOrder>("SpecialOrder"),
    Sheet<Passport>("Passport"),
    Sheet<PassportOpen>("PassportOpen"),
    Sheet<MainPlayer>("MainPlayer"),
    Sheet<Icon>("Icon"),
    Sheet<DiscountPro>("DiscountPro"),
    Sheet<DiscountProPackage>("DiscountProPackage"),
    Sheet<DiscountProPoint>("DiscountProPoint"),
};

}  // namespace

std::span<const SheetType> SheetTypes() {
  return kSheets;
}

// Compares ids instead of using them as positions, so 19 finds UseItem wherever it stands.
const SheetType* FindSheetType(int id) {
  for (const SheetType& type : kSheets) {
    if (type.id == id) return &type;
  }
  return nullptr;
}

}  // namespace Tessel
