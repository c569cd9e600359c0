#pragma once

#include <map>

#include "game/Prelude.h"

namespace Tessel {

class ChapterMes;
class Scene;

// What the special boxes of one scene drop.
class SceneBoxDrop {
 public:
  void Init(int sceneID);
  // `index` counts the boxes of the group from 1. One without a drop of its own takes that of the last one before it.
  int GetDropIDbyGroupAndIndex(int group, int index) const;

 private:
  std::map<int, std::map<int, int>> _boxDropDic;
};

// Queries on the Scene sheet. What does not exist gives 0, null, an empty text or false unless noted.
class SceneEx {
 public:
  static void InitRes();

  static int GetDropIDBySceneIDAndGroupAndIndex(int sceneID, int group, int index);

  static int ChapterCnt();
  static int FindPassByChapterAndIndex(int chpaterId, int index);
  static Ref<ChapterMes> GetChapterMesByID(int chpaterId);
  static int GetChapterIndexByID(int chpaterId);
  static Ref<ChapterMes> GetChapterMesByIndex(int index);

  // The neighbours among the explore scenes, or -1.
  static int GetLastSceneId(int curSceneId);
  static int GetNextSceneId(int curSceneId);
  // Whether the mission opens a scene.
  static bool IsSceneMission(int id);

  static int TimeLimitSceneCnt();
  static Ref<Scene> GetTimeLimitSceneByIndex(int index);
  static int ActivitySceneCnt();
  static Ref<Scene> GetActivitySceneByIndex(int index);

  static std::string GetIcon(int sceneID);
  static std::string GetName(int sceneID);
  static bool IsMainScene(int sceneID);
  // Whether one is a sub-map of the other.
  static bool CheckSceneIsPair(int scene1, int scene2);
  static int GetFatherMapID(int sceneID);
  // The name of the scene's map in the asset index.
  static std::string MapFileName(const Scene& scene);
};

}  // namespace Tessel
