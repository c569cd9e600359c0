#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace Tessel {

class SuperItem;

// Shows a reward in the node's children "Icon" and "Count". A picture, when given, replaces the reward's own icon.
void FillRewardSlot(Node& slot, const SuperItem& reward, const std::string& picture = {});

}  // namespace Tessel
