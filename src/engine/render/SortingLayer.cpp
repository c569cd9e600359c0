/*
 * Translates between layer names and ranks, a rank being the name's position in one table.
 */
#include "engine/render/SortingLayer.h"

#include <algorithm>

namespace engine {
namespace {

// Reordering changes the drawing order, and "Default" must stay at index 1, the initial rank.
constexpr std::string_view kNames[] = {"PerImg", "Default", "layer0", "layer1", "layer2", "layer3",  "layer4",
                                       "layer5", "layer6",  "layer7", "layer8", "layer9", "layer10", "layer11"};

}  // namespace

SortingLayer SortingLayer::Named(std::string_view name) {
  SortingLayer layer;
  const auto* found = std::ranges::find(kNames, name);
  if (found != std::end(kNames)) layer._rank = static_cast<int>(found - kNames);
  return layer;
}

std::string_view SortingLayer::Name() const {
  return kNames[_rank];
}

// An unknown name yields false but still sets the value to "Default".
bool ParseField(std::string_view text, SortingLayer& value) {
  value = SortingLayer::Named(text);
  return value.Name() == text;
}

}  // namespace engine
