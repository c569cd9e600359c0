/*
 * Moves and resizes a widget to a named variant, using the name's index in one list to look up the
 * others. All checks come before the first change, so a failed call changes nothing.
 */
#include "game/ui/widgets/RectVariants.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "game/framework/log/Debug.h"

namespace Tessel {
namespace {

const ComponentType<RectVariants> kType("RectVariants");

}  // namespace

void RectVariants::Describe(Fields& fields) {
  fields.Add("names", _names);
  fields.Add("sizes", _sizes);
  fields.Add("positions", _positions);
}

void RectVariants::Apply(std::string_view name) const {
  const auto found = std::ranges::find(_names, name);
  const auto index = static_cast<size_t>(found - _names.begin());
  const bool hasSize = index < _sizes.size();
  const bool hasPosition = index < _positions.size();
  // The name is tested too, because a missing one gives an index of _names.size(), which a longer
  // list could still hold.
  if (found == _names.end() || (!_sizes.empty() && !hasSize) || (!_positions.empty() && !hasPosition)) {
    Debug::LogError("RectVariants of ", GetNode().FullPath(), " has no variant ", name);
    return;
  }

  RectTransform& rect = GetRectTransform();
  if (hasSize) rect.SetSize(_sizes[index]);
  if (hasPosition) rect.SetAnchoredPosition(_positions[index]);
}

}  // namespace Tessel
