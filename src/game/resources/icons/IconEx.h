#pragma once

#include <map>

#include "game/Prelude.h"

namespace Tessel {

class Icon;

// Queries on the Icon sheet, and the icon bundles that each scene uses.
class IconEx {
 public:
  static Ref<Icon> GetIconById(int id);
  // Empty when there is no such row.
  static std::string GetIconPathByIconId(int iconId);

  static void AddSceneIcons(int sid, const std::string& fullPath) { _sceneRefIconsDic[sid].insert(fullPath); }
  static OrderedSet<std::string> GetIconsBySceneId(int sceneId) { return ValueOr(_sceneRefIconsDic, sceneId); }

 private:
  static inline std::map<int, OrderedSet<std::string>> _sceneRefIconsDic;
};

}  // namespace Tessel
