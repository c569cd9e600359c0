/*
 * Ties sheet ids to row classes in both directions. While a file loads, createStaticData turns a
 * sheet id into a new, blank row, which StaticDataSheet then fills from the data. Afterwards the
 * finders go the other way: the row class named in the template argument supplies the sheet id
 * through its DATA_TYPE, and StaticDataManager looks up that sheet and then the row. The factory
 * keeps no state of its own; the loaded sheets belong to StaticDataManager, so a finder called
 * before loading returns an empty Ref.
 */
#include "game/staticdata/StaticDataFactory.h"

#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/schema/AllRows.h"
#include "game/staticdata/schema/SheetCatalog.h"

namespace Tessel {

using engine::Ref;

// StaticDataSheet calls this once for each row it reads, with the sheet id from the header. The
// class must be the one whose DATA_TYPE is that id, because the finders later cast the stored row
// to it without a check.
Ref<AbstractStaticData> StaticDataFactory::createStaticData(int datatype) const {
  const SheetType* type = FindSheetType(datatype);
  // An id that the catalog does not know gives an empty Ref, which makes the sheet loader log an
  // error and stop reading the file, as it cannot tell how long such a row is.
  if (!type) return nullptr;
  return type->makeRow();
}

// Serves Options, which takes the empty Ref as its cue to return the caller's default.
Ref<SysOption> StaticDataFactory::findSysOption(int id) {
  return StaticDataManager::findData<SysOption>(id);
}
Ref<GameText> StaticDataFactory::findGameText(int id) {
  return StaticDataManager::findData<GameText>(id);
}
// The Ref is empty in three cases: the sheet is not loaded, it has no row with this id, or that
// row was damaged and left out while reading. Check it before use.
Ref<Item> StaticDataFactory::findItem(int id) {
  return StaticDataManager::findData<Item>(id);
}
Ref<LevelUp> StaticDataFactory::findLevelUp(int id) {
  return StaticDataManager::findData<LevelUp>(id);
}
Ref<AssetBase> StaticDataFactory::findAssetBase(int id) {
  return StaticDataManager::findData<AssetBase>(id);
}
Ref<Market> StaticDataFactory::findMarket(int id) {
  return StaticDataManager::findData<Market>(id);
}
// The cast from AbstractStaticData to the row class needs the full class definition, which is why
// this source includes AllRows.h while the header only declares the classes.
Ref<MapBuilding> StaticDataFactory::findMapBuilding(int id) {
  return StaticDataManager::findData<MapBuilding>(id);
}
Ref<MapResource> StaticDataFactory::findMapResource(int id) {
  return StaticDataManager::findData<MapResource>(id);
}
Ref<BuildingSlot> StaticDataFactory::findBuildingSlot(int id) {
  return StaticDataManager::findData<BuildingSlot>(id);
}
Ref<Mission> StaticDataFactory::findMission(int id) {
  return StaticDataManager::findData<Mission>(id);
}
Ref<Recipe> StaticDataFactory::findRecipe(int id) {
  return StaticDataManager::findData<Recipe>(id);
}
Ref<FunctionOpen> StaticDataFactory::findFunctionOpen(int id) {
  return StaticDataManager::findData<FunctionOpen>(id);
}
Ref<MapDecorate> StaticDataFactory::findMapDecorate(int id) {
  return StaticDataManager::findData<MapDecorate>(id);
}
Ref<Crop> StaticDataFactory::findCrop(int id) {
  return StaticDataManager::findData<Crop>(id);
}
Ref<ResourceShop> StaticDataFactory::findResourceShop(int id) {
  return StaticDataManager::findData<ResourceShop>(id);
}
// Each call searches again, first for the sheet and then for the row, both in hash maps. In a loop
// over the same id, keep the Ref.
Ref<Drop> StaticDataFactory::findDrop(int id) {
  return StaticDataManager::findData<Drop>(id);
}
Ref<Scene> StaticDataFactory::findScene(int id) {
  return StaticDataManager::findData<Scene>(id);
}
Ref<Effect> StaticDataFactory::findEffect(int id) {
  return StaticDataManager::findData<Effect>(id);
}
Ref<UseItem> StaticDataFactory::findUseItem(int id) {
  return StaticDataManager::findData<UseItem>(id);
}
Ref<MissionCondition> StaticDataFactory::findMissionCondition(int id) {
  return StaticDataManager::findData<MissionCondition>(id);
}
Ref<Chapter> StaticDataFactory::findChapter(int id) {
  return StaticDataManager::findData<Chapter>(id);
}
Ref<Sound> StaticDataFactory::findSound(int id) {
  return StaticDataManager::findData<Sound>(id);
}
Ref<Story> StaticDataFactory::findStory(int id) {
  return StaticDataManager::findData<Story>(id);
}
Ref<Order> StaticDataFactory::findOrder(int id) {
  return StaticDataManager::findData<Order>(id);
}
Ref<Npc> StaticDataFactory::findNpc(int id) {
  return StaticDataManager::findData<Npc>(id);
}
// This is a lookup in a sheet of its own, so finding an id with findMapBuilding does not mean that
// it is found here too.
Ref<MapBuildingAdd> StaticDataFactory::findMapBuildingAdd(int id) {
  return StaticDataManager::findData<MapBuildingAdd>(id);
}
Ref<MapResourceAdd> StaticDataFactory::findMapResourceAdd(int id) {
  return StaticDataManager::findData<MapResourceAdd>(id);
}
Ref<StoryChoose> StaticDataFactory::findStoryChoose(int id) {
  return StaticDataManager::findData<StoryChoose>(id);
}
Ref<Bomb> StaticDataFactory::findBomb(int id) {
  return StaticDataManager::findData<Bomb>(id);
}
Ref<MerchantShip> StaticDataFactory::findMerchantShip(int id) {
  return StaticDataManager::findData<MerchantShip>(id);
}
Ref<WelfareActivities> StaticDataFactory::findWelfareActivities(int id) {
  return StaticDataManager::findData<WelfareActivities>(id);
}
Ref<Buff> StaticDataFactory::findBuff(int id) {
  return StaticDataManager::findData<Buff>(id);
}
Ref<NewHand> StaticDataFactory::findNewHand(int id) {
  return StaticDataManager::findData<NewHand>(id);
}
Ref<Bank> StaticDataFactory::findBank(int id) {
  return StaticDataManager::findData<Bank>(id);
}
Ref<Talk> StaticDataFactory::findTalk(int id) {
  return StaticDataManager::findData<Talk>(id);
}
Ref<Partner> StaticDataFactory::findPartner(int id) {
  return StaticDataManager::findData<Partner>(id);
}
Ref<AssistGuide> StaticDataFactory::findAssistGuide(int id) {
  return StaticDataManager::findData<AssistGuide>(id);
}
Ref<SurveyConfig> StaticDataFactory::findSurveyConfig(int id) {
  return StaticDataManager::findData<SurveyConfig>(id);
}
// Activity::DATA_TYPE is 39, so findActivity(7) becomes StaticDataManager::findData(39, 7): sheet
// 39 is looked up first, then row 7 in it.
Ref<Activity> StaticDataFactory::findActivity(int id) {
  return StaticDataManager::findData<Activity>(id);
}
Ref<ActivityBehaviors> StaticDataFactory::findActivityBehaviors(int id) {
  return StaticDataManager::findData<ActivityBehaviors>(id);
}
Ref<Discount> StaticDataFactory::findDiscount(int id) {
  return StaticDataManager::findData<Discount>(id);
}
Ref<DiscountPackage> StaticDataFactory::findDiscountPackage(int id) {
  return StaticDataManager::findData<DiscountPackage>(id);
}
Ref<SpecialOrder> StaticDataFactory::findSpecialOrder(int id) {
  return StaticDataManager::findData<SpecialOrder>(id);
}
Ref<Passport> StaticDataFactory::findPassport(int id) {
  return StaticDataManager::findData<Passport>(id);
}
Ref<PassportOpen> StaticDataFactory::findPassportOpen(int id) {
  return StaticDataManager::findData<PassportOpen>(id);
}
// A Ref obtained before a sheet is loaded again still refers to the old row; only a new call sees
// the replacement.
Ref<MainPlayer> StaticDataFactory::findMainPlayer(int id) {
  return StaticDataManager::findData<MainPlayer>(id);
}
Ref<Icon> StaticDataFactory::findIcon(int id) {
  return StaticDataManager::findData<Icon>(id);
}
Ref<DiscountPro> StaticDataFactory::findDiscountPro(int id) {
  return StaticDataManager::findData<DiscountPro>(id);
}
Ref<DiscountProPackage> StaticDataFactory::findDiscountProPackage(int id) {
  return StaticDataManager::findData<DiscountProPackage>(id);
}
// A finder for a further sheet takes the same form, but its rows can only be loaded once
// FindSheetType knows the sheet id as well.
Ref<DiscountProPoint> StaticDataFactory::findDiscountProPoint(int id) {
  return StaticDataManager::findData<DiscountProPoint>(id);
}

}  // namespace Tessel
