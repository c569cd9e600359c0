/*
 * Switches a button's interactability, greyness and shadow colour together, so that look and
 * behaviour agree. The children are searched on each call, so a picture or shadow added later
 * keeps its own look until the next call.
 */
#include "game/ui/widgets/GreenButton.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shadow.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr Color kGreenRim{48 / 255.0f, 135 / 255.0f, 0, 1};
constexpr Color kGreyRim{63 / 255.0f, 63 / 255.0f, 63 / 255.0f, 1};

}  // namespace

void SetGreenButtonEnabled(Button& button, bool enabled) {
  button.SetInteractable(enabled);

  const Node& node = button.GetNode();
  for (const auto& image : node.GetComponentsInChildren<Image>()) UIEx::SetGray(*image, !enabled);
  for (const auto& shadow : node.GetComponentsInChildren<Shadow>())
    shadow->SetEffectColor(enabled ? kGreenRim : kGreyRim);
}

}  // namespace Tessel
