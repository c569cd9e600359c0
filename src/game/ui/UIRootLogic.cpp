/*
 * Registers the five layer handles under their own names in Describe, and keeps the component's
 * type in a file-local constant.
 */
#include "game/ui/UIRootLogic.h"

#include "engine/scene/Fields.h"

namespace Tessel {
namespace {

const ComponentType<UIRootLogic> kType("UIRootLogic");

}  // namespace

void UIRootLogic::Describe(Fields& fields) {
  fields.Add("MapRoot", MapRoot);
  fields.Add("BackRoot", BackRoot);
  fields.Add("PopRoot", PopRoot);
  fields.Add("TipRoot", TipRoot);
  fields.Add("TopRoot", TopRoot);
}

}  // namespace Tessel
