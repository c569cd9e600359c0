/*
 * Answers the map's questions from static tables and running modules, and passes the map's reports
 * on to the map, scene and story modules, the data dispatcher and analytics. Module lookups go
 * through `Find` at the time of each call and nothing is cached here, so a module that appears or
 * goes away later is noticed. Calls that need a module test the handle first and give an empty
 * answer or do nothing without it.
 */
#include "game/map/model/bridge/MapExtendDataHelper.h"

#include <array>

#include "game/behaviour/MapAIUtils.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/ModuleManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/model/sprites/MapObjectProperty.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/MapResourceType.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/story/StoryMoudle.h"
#include "game/story/player/OperaEnv.h"
#include "game/world/map/MapMoudle.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Indexed by the numbers that map files and saves hold.
constexpr std::array kStateNames = {"",         "b_work",   "b_idle",   "b_cd",    "b_fade",
                                    "idle_d",   "idle_r",   "walk_u",   "walk_d",  "walk_l",
                                    "walk_r",   "eat_d",    "eat_r",    "mine_d",  "mine_r",
                                    "cut_d",    "cut_r",    "dig_d",    "dig_r",   "flying",
                                    "gliding",  "swaying",  "idle_u",   "idle_l",  "partner_interactive",
                                    "random_u", "random_d", "random_l", "random_r"};

// The caller must pair the type with the matching id, as the wrappers below do. They test nothing
// themselves, so their callers have to check the handle.
template <class Module>
Handle<Module> Find(GameModule id) {
  return TesselGame::GetModuleManager().FindModule<Module>(id);
}

Handle<MapMoudle> MapM() {
  return Find<MapMoudle>(GameModule::Map);
}

Handle<AssetsModule> AssetsMod() {
  return Find<AssetsModule>(GameModule::Assets);
}

Handle<StoryMoudle> StoryMod() {
  return Find<StoryMoudle>(GameModule::Story);
}

Handle<SceneModule> SceneMod() {
  return Find<SceneModule>(GameModule::Scene);
}

}  // namespace

WalkableSt MapExtendDataHelper::getWalkableByIdType(int resId, MSpriteType type, int16_t index) {
  return MapObjectEx::GetWalkableStByIdType(resId, type, index);
}

// Asks for variant 0, because the caller names no variant. An unknown object gives null.
Ref<AnimationLengths> MapExtendDataHelper::GetObjectAni(int resId, MSpriteType type) {
  const auto object = MapObjectEx::GetMapObjByIdAndType(resId, type, /*index=*/0);
  return object ? object->GetAniDict() : nullptr;
}

Ref<Sprite> MapExtendDataHelper::GetSprite(const std::string& name) {
  const auto assets = AssetsMod();
  return assets ? assets->GetSprite(name) : nullptr;
}

std::vector<Ref<Sprite>> MapExtendDataHelper::GetSprites(const std::string& key) {
  const auto assets = AssetsMod();
  return assets ? assets->GetSprites(key) : std::vector<Ref<Sprite>>();
}

// The opera is tested as well as the module, since a story module may be there without one.
bool MapExtendDataHelper::GetStoryIsPlaying() {
  const auto story = StoryMod();
  return story && story->Opera() && story->Opera()->IsPlaying();
}

// 0 stands for a resource that has no row in the table.
int MapExtendDataHelper::GetMapResType(int resId) {
  const auto row = MapObjectEx::GetMapResourceById(resId);
  return row ? row->getType() : 0;
}

// Several resource types count as chests here, the animal statue among them. A number that matches
// none of them gives false.
bool MapExtendDataHelper::CheckChestByType(int type) {
  using enum MapResourceType;
  const auto kind = static_cast<MapResourceType>(type);
  return kind == AnimalStatue || kind == Box || kind == RareBox || kind == SpBox || kind == CsBox;
}

int MapExtendDataHelper::GetPathLimitLength() {
  return Options::GetIntOption(OptionId::OP_PATH_MIN_DIS);
}

// Compares whole names, so "walk_l" passes only with `isR` set and "walk_u" only without it.
// States such as "flying" fail both ways.
bool MapExtendDataHelper::EditingCheckDir(const std::string& state, bool isR) {
  if (isR) return state == "idle_r" || state == "walk_r" || state == "walk_l";
  return state == "idle_d" || state == "walk_d" || state == "walk_u";
}

// The number is a position in the table: 6 gives "idle_r" and 10 gives "walk_r". A number outside
// the table falls back to entry 0, so entries must keep their places and new ones belong at the
// end.
std::string MapExtendDataHelper::BStateInt2String(int state) {
  return ElementOr(kStateNames, state, kStateNames[0]);
}

float MapExtendDataHelper::GetDir2Angle(int dir) {
  return MapAIUtils::CompatibleUpDownAngle(static_cast<MapAIDirection>(dir));
}

// The pressed object and its cell are stored before the broadcast, so that listeners find the new
// selection in the map module.
void MapExtendDataHelper::OnSetResClick(MSpriteInfo* info) {
  const auto map = MapM();
  if (!info || !map) return;

  map->SetPressInfo(info);
  map->SetClickGridIndex({info->RowIndex(), info->ColIndex()});
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAP_JUMP_SELECT_OBJECT);
}

void MapExtendDataHelper::PlaceBuilding(int spriteId) {
  const auto scenes = SceneMod();
  const auto scene = scenes ? scenes->CurSceneInfo() : nullptr;
  if (!scene) return;

  // An id that is not found, or an item that is no `MapItemBuilding`, leaves nothing to drop.
  const auto building = scene->FindItemByUniqueID(spriteId, MSpriteType::Building).As<MapItemBuilding>();
  if (building) building->DropDown();
}

void MapExtendDataHelper::OnSpriteAddToLayer(MSpriteInfo* info) {
  if (const auto map = MapM(); map && info) map->AddHideObjects(info);
}

void MapExtendDataHelper::OnSpriteRemoveFormLayer(MGridBlock& block) {
  if (const auto map = MapM()) map->OnGridBlockChangeTigger(block);
}

void MapExtendDataHelper::OnMoveObjectGrid(MBaseSpriteInfo& spInfo, int oldRow, int oldCol) {
  if (const auto map = MapM()) map->OnMoveingLight(spInfo, oldRow, oldCol);
}

void MapExtendDataHelper::DispatchPointOutStart(PointType ty, int64_t delay) {
  if (const auto scenes = SceneMod()) scenes->DispatchPointOutStart(ty, delay);
}

// The event is sent even without a story module, with 0 as the story id. An empty reason is left
// out of the parameters altogether.
void MapExtendDataHelper::TraceStoryIns(int insType, int state, const std::string& reason) {
  const auto story = StoryMod();
  auto params = BI::ApplyBiDic();
  params["story_id"] = story ? story->StoryID() : 0;
  params["storystep_instype"] = insType;
  params["storystep_state"] = state;
  if (!reason.empty()) params["storystep_reason"] = reason;
  BI::Instance().TraceEvent(BIEvent::kStoryStep, params);
}

}  // namespace Tessel
