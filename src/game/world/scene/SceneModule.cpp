/*
 * Builds the progress records from the Scene sheet, keeps their states up to date and saves and
 * loads them. InitStaticData has to run first: it fills the list and the ID map with the same
 * records and creates the current scene object, which later calls refill instead of replacing. The
 * frame update then drives that scene and, at intervals, the state checks of all records. The
 * queries filter the records by state and type, and the export and import methods share the two
 * JSON keys below.
 */
#include "game/world/scene/SceneModule.h"

#include <algorithm>

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

const ModuleRegistration<SceneModule> kRegistration(GameModule::Scene);

constexpr char kCurrentSceneKey[] = "cid";
constexpr char kLastOpenSceneKey[] = "loid";

bool IsExploring(const Ref<PassData>& pass) {
  return pass && pass->State() == SceneState::Exploring;
}

}  // namespace

SceneModule::SceneModule() {
  _moduleId = GameModule::Scene;
  _needFrameUpdate = true;
}

void SceneModule::InitData() {
  _active = true;
}

void SceneModule::InitStaticData() {
  for (const Ref<Scene>& scene : StaticDataManager::getSheetDatas<Scene>()) {
    // The list and the map share one record. If two rows had the same ID, the list would hold both
    // and the map the later one.
    _passDataDic[scene->getId()] = _passDataList.emplace_back(MakeRef<PassData>(*this, scene));
  }

  Ref<PassData> home = FindPassById(Options::GetIntOption(OptionId::OP_MAIN_SCENE_ID));
  if (!home) {
    Debug::LogError("没有配置默认主城ID，强制进入场景表第一个场景");
    // Still null when the sheet is empty; then no current scene is created. With at least one
    // record there is always a current scene after this method.
    home = GetPassDataAt(0);
  }
  if (home) _curSceneInfo = MakeRef<SceneInfo>(home);
  // Comes after the scene object is made, because most of the handlers use it without a check.
  RegisterListeners();
  RegisterPrepareFunc();
}

void SceneModule::DoFrameUpdate(int64_t currentTime, int delta) {
  if (!_active || !_curSceneInfo) return;

  _curSceneInfo->DoFrameUpdate(currentTime, delta);
  // The scene itself keeps updating while loading, but the countdown below stands still.
  if (ModuleConst::Isloading) return;

  // The delay starts at 0, so the first frame after loading already triggers a check. Later, with
  // a delta of 20, it takes 3000 frames to use up the gap of 60000.
  _checkStateDelay -= delta;
  if (_checkStateDelay < 1) CheckStates();
}

void SceneModule::Dispose() {
  _lastOpenSceneID = 0;
  for (const Ref<PassData>& pass : _passDataList) pass->Dispose();
  if (_passDataList.empty()) return Debug::Log("居然一个场景都没有？？");

  // The scene object survives and is pointed at the first record, so references handed out by
  // CurSceneInfo stay usable.
  _curSceneInfo->RefreshByData(_passDataList.front());
}

void SceneModule::CheckStates() {
  // Leaves the delay untouched, so the check is tried again on the next frame instead of a whole
  // gap later.
  if (!GameManager::HasLoadedData) return;

  _checkStateDelay = CHECK_GAP;
  TryCheckSceneOpenState();
}

void SceneModule::TryCheckSceneOpenState() {
  for (const Ref<PassData>& pass : _passDataList) pass->CheckState(/*continueCheck=*/true);
}

void SceneModule::UnlockNextMap() {
  for (const Ref<PassData>& pass : _passDataList) {
    // Stops at the first match: one call opens one scene at most, the earliest in sheet order that
    // is in the Show state.
    if (pass->State() == SceneState::Show) return pass->SetState(SceneState::Open);
  }
}

Ref<PassData> SceneModule::FindPassByChapterAndIndex(int chapterId, int index) const {
  return FindPassById(SceneEx::FindPassByChapterAndIndex(chapterId, index));
}

bool SceneModule::IsPassUnlock(int chapterId, int index) const {
  // A position with no record before it counts as not unlocked.
  const Ref<PassData> previous = FindPassByChapterAndIndex(chapterId, index - 1);
  return previous && !previous->Locked();
}

bool SceneModule::CanEnterMap(int id) const {
  return IsExploring(FindPassById(id));
}

// The filter is a plain function pointer, so the lambdas passed in below cannot capture anything.
std::vector<int> SceneModule::ExploringScenes(bool (*isWanted)(SceneType)) const {
  std::vector<int> ids;
  for (const Ref<PassData>& pass : _passDataList) {
    if (IsExploring(pass) && isWanted(pass->GetSceneType())) ids.push_back(pass->ID());
  }
  return ids;
}

