#pragma once

#include <string_view>

#include "game/framework/sound/SoundID.h"

namespace Tessel {

// Lets a template give a sound: one of the "Click_" sounds by its name, any other by its number.
bool ParseField(std::string_view text, SoundID& sound);

}  // namespace Tessel
