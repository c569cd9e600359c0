#pragma once

#include "game/Prelude.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

class MSpriteInfo;

// What to clear next on the way from the open land to a cell under the fog: the first obstacle of the way there that
// takes the least energy, which stands out of the fog. Null when the cell lies in the open or no clearing leads there.
Ref<MSpriteInfo> NextClearingTowards(GridIndex cell);

}  // namespace Tessel
