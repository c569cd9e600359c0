#pragma once

#include <string>
#include <vector>

namespace Tessel {

// Declares every panel and item of the game: its template, its layer and the items that load with it.
class UIPanelDetailedList {
 public:
  static void InitAllUI();
  static void InitAllItem();

  // The templates that the package must hold: those of the panels and items that have a class, also of an item that no
  // panel brings along.
  static std::vector<std::string> RequiredTemplates();
};

}  // namespace Tessel
