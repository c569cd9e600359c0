// The game is written in the engine's vocabulary. This brings its basic words, and makes every engine name usable
// without a prefix inside the game's namespace.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/base/Collections.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/base/Text.h"

namespace engine {
class Component;
class Node;
class RectTransform;
}  // namespace engine

namespace Tessel {
using namespace engine;
}  // namespace Tessel
