#pragma once

namespace Tessel {

// Where the object that is being placed has come from.
enum class BuildPlaceSource { MarketDrag, BombDrag, BuildingPress, GiftBag };

}  // namespace Tessel
