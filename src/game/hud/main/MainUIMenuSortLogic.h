#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/staticdata/Options.h"

namespace Tessel {

// The ids of the side menus' entries. Each is also the SysOption row that holds the entry's sort key.
enum class MainUILeftMenu { FlowerMission = 111, SceneMission, Online, Survey, Facebook, Partner };
enum class MainUIRightMenu { Discount = 121, Candy, Passport };

// The names of the HUD's menu layouts: which of the back, level, settings and question buttons a layout hides, and
// whether it shows the tool buttons. Each is its own name.
struct MainMenuType {
  static constexpr char HideBackQues_showToolBtn[] = "HideBackQues_showToolBtn";
  static constexpr char HideLevelSetting_showToolBtn[] = "HideLevelSetting_showToolBtn";
  static constexpr char HideBackSetting_showToolBtn[] = "HideBackSetting_showToolBtn";
  static constexpr char HideBackQues_hideToolBtn[] = "HideBackQues_hideToolBtn";
  static constexpr char HideLevelQues_hideToolBtn[] = "HideLevelQues_hideToolBtn";
  static constexpr char HideLevelSetting_hideToolBtn[] = "HideLevelSetting_hideToolBtn";
  static constexpr char HideBackSetting_hideToolBtn[] = "HideBackSetting_hideToolBtn";
  static constexpr char HideResBar_hideToolBtn[] = "HideResBar_hideToolBtn";
};

// Puts the entries of the HUD's two side menus into the order that the static data asks for.
class MainUIMenuSortLogic {
 public:
  void AddLeftMenu(MainUILeftMenu menuID, Handle<Node> tran) {
    _leftMenu.push_back({static_cast<int>(menuID), std::move(tran)});
  }
  void AddRightMenu(MainUIRightMenu menuID, Handle<Node> tran) {
    _rightMenu.push_back({static_cast<int>(menuID), std::move(tran)});
  }

  void SortMenu() {
    Sort(_leftMenu);
    Sort(_rightMenu);
  }

 private:
  struct MainUIMenuObj {
    int OpID;
    Handle<Node> Tran;
  };

  static bool SortFun(const MainUIMenuObj& x, const MainUIMenuObj& y) {
    return Options::GetIntOption(x.OpID) < Options::GetIntOption(y.OpID);
  }

  static void Sort(std::vector<MainUIMenuObj>& menu) {
    std::stable_sort(menu.begin(), menu.end(), SortFun);
    for (int i = 0; i < Count(menu); ++i) {
      if (menu[i].Tran) menu[i].Tran->SetSiblingIndex(i);
    }
  }

  std::vector<MainUIMenuObj> _leftMenu;
  std::vector<MainUIMenuObj> _rightMenu;
};

}  // namespace Tessel
