/*
 * Reads the running game's progress by letting its own export code write JSON, so that values look
 * as they would in a save. The Add functions each fill parts of one JSON tree: blocks from the
 * transaction units, then the bag, the missions and the objects on the map. ReadLiveState flattens
 * that tree into paths with a text for each value, and drops the paths that kIncidental matches.
 * Values that differ without any difference in progress are evened out by Normalize before that.
 */
#include "tests/support/LiveState.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/signin/SignInModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/characters/MapItemNpc.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/production/animals/MapItemAnimal.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Activity.h"
#include "game/staticdata/rows/Item.h"
#include "game/staticdata/rows/Mission.h"
#include "game/staticdata/rows/Passport.h"
#include "game/transactions/units/BlockUnits.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace support {
namespace {

using namespace Tessel;
using Json = nlohmann::json;

// AddModules exports one order block for each slot from 0 to 11.
constexpr int kOrderSlots = 12;

// What is no progress, or is saved only along with something else.
const std::regex kIncidental(
    // Reported by the analytics.
    "/scene/scene_data/(loid|\\d+/et)"
    // Countdowns, and stamps that nothing waits for.
    "|/(online|order)/\\w+_data/t|/role/role_data/last_get_phy_time|/discount_pro/.*/checkCD.*"
    // A lesson of the tutorial starts over, with its story, and the login chooses where the tutorial goes on.
    "|/new_hand/new_hand_data/ls?|/story/story_data/lps"
    // The clip that an object plays, and whether a resource is selected.
    "|/map/\\w+/nbs|/map/r\\d+/s");

// Exports one unit and files its content under state[g][b], both names taken from the exported
// block itself. The arguments go to InitData and choose which slot, activity, passport or scene
// the unit describes.
template <class Unit, class... Arguments>
void AddBlock(Json& state, Arguments... arguments) {
  const Ref<Unit> unit = MakeRef<Unit>();
  unit->InitData(arguments...);

  const auto writer = JsonExporter::NewExporter();
  // The unit writes only members, so the object around them has to be opened and closed here for
  // the text to parse.
  writer->BeginObject();
  unit->Export(*writer);
  writer->EndObject();
  const Json block = Json::parse(JsonExporter::PickUpAndReclaim(writer));
  // Merging lets several units share a block, each adding its own keys. A later unit wins where
  // keys collide, and a null in its content removes the key.
  state[block["g"].get<std::string>()][block["b"].get<std::string>()].merge_patch(block["c"]);
}

template <class... Units>
void AddBlocks(Json& state) {
  (AddBlock<Units>(state), ...);
}

void AddModules(Json& state) {
  AddBlocks<TransactionUnitRole, TransactionUnitSceneBase, TransactionUnitStory, TransactionUnitWorker,
            TransactionUnitGiftBag, TransactionUnitNewHand, TransactionUnitOrderBase, TransactionUnitShipOrder,
            TransactionUnitOnLine, TransactionUnitFunctionOpen, TransactionUnitCandy, TransactionUnitSurvey,
            TransactionUnitDiscount, TransactionUnitDiscountPro, TransactionUnitSaveMapUnlockPoint>(state);
  for (int slot = 0; slot < kOrderSlots; ++slot) AddBlock<TransactionUnitOrder>(state, slot);

  state["sign_in"] = GameManager::GetSignInModule().CanSign();
  for (const Ref<Activity>& row : StaticDataManager::getSheetDatas<Activity>()) {
    // Rows that the activity module does not hold have no state to export, and are left out.
    if (GameManager::GetActivityModule().FindActivityByID(row->getId()))
      AddBlock<TransactionUnitActivity>(state, row->getId());
  }
  for (const Ref<Passport>& row : StaticDataManager::getSheetDatas<Passport>())
    AddBlock<TransactionUnitPassport>(state, row->getId());

  const SceneModule& scenes = GameManager::GetSceneModule();
  for (int i = 0; i < scenes.PassCount(); ++i) {
    const Ref<PassData> scene = scenes.GetPassDataAt(i);
    if (!scene->Locked()) AddBlock<TransactionUnitPass>(state, scene->ID());
  }
}

void AddItems(Json& state) {
  // Each item of the static data gets an entry, even at a count of 0, so a used-up item shows as a
  // changed value and not as a missing path.
  for (const Ref<Item>& item : StaticDataManager::getSheetDatas<Item>())
    state["bag"][ToText(item->getId())] = GameManager::GetItemCnt(item->getId());
}

void AddMissions(Json& state) {
  const MissionModule& missions = GameManager::GetMissionModule();
  for (const Ref<Mission>& row : StaticDataManager::getSheetDatas<Mission>()) {
    Json& entry = state["mission"][ToText(row->getId())];
    // A mission in hand is an object with paths of its own below its id; otherwise the id holds
    // just true or false for being over. Finishing one therefore changes which paths exist.
    if (const Ref<BaseMissionInfo> held = missions.FindMissionByID(row->getId())) {
      entry = Json::parse(held->ExportData());
    } else {
      entry = missions.IsMissionOver(row->getId());
    }
  }
}

// A stamp in the past means nothing more, and an exchange machine's leftover points go to whichever slot cools first.
void Normalize(Json& record) {
  for (const char* stamp : {"edsp", "ns"}) {
    // With a server time of 1000, a stamp of 900 or 1000 is erased and 1001 stays. A missing stamp
    // reads as 0, and erasing it again does no harm.
    if (record.value(stamp, int64_t{0}) <= GameManager::ServerTime()) record.erase(stamp);
  }
  // Must follow the loop above, since it depends on whether "ns" survived.
  if (!record.contains("ns")) record.erase("ri");
  if (!record.contains("bds")) return;

  int points = 0;
  // Each slot needs a whole number in "cp", which is replaced by null. Slots with 3 and 4 give the
  // same record as slots with 4 and 3: nulls, and 7 points.
  for (Json& slot : record["bds"]) points += std::exchange(slot["cp"], nullptr).get<int>();
  record["points"] = points;
  record.erase("ldx");
}

void AddMapObjects(Json& state) {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  for (const MSpriteType type : {MSpriteType::Building, MSpriteType::MapRes}) {
    for (const auto& [spriteId, sprite] : MapHelper::GetSpriteInfoDicByType(type)) {
      const Ref<MapItemBase> item = scene->FindItemByUniqueID(spriteId, type);
      if (!item || !item->Valid() || item.As<MapItemNpc>()) continue;

      Json& entry = state["map"][item->SaveKey()];
      // The export wraps the record, and only its first element is kept.
      entry = Json::parse(item->ExportToJson(/*forceInvild=*/false)).front();
      Normalize(entry);
      // An animal wanders between saves, and comes back where it was last saved.
      if (item.As<MapItemAnimal>()) {
        entry.erase("c");
        entry.erase("r");
      }
      // Added after the clean-up and read from the sprite, so it does not depend on the keys
      // erased above.
      entry["fog"] = MapCommon::IsFogAtPoint(sprite->RowIndex(), sprite->ColIndex());
    }
  }
}

}  // namespace

LiveState ReadLiveState() {
  Json state;
  AddModules(state);
  AddItems(state);
  AddMissions(state);
  AddMapObjects(state);

  LiveState values;
  // Kept in a variable because items() only refers to the object, and a temporary would be gone
  // before the loop ran.
  const Json flat = state.flatten();
  for (const auto& [path, value] : flat.items()) {
    // The whole path has to match: "/scene/scene_data/3/et" is dropped, but
    // "/scene/scene_data/3/et/0" would stay. dump() keeps the quotes of strings, so the text "5"
    // and the number 5 remain different.
    if (!std::regex_match(path, kIncidental)) values[path] = value.dump();
  }
  return values;
}

}  // namespace support