std::vector<int> SceneModule::GetCanEnterPassList() const {
  // Leaves out activity scenes alone; time-limited ones are in this list as well as in
  // GetCanEnterLimitPassList.
  return ExploringScenes([](SceneType type) { return type != SceneType::ActivityScene; });
}

std::vector<int> SceneModule::GetCanEnterActivityPassList() const {
  return ExploringScenes([](SceneType type) { return type == SceneType::ActivityScene; });
}

std::vector<int> SceneModule::GetCanEnterLimitPassList() const {
  return ExploringScenes([](SceneType type) { return type == SceneType::TimeLimitScene; });
}

bool SceneModule::HasActivitySceneEntered() const {
  return std::ranges::any_of(GetCanEnterActivityPassList(), SceneEx::IsMainScene) ||
         std::ranges::any_of(GetCanEnterLimitPassList(), SceneEx::IsMainScene);
}

Ref<PassData> SceneModule::FindFirstOpenSceneByType(SceneType type) const {
  const auto fits = [type](const PassData& pass) {
    return pass.GetSceneType() == type && SceneEx::IsMainScene(pass.ID());
  };
  // The loaded scene takes precedence and is returned whatever its state; the exploring test
  // applies only to the records searched below.
  if (_curSceneInfo && fits(*_curSceneInfo->GetPassData())) return _curSceneInfo->GetPassData();

  for (const Ref<PassData>& pass : _passDataList) {
    if (fits(*pass) && IsExploring(pass)) return pass;
  }
  return nullptr;
}

int SceneModule::CurChapter() const {
  // Starts at 1, so the first record is never looked at. The first later record in the Open state
  // decides, and without one the answer is chapter 1.
  for (int i = 1; i < PassCount(); ++i) {
    if (_passDataList[i]->State() == SceneState::Open) return _passDataList[i]->SceneData()->getChapter();
  }
  return 1;
}

std::string SceneModule::ExportSceneBaseDataToJson() const {
  if (!_curSceneInfo) {
    Debug::LogError("保存当前场景的时候，_curSceneInfo==null");
    return {};
  }

  const Ref<JsonExporter> json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty(kCurrentSceneKey, _curSceneInfo->SceneId());
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

std::string SceneModule::ExportPassDataToJson(int id) const {
  const Ref<PassData> pass = FindPassById(id);
  if (!pass) {
    Debug::LogError("保存场景数据的时候，passData为null,id==" + ToText(id));
    return {};
  }

  const Ref<JsonExporter> json = JsonExporter::NewExporter();
  json->BeginObject();
  // The record is stored under its scene ID, beside the two fixed keys. For scene 7 the members
  // are "7", "cid" and "loid", and ImportSceneFromJson tells them apart by name.
  json->ExportPrtyName(ToText(id));
  pass->ExportToJson(*json);
  json->ExportPrty(kCurrentSceneKey, _curSceneInfo->SceneId());
  json->ExportPrty(kLastOpenSceneKey, _lastOpenSceneID);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void SceneModule::ImportSceneFromJson(const JsonNode& node) {
  const Ref<JsonNode> block = node.GetAttribute("scene_data");
  if (!block) return;

  for (const Ref<JsonNode>& member : block->Children()) {
    if (member->Name() == kCurrentSceneKey) {
      // An ID that no longer has a record is ignored, and the scene chosen earlier stays current.
      if (const Ref<PassData> pass = FindPassById(member->GetIntValue())) _curSceneInfo->RefreshByData(pass);
    } else if (member->Name() == kLastOpenSceneKey) {
      _lastOpenSceneID = member->GetIntValue(1);
    } else if (const std::optional<int> id = TryParseInt(member->Name()); id && FindPassById(*id)) {
      // Reached only by names that parse as the ID of a known scene; any other member is skipped
      // silently.
      FindPassById(*id)->ImportFromJson(*member);
    }
  }
}

void SceneModule::ImportMapItemFromJson(const JsonNode& node) {
  // A block with a bad name or an unknown scene is logged and passed over, so the remaining blocks
  // are still imported.
  for (const Ref<JsonNode>& block : node.Children()) {
    const std::optional<int> id = TryParseInt(block->Name());
    if (!id) {
      Debug::LogError("导入地图物品数据时，解析场景ID出错，name=" + block->Name());
    } else if (const Ref<PassData> pass = FindPassById(*id)) {
      pass->ImportMapItemDataFromJson(*block);
    } else {
      Debug::LogError("导入地图物品数据时，未找到场景，passID=" + ToText(*id));
    }
  }
}

}  // namespace Tessel
