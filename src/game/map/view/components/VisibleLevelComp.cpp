/*
 * Shows or hides marked parts of a model according to the global quality limit. The parts are
 * collected once, and a changed limit takes effect at the next update.
 */
#include "game/map/view/components/VisibleLevelComp.h"

#include "engine/scene/Fields.h"
#include "game/map/model/MMapConst.h"

namespace Tessel {
namespace {

const ComponentType<VisibleNode> kType("VisibleNode");

}  // namespace

void VisibleNode::SetLevel(int lv) {
  // A part of level 2 shows at limits 2 and 3 but not at 1.
  GetNode().SetActive(lv >= m_VisibleLevel);
}

void VisibleNode::Describe(Fields& fields) {
  fields.Add("level", m_VisibleLevel);
}

void VisibleLevelComp::InitComp(MapResRender&, Node* go, MBaseSpriteInfo*) {
  _allVisLvNodes = go->GetComponentsInChildren<VisibleNode>();
  UpdateDisplay();
}

void VisibleLevelComp::UpdateDisplay() {
  for (const Handle<VisibleNode>& node : _allVisLvNodes) {
    if (node) node->SetLevel(MMapConst::QualityLimit);
  }
}

}  // namespace Tessel
