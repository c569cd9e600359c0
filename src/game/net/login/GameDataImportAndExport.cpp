/*
 * Splits the decoded save into its groups and gives each one to the module that owns it, and
 * empties those modules again when the account goes. One table pairs each group's key with an
 * import and a clear function, and both ImportData and ClearAllData walk it from top to bottom.
 * Clearing first lowers GameManager::HasLoadedData, a flag that nothing here raises again. Init
 * stands apart and only queues the task that sends the changes.
 */
#include "game/net/login/GameDataImportAndExport.h"

#include "game/events/activity/ActivityModule.h"
#include "game/events/candy/CandyModule.h"
#include "game/events/hunting/HuntingModule.h"
#include "game/events/online/OnlineAwardModule.h"
#include "game/events/partner/PartnerModule.h"
#include "game/events/passport/PassportModule.h"
#include "game/events/signin/SignInModule.h"
#include "game/events/survey/SurveyModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonParser.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/inventory/bag/BagModule.h"
#include "game/inventory/buffs/BuffModule.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/inventory/role/RoleModule.h"
#include "game/inventory/workers/WorkerModule.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/net/connection/SaveTaskNewNew.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/discount/DiscountModule.h"
#include "game/shop/discountpro/DiscountProModule.h"
#include "game/story/StoryMoudle.h"
#include "game/transactions/units/TransactionGroup.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// One row of the table. The members are plain function pointers, so the lambdas that fill them may
// capture nothing; what they need comes from template arguments or a lookup at the call.
struct SaveGroup {
  const char* key;
  void (*import)(JsonNode* group);
  void (*clear)();
};

template <class Module, GameModule Id>
constexpr SaveGroup OfModule(const char* key) {
  // The module is looked up by its id at each call, so the constant table holds no pointer to a
  // module. The module must exist by the time its row is run.
  return {key, [](JsonNode* group) { FindModule<Module>(Id)->ImportFromJson(group); },
          [] { FindModule<Module>(Id)->Dispose(); }};
}

// For managers with static functions, which need neither an id nor a lookup.
template <class Manager>
constexpr SaveGroup OfManager(const char* key) {
  return {key, [](JsonNode* group) { Manager::ImportFromJson(group); }, [] { Manager::Dispose(); }};
}

// Later groups rely on earlier ones. The group "map" is fetched map by map instead.
constexpr SaveGroup kGroups[] = {
    OfModule<FunctionOpenModule, GameModule::FunctionOpen>(TransactionGroup::FUNCTION_OPEN),
    OfModule<BuffModule, GameModule::Buff>(TransactionGroup::BUFF),
    OfModule<WorkerModule, GameModule::Worker>(TransactionGroup::WORKER),
    OfModule<StoryMoudle, GameModule::Story>(TransactionGroup::STORY),
    OfModule<SignInModule, GameModule::SignIn>(TransactionGroup::SIGN_IN),
    OfModule<ShipOrderModule, GameModule::ShipOrder>(TransactionGroup::SHIP_ORDER),
    OfModule<RoleModule, GameModule::Role>(TransactionGroup::ROLE),
    OfModule<OrderModule, GameModule::Order>(TransactionGroup::ORDER),
    OfModule<OnlineAwardModule, GameModule::OnlineAward>(TransactionGroup::ONLINE),
    OfModule<HuntingModule, GameModule::Hunting>(TransactionGroup::HUNTING),
    OfModule<BankModule, GameModule::Bank>(TransactionGroup::BANK),
    OfModule<BagModule, GameModule::Bag>(TransactionGroup::BAG),
    OfModule<MissionModule, GameModule::Mission>(TransactionGroup::MISSION),
    {TransactionGroup::SCENE,
     [](JsonNode* group) {
       // ImportSceneFromJson takes a reference, so null has to be stopped here: a save without
       // this group never reaches the scene module.
       if (group) GameManager::GetSceneModule().ImportSceneFromJson(*group);
     },
     [] { GameManager::GetSceneModule().Dispose(); }},
    {TransactionGroup::MAP_ITEM,
     [](JsonNode* group) {
       // This goes to the same module as the scene row above. That row's clear already disposes of
       // it, which is why the clear of this row is empty.
       if (group) GameManager::GetSceneModule().ImportMapItemFromJson(*group);
     },
     [] {}},
    OfManager<NewHandManager>(TransactionGroup::NEWHAND),
    OfModule<PartnerModule, GameModule::Partner>(TransactionGroup::PARTNER),
    OfModule<CandyModule, GameModule::Candy>(TransactionGroup::CANDY),
    OfModule<SurveyModule, GameModule::Survey>(TransactionGroup::SURVEY),
    OfModule<ActivityModule, GameModule::Activity>(TransactionGroup::ACTIVITY),
    OfModule<GiftBagModule, GameModule::GiftBag>(TransactionGroup::GIFTBAG),
    OfModule<DiscountModule, GameModule::Discount>(TransactionGroup::DISCOUNT),
    OfModule<PassportModule, GameModule::Passport>(TransactionGroup::PASSPORT),
    OfModule<DiscountProModule, GameModule::DiscountPro>(TransactionGroup::DISCOUNT_PRO),
    OfManager<AssistGuideManager>(TransactionGroup::ASSIST_GUIDE),
};

}  // namespace

void GameDataImportAndExport::Init() {
  TesselGame::TaskManager().AddDataTask(MakeRef<SaveTaskNewNew>());
}

void GameDataImportAndExport::ImportData(const std::string& serverSaveJson) {
  // Trimming serves this test only; the parser gets the text as it came. An empty text or one that
  // starts with '[' is refused here, before a module is touched.
  if (!Trim(serverSaveJson).starts_with('{')) throw JsonSyntaxError("the save is no JSON object");

  // The whole text is decoded before the first import, so a syntax error near its end cannot leave
  // half of the modules filled. The groups go out as raw pointers into this tree, which `save`
  // keeps alive during the loop.
  const Ref<JsonNode> save = JsonParser(serverSaveJson).Decode();
  for (const SaveGroup& group : kGroups) group.import(save->GetAttribute(group.key).Get());
}

void GameDataImportAndExport::ClearAllData() {
  // Until the next import no transaction is taken: it would write the emptied modules over the save.
  GameManager::HasLoadedData = false;
  // The order is that of the import, not its reverse.
  for (const SaveGroup& group : kGroups) group.clear();
}

}  // namespace Tessel
