#pragma once

#include "game/hud/main/HudSection.h"

namespace engine {
class Canvas;
}  // namespace engine

namespace Tessel {

// The sign that stays on the HUD while the game cannot keep what is played and the player has closed the box that told
// them so. A tap on it shows the box again.
class HudSaveSign : public HudSection {
 public:
  using HudSection::HudSection;

  // Once a frame.
  void Refresh();

 private:
  void OnInit() override;

  Handle<Node> _sign;
  Handle<Canvas> _canvas;
};

}  // namespace Tessel
