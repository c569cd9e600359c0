/*
 * Declares the single place where row classes meet sheet ids, for two kinds of user. The loader
 * sees it through IStaticDataFactory and asks createStaticData for blank rows to fill. Game code
 * calls the static finders, which need no factory object and read what StaticDataManager has
 * loaded. A new sheet therefore needs a class declaration and a finder here, the finder's
 * definition, and an entry in the catalog that createStaticData consults.
 */
#pragma once

#include "engine/base/Ref.h"
#include "game/staticdata/IStaticDataFactory.h"

namespace Tessel {

// Declarations are enough for the return types below, and they keep a change to one row class from
// recompiling every user of this header. Code that calls a member of a row needs the full class.
class Activity;
class ActivityBehaviors;
class AssetBase;
class AssistGuide;
class Bank;
class Bomb;
class Buff;
class BuildingSlot;
class Chapter;
class Crop;
class Discount;
class DiscountPackage;
class DiscountPro;
class DiscountProPackage;
class DiscountProPoint;
class Drop;
class Effect;
class FunctionOpen;
class GameText;
class Icon;
class Item;
class LevelUp;
class MainPlayer;
class MapBuilding;
class MapBuildingAdd;
class MapDecorate;
class MapResource;
class MapResourceAdd;
class Market;
class MerchantShip;
class Mission;
class MissionCondition;
class NewHand;
class Npc;
class Order;
class Partner;
class Passport;
class PassportOpen;
class Recipe;
class ResourceShop;
class Scene;
class Sound;
class SpecialOrder;
class Story;
class StoryChoose;
class SurveyConfig;
class SysOption;
class Talk;
class UseItem;
class WelfareActivities;

// Makes the row of each sheet, and finds one by id: empty when there is none. To read a row, include "rows/<Sheet>.h".
class StaticDataFactory final : public IStaticDataFactory {
 public:
  // Virtual and not static, unlike the finders, because StaticDataSheet is handed the factory as
  // an interface. The result is a row without data; it has an id to be stored under only after
  // initialize has run.
  engine::Ref<AbstractStaticData> createStaticData(int datatype) const override;

  // The id is the row's own id within its sheet, not the sheet id that createStaticData takes.
  // Both are plain ints, so the compiler does not catch a mix-up.
  static engine::Ref<SysOption> findSysOption(int id);
  static engine::Ref<GameText> findGameText(int id);
  static engine::Ref<Item> findItem(int id);
  static engine::Ref<LevelUp> findLevelUp(int id);
  static engine::Ref<AssetBase> findAssetBase(int id);
  static engine::Ref<Market> findMarket(int id);
  static engine::Ref<MapBuilding> findMapBuilding(int id);
  // The same number may be used in several sheets; the finder chosen decides which one is
  // searched.
  static engine::Ref<MapResource> findMapResource(int id);
  static engine::Ref<BuildingSlot> findBuildingSlot(int id);
  static engine::Ref<Mission> findMission(int id);
  static engine::Ref<Recipe> findRecipe(int id);
  static engine::Ref<FunctionOpen> findFunctionOpen(int id);
  static engine::Ref<MapDecorate> findMapDecorate(int id);
  static engine::Ref<Crop> findCrop(int id);
  static engine::Ref<ResourceShop> findResourceShop(int id);
  static engine::Ref<Drop> findDrop(int id);
  static engine::Ref<Scene> findScene(int id);
  static engine::Ref<Effect> findEffect(int id);
  static engine::Ref<UseItem> findUseItem(int id);
  static engine::Ref<MissionCondition> findMissionCondition(int id);
  static engine::Ref<Chapter> findChapter(int id);
  static engine::Ref<Sound> findSound(int id);
  static engine::Ref<Story> findStory(int id);
  static engine::Ref<Order> findOrder(int id);
  static engine::Ref<Npc> findNpc(int id);
  static engine::Ref<MapBuildingAdd> findMapBuildingAdd(int id);
  static engine::Ref<MapResourceAdd> findMapResourceAdd(int id);
  static engine::Ref<StoryChoose> findStoryChoose(int id);
  static engine::Ref<Bomb> findBomb(int id);
  static engine::Ref<MerchantShip> findMerchantShip(int id);
  static engine::Ref<WelfareActivities> findWelfareActivities(int id);
  static engine::Ref<Buff> findBuff(int id);
  static engine::Ref<NewHand> findNewHand(int id);
  static engine::Ref<Bank> findBank(int id);
  static engine::Ref<Talk> findTalk(int id);
  static engine::Ref<Partner> findPartner(int id);
  static engine::Ref<AssistGuide> findAssistGuide(int id);
  static engine::Ref<SurveyConfig> findSurveyConfig(int id);
  // Returns a single row. To go through a whole sheet, use
  // StaticDataManager::getSheetDatas<Activity>(), which leaves out the empty slots.
  static engine::Ref<Activity> findActivity(int id);
  static engine::Ref<ActivityBehaviors> findActivityBehaviors(int id);
  static engine::Ref<Discount> findDiscount(int id);
  static engine::Ref<DiscountPackage> findDiscountPackage(int id);
  static engine::Ref<SpecialOrder> findSpecialOrder(int id);
  static engine::Ref<Passport> findPassport(int id);
  static engine::Ref<PassportOpen> findPassportOpen(int id);
  static engine::Ref<MainPlayer> findMainPlayer(int id);
  static engine::Ref<Icon> findIcon(int id);
  static engine::Ref<DiscountPro> findDiscountPro(int id);
  static engine::Ref<DiscountProPackage> findDiscountProPackage(int id);
  // Like the others, it needs the data loaded first and otherwise returns an empty Ref.
  static engine::Ref<DiscountProPoint> findDiscountProPoint(int id);
};

}  // namespace Tessel
