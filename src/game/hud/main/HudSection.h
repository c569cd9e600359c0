#pragma once

#include "game/framework/core/ShareableData.h"
#include "game/ui/UIView.h"

namespace Tessel {

class MainUIPanelLogic;

// One area of the main HUD. It finds its nodes in the HUD's template and lives as long as the HUD.
class HudSection : public Object, public UIView {
 public:
  explicit HudSection(MainUIPanelLogic& hud) : _hud(hud) {}
  void Init();

 protected:
  virtual void OnInit() = 0;

  // At most one of the buttons bound this way acts in a frame.
  Handle<Button> BindGuardedButton(std::string_view name, const Action& onClick);

  // These listen until the HUD hides.
  void Listen(std::initializer_list<int> dataIds, const Action& listener);
  void ListenForTag(int dataId, const Callback<void(int tag)>& listener);

  // Shows the closed-for-now box when the server has switched the feature off.
  static bool RefuseIfOff(bool isOff);
  // Ends placing and planting, and hides the strength and bomb tips of the map.
  static void CheckEditAndPlant();

  MainUIPanelLogic& _hud;
};

}  // namespace Tessel
