#pragma once

#include "game/framework/core/Registry.h"
#include "game/world/tips/SceneTipBase.h"

namespace Tessel {

// Knows every kind of tip. Most need only their UI item's class (see ISceneTipUI) and are plain SceneTipBase objects.
class SceneTipFactory {
 public:
  // Empty for a value that is no kind.
  static Ref<SceneTipBase> CreateSceneTip(SceneTipType tipType);
  static SceneTipTraits TraitsOf(SceneTipType tipType);
};

using SceneTipRegistry = Registry<SceneTipType, SceneTipBase>;

// Names the class of a kind that has logic of its own. In the class's source file:
//
//   const SceneTipKind<SceneTipPhyItem> kKind(SceneTipType::PhyItem);
template <class T>
using SceneTipKind = SceneTipRegistry::Entry<T>;

}  // namespace Tessel
