#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

// Darkens the screen for a moment at the end of a map load, and closes by itself. It sets `DarkPanelReady` once
// nothing shows through.
class DarkPanelLogic : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

  void SetDarkness(float alpha);

  // Milliseconds until it closes, until it is fully dark, and until the time to close decides the alpha.
  float _delayClose = 0;
  float _delayFade1 = 0;
  float _delayFade2 = 0;
  Handle<Image> _backImg;
};

}  // namespace Tessel
