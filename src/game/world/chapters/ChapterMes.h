#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Chapter;
class Scene;

// A chapter and its scenes: one page of the map-switch panel.
class ChapterMes : public Object {
 public:
  explicit ChapterMes(int chapterID);

  void AddScene(Ref<Scene> scene) { _sceneList.push_back(std::move(scene)); }
  void Sort();

  int ChapterID() const { return _chapterID; }
  Ref<Chapter> ChapterData() const { return _chapterData; }
  int SceneCnt() const { return Count(_sceneList); }
  Ref<Scene> GetSceneByIndex(int index) const { return ElementOr(_sceneList, index); }

 private:
  int _chapterID;
  Ref<Chapter> _chapterData;
  std::vector<Ref<Scene>> _sceneList;
};

}  // namespace Tessel
