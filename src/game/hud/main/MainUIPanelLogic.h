#pragma once

#include <vector>

#include "game/hud/functions/FunctionType.h"
#include "game/hud/main/HudArrivals.h"
#include "game/hud/main/HudBomb.h"
#include "game/hud/main/HudBottomButtons.h"
#include "game/hud/main/HudCounters.h"
#include "game/hud/main/HudGifts.h"
#include "game/hud/main/HudMenus.h"
#include "game/hud/main/HudMissionButtons.h"
#include "game/hud/main/HudSaveSign.h"
#include "game/hud/main/HudSettingsBar.h"
#include "game/hud/main/HudTips.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {

// The main HUD. It decides what is visible, dims the world behind other panels and locks the input when asked; its
// sections do the rest. The game talks to it through `UIDataModule` and data events only.
class MainUIPanelLogic : public BaseUIPanel {
 public:
  // Shows each element by the newest HUD state, the unlocked functions and the kind of scene.
  void RefreshMainUIState();
  // True for the first caller in a frame.
  bool TakeClick() { return !std::exchange(_hasClickBtn, true); }
  // The function is open, and its icon has finished flying to its button.
  static bool IsAnnounced(FunctionType fType);

  HudCounters& Counters() { return _counters; }
  HudArrivals& Arrivals() { return _arrivals; }
  HudTips& Tips() { return _tips; }
  HudMenus& Menus() { return _menus; }
  HudBottomButtons& BottomButtons() { return _bottomButtons; }
  HudBomb& Bomb() { return _bomb; }

  using BaseUIPanel::ListenWhileShown;
  using BaseUIPanel::RefreshWhileShown;

  bool NeedAdapt() const override { return true; }
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnVisableChange() override;
  void AfterAdapt() override;

  void ListenToStateChanges();
  void OnSceneEntered();
  void OnFunctionOpen(int dataId, int64_t tag, IShareableData* data);
  void RefreshLayoutAndState();
  void SetAddAndTipsVisible(bool flag);
  void OnBackClick();

  void StartLockScreen();
  void SetLockScreen(bool lock);
  void LockScreenUpdate();
  void RefreshStatus();

  HudCounters _counters{*this};
  HudArrivals _arrivals{*this};
  HudTips _tips{*this};
  HudMenus _menus{*this};
  HudGifts _gifts{*this};
  HudBottomButtons _bottomButtons{*this};
  HudBomb _bomb{*this};
  HudSettingsBar _settingsBar{*this};
  HudMissionButtons _missionButtons{*this};
  HudSaveSign _saveSign{*this};

  Handle<Node> _topLeft;
  Handle<Node> _top;
  Handle<Node> _topRight;
  Handle<Node> _setBg;
  Handle<Node> _back;
  std::vector<Handle<Node>> _addButtonsAndMenus;
  std::vector<Handle<Node>> _counterMasks;
  Handle<Node> _lockScreenBtn;
  Handle<Node> _statusRoot;
  Handle<Text> _sysInfo;

  bool _hasClickBtn = false;
  bool _lockScreen = false;
  // Milliseconds of the game clock.
  int64_t _lockEndStamp = 0;
  int _timeToCountdowns = 0;
  // The HUD's place in the world when the flights' targets were last published.
  Rect _publishedRect;
};

}  // namespace Tessel
