/*
 * Ties a chapter's static data row to its scenes and sorts them by ascending scene index, where
 * scenes with equal indexes keep the order in which they were added.
 */
#include "game/world/chapters/ChapterMes.h"

#include <algorithm>

#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Chapter.h"
#include "game/staticdata/rows/Scene.h"

namespace Tessel {

ChapterMes::ChapterMes(int chapterID)
    : _chapterID(chapterID), _chapterData(StaticDataFactory::findChapter(chapterID)) {}

void ChapterMes::Sort() {
  std::ranges::stable_sort(_sceneList, {}, [](const Ref<Scene>& scene) { return scene->getSceneIndex(); });
}

}  // namespace Tessel
