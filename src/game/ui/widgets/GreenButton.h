#pragma once

#include "game/Prelude.h"

namespace engine {
class Button;
}  // namespace engine

namespace Tessel {

// Makes a green button work, or turns it grey and dead: its pictures, and the rim and shadow of its label.
void SetGreenButtonEnabled(Button& button, bool enabled);

}  // namespace Tessel
