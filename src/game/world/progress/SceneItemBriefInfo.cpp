/*
 * Keeps two lists of ids and turns them into one line of text and back. Adding checks for
 * duplicates, while Import appends whatever the text holds without that check. A caller that wants
 * just the saved ids therefore calls Clear first.
 */
#include "game/world/progress/SceneItemBriefInfo.h"

namespace Tessel {
namespace {

constexpr char kListSeparator = '#';
constexpr char kIdTerminator = ';';

std::string WriteIds(const std::vector<int>& ids) {
  std::string text;
  for (const int id : ids) text += ToText(id) + kIdTerminator;
  return text;
}

void ReadIds(std::string_view text, std::vector<int>& ids) {
  for (const std::string& piece : Split(text, kIdTerminator)) {
    // A piece that is no number is skipped, so a damaged entry costs only itself.
    if (const std::optional<int> id = TryParseInt(piece)) ids.push_back(*id);
  }
}

}  // namespace

void SceneItemBriefInfo::Clear() {
  resourceList.clear();
  buildingList.clear();
}

void SceneItemBriefInfo::AddBuilding(int id) {
  if (!Contains(buildingList, id)) buildingList.push_back(id);
}

void SceneItemBriefInfo::AddResource(int id) {
  if (!Contains(resourceList, id)) resourceList.push_back(id);
}

std::string SceneItemBriefInfo::Export() const {
  return WriteIds(resourceList) + kListSeparator + WriteIds(buildingList);
}

void SceneItemBriefInfo::Import(std::string_view saveStr) {
  const std::vector<std::string> lists = Split(saveStr, kListSeparator);
  ReadIds(ElementOr(lists, 0), resourceList);
  // A text without '#' has no second part and adds no buildings.
  ReadIds(ElementOr(lists, 1), buildingList);
}

}  // namespace Tessel
