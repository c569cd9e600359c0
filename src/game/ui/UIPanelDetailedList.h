#pragma once

#include <string>
#include <vector>

namespace Tessel {

// Declares every panel and item of the game: its template, its layer and the items that load with it.
class UIPanelDetailedList {
 public:
  static void InitAllUI();
  static void InitAllItem();

  // The templates that the game may load: those of the panels and their sub-items that have a class.
  static std::vector<std::string> RequiredTemplates();
};

}  // namespace Tessel
