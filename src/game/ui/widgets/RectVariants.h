#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// The sizes and places that a widget takes in the states of its panel, so that they stay in the template:
//
//   <RectVariants names="locked;unlocked" sizes="420 193;420 310"/>
//
// `sizes` and `positions` (anchored) go by `names`; an empty list leaves that property alone.
class RectVariants : public Component {
 public:
  void Describe(Fields& fields) override;

  // An unknown name, or a list too short for it, is a logged error that names the node; the widget stays as it is.
  void Apply(std::string_view name) const;

 private:
  std::vector<std::string> _names;
  std::vector<Vec2> _sizes;
  std::vector<Vec2> _positions;
};

}  // namespace Tessel
