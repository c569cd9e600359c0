/*
 * Describes the group's opacity and pointer blocking under the names `alpha` and `blocksRaycasts`.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace engine {

const ComponentType<CanvasGroup> kCanvasGroupType("CanvasGroup");

void CanvasGroup::Describe(Fields& fields) {
  fields.Add("alpha", _alpha);
  fields.Add("blocksRaycasts", _blocksRaycasts);
}

}  // namespace engine
