/*
 * Builds one shared index of the Scene sheet and answers questions about chapters, neighbours,
 * sub-maps and box drops from it. InitRes empties the index, files each row and then sorts, so it
 * has to run before the queries that read the index, and it may run again after a reload. The
 * queries for icon, name, main scene and pairs read the static data directly and do not depend on
 * the index. Positions in the chapter and explore lists are meaningful only after the sorting at
 * the end of InitRes.
 */
#include "game/world/scene/SceneEx.h"

#include <algorithm>
#include <filesystem>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Scene.h"
#include "game/world/chapters/ChapterMes.h"
#include "game/world/scene/SceneTypes.h"

namespace Tessel {
namespace {

// Met only where the content closes an island before the one that it belongs to.
constexpr int kEarlySubmapText = 220004;
constexpr int kWarningTitle = 220005;

using Scenes = std::vector<Ref<Scene>>;

struct SceneIndex {
  Scenes exploreScenes;  // In the order of play.
  Scenes activityScenes;
  Scenes timeLimitScenes;
  std::vector<Ref<ChapterMes>> chapters;
  std::vector<int> openingMissions;
  OrderedMap<int, int> fathers;  // By the id of the sub-map.
  std::map<int, SceneBoxDrop> boxDrops;
};

// Built at the first call, so it does not depend on the order in which other static objects are
// set up.
SceneIndex& Index() {
  static SceneIndex index;
  return index;
}

// Creates the chapter's entry when its first scene turns up. A scene whose chapter has no row is
// left out altogether, and its opening mission is not recorded either.
void AddToChapter(const Ref<Scene>& scene) {
  if (!StaticDataFactory::findChapter(scene->getChapter())) return;

  Ref<ChapterMes> chapter = SceneEx::GetChapterMesByID(scene->getChapter());
  if (!chapter) chapter = Index().chapters.emplace_back(MakeRef<ChapterMes>(scene->getChapter()));
  chapter->AddScene(scene);

  const bool opensWithMission = static_cast<SceneOpenKind>(scene->getOpenCon(0)) == SceneOpenKind::HasMission;
  if (opensWithMission && scene->getOpenCon(1) > 0) Index().openingMissions.push_back(scene->getOpenCon(1));
}

void AddToIndex(const Ref<Scene>& scene) {
  SceneIndex& index = Index();
  // A sub-map listed by two scenes keeps the later one as its father.
  for (const int submap : scene->getSubmaps()) index.fathers[submap] = scene->getId();
  AddToChapter(scene);

  // A scene of another type joins none of the three lists, but its chapter, sub-maps and box drops
  // are indexed all the same.
  const auto type = static_cast<SceneType>(scene->getMapType());
  if (type == SceneType::TimeLimitScene) index.timeLimitScenes.push_back(scene);
  if (type == SceneType::ActivityScene) index.activityScenes.push_back(scene);
  if (type == SceneType::ExploreScene) index.exploreScenes.push_back(scene);

  index.boxDrops[scene->getId()].Init(scene->getId());
}

void WarnOfEarlySubmaps() {
  for (const auto& [childId, fatherId] : Index().fathers) {
    const Ref<Scene> child = StaticDataFactory::findScene(childId);
    const Ref<Scene> father = StaticDataFactory::findScene(fatherId);
    // A sub-map has to close no earlier than its father. Values of 50 for the child and 80 for the
    // father bring up the message; 80 and 80 do not. Pairs with a missing row are passed over.
    if (!child || !father || child->getCloseCon(1) >= father->getCloseCon(1)) continue;

    const std::string warning =
        Localization::Get(kEarlySubmapText, childId, child->getCloseCon(1), fatherId, father->getCloseCon(1));
    GameManager::ShowMessageBox(warning, Localization::Get(kWarningTitle), /*icon=*/"", /*okCallback=*/nullptr);
  }
}

int ExploreNeighbour(int sceneId, int step) {
  const Scenes& scenes = Index().exploreScenes;
  const int position = IndexOf(scenes, StaticDataFactory::findScene(sceneId));
  // The position is checked before the step is added: from -1, a step of 1 would lead to 0, and
  // the first scene would pass for the neighbour of a scene that is not in the list.
  return position >= 0 && IsIndexOf(scenes, position + step) ? scenes[position + step]->getId() : -1;
}

bool HasSubmap(int sceneId, int submapId) {
  const Ref<Scene> scene = StaticDataFactory::findScene(sceneId);
  return scene && Contains(scene->getSubmaps(), submapId);
}

}  // namespace

void SceneBoxDrop::Init(int sceneID) {
  const Ref<Scene> scene = StaticDataFactory::findScene(sceneID);
  // The column is a flat list of triples: group, box index, drop id. The values 1, 1, 500, 1, 4,
  // 501 give group 1 the drop 500 from box 1 and 501 from box 4. A repeated pair of group and
  // index keeps the last drop.
  for (int i = 0; scene && i < scene->getSpBoxDropCount(); i += 3) {
    _boxDropDic[scene->getSpBoxDrop(i)][scene->getSpBoxDrop(i + 1)] = scene->getSpBoxDrop(i + 2);
  }
}

int SceneBoxDrop::GetDropIDbyGroupAndIndex(int group, int index) const {
  const auto drops = _boxDropDic.find(group);
  if (drops == _boxDropDic.end()) return 0;

  int dropId = 0;
  // The map runs in ascending order, so the last match is the highest entry not above the index.
  // With drops at 1 and 4, box 3 takes the drop of 1, and box 9 that of 4. A negative index counts
  // as 0 and can match only an entry at 0.
  for (const auto& [boxIndex, boxDrop] : drops->second) {
    if (boxIndex >= 0 && boxIndex <= std::max(index, 0)) dropId = boxDrop;
  }
  return dropId;
}

void SceneEx::InitRes() {
  SceneIndex& index = Index();
  // Without this reset a second run would append every scene again. It comes before the check for
  // an empty sheet, so in that case no old entries remain.
  index = {};
  const Scenes scenes = StaticDataManager::getSheetDatas<Scene>();
  if (scenes.empty()) return BombEx::HintTips("Scene");

  for (const Ref<Scene>& scene : scenes) AddToIndex(scene);

  for (const Ref<ChapterMes>& chapter : index.chapters) chapter->Sort();
  std::ranges::sort(index.chapters, {}, [](const Ref<ChapterMes>& chapter) { return chapter->ChapterID(); });
  // Stable, so scenes with the same scene index keep the order of the sheet. The previous and next
  // scene are found by position in this list.
  std::ranges::stable_sort(index.exploreScenes, {}, [](const Ref<Scene>& scene) { return scene->getSceneIndex(); });
  WarnOfEarlySubmaps();
}

int SceneEx::GetDropIDBySceneIDAndGroupAndIndex(int sceneID, int group, int index) {
  // Searches with find, since operator[] would add an empty entry for each unknown scene asked
  // about.
  const auto drops = Index().boxDrops.find(sceneID);
  return drops != Index().boxDrops.end() ? drops->second.GetDropIDbyGroupAndIndex(group, index) : 0;
}

int SceneEx::ChapterCnt() {
  return Count(Index().chapters);
}

int SceneEx::FindPassByChapterAndIndex(int chpaterId, int index) {
  const Ref<ChapterMes> chapter = GetChapterMesByID(chpaterId);
  const Ref<Scene> scene = chapter ? chapter->GetSceneByIndex(index) : nullptr;
  return scene ? scene->getId() : 0;
}

Ref<ChapterMes> SceneEx::GetChapterMesByID(int chpaterId) {
  for (const Ref<ChapterMes>& chapter : Index().chapters) {
    if (chapter->ChapterID() == chpaterId) return chapter;
  }
  return nullptr;
}

int SceneEx::GetChapterIndexByID(int chpaterId) {
  // An unknown chapter gives 0, which is also the position of the first chapter, so the result
  // does not prove that the chapter exists.
  return std::max(IndexOf(Index().chapters, GetChapterMesByID(chpaterId)), 0);
}

Ref<ChapterMes> SceneEx::GetChapterMesByIndex(int index) {
  return ElementOr(Index().chapters, index);
}

int SceneEx::GetLastSceneId(int curSceneId) {
  const Ref<Scene> scene = StaticDataFactory::findScene(curSceneId);
  // A scene index of 1 or less marks the start of the sequence and gives -1, whatever stands
  // before the scene in the list.
  return scene && scene->getSceneIndex() > 1 ? ExploreNeighbour(curSceneId, -1) : -1;
}

int SceneEx::GetNextSceneId(int curSceneId) {
  return ExploreNeighbour(curSceneId, 1);
}

bool SceneEx::IsSceneMission(int id) {
  return Contains(Index().openingMissions, id);
}

int SceneEx::TimeLimitSceneCnt() {
  return Count(Index().timeLimitScenes);
}

Ref<Scene> SceneEx::GetTimeLimitSceneByIndex(int index) {
  return ElementOr(Index().timeLimitScenes, index);
}

int SceneEx::ActivitySceneCnt() {
  return Count(Index().activityScenes);
}

Ref<Scene> SceneEx::GetActivitySceneByIndex(int index) {
  return ElementOr(Index().activityScenes, index);
}

std::string SceneEx::GetIcon(int sceneID) {
  const Ref<Scene> scene = StaticDataFactory::findScene(sceneID);
  return scene ? IconEx::GetIconPathByIconId(scene->getIcon()) : "";
}

std::string SceneEx::GetName(int sceneID) {
  const Ref<Scene> scene = StaticDataFactory::findScene(sceneID);
  return scene ? Localization::Get(scene->getSceneName()) : "";
}

bool SceneEx::IsMainScene(int sceneID) {
  const Ref<Scene> scene = StaticDataFactory::findScene(sceneID);
  return scene && scene->getIsMain() == 1;
}

bool SceneEx::CheckSceneIsPair(int scene1, int scene2) {
  return HasSubmap(scene1, scene2) || HasSubmap(scene2, scene1);
}

int SceneEx::GetFatherMapID(int sceneID) {
  // Goes up one level only: for a sub-map of a sub-map it gives the direct father.
  return ValueOr(Index().fathers, sceneID);
}

std::string SceneEx::MapFileName(const Scene& scene) {
  // Drops the folders and the last extension: "maps/island.v2.txt" becomes "island.v2".
  return std::filesystem::path(scene.getPath()).stem().string();
}

}  // namespace Tessel
