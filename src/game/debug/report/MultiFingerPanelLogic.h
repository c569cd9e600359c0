#pragma once

#include <string>

#include "engine/base/Task.h"
#include "game/ui/BaseUIPanel.h"

namespace engine {
class InputField;
}

namespace Tessel {

// The problem report: sends the player's words, the latest errors and a screenshot to the feedback server.
class MultiFingerPanelLogic : public BaseUIPanel {
 public:
  // Waits for the end of the frame, so that a panel closed just before is not in the picture. Failures are not shown.
  static Task<> DoCaptureSnapshot(std::string logtip);

 private:
  void OnInit() override;
  void OnShow() override;
  void OnOpClick();
  void OnCloseClick() { CloseSelf(/*anim=*/false); }

  Handle<Node> _panelRoot;
  Handle<InputField> _logTipInput;
};

}  // namespace Tessel
