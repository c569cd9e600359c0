/*
 * Reads the Icon sheet through StaticDataFactory; the path query builds on the row query and
 * checks its result first.
 */
#include "game/resources/icons/IconEx.h"

#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Icon.h"

namespace Tessel {

Ref<Icon> IconEx::GetIconById(int id) {
  return StaticDataFactory::findIcon(id);
}

std::string IconEx::GetIconPathByIconId(int iconId) {
  const Ref<Icon> icon = GetIconById(iconId);
  return icon ? icon->getPath() : std::string();
}

}  // namespace Tessel
