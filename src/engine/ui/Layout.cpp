/*
 * Keeps rectangles in step with their contents by comparing fingerprints. Each enabled controller
 * hashes what its result depends on; when the hash differs from the one last applied, the tree
 * below its node is arranged again, one axis at a time, and the new hashes are stored. Passes
 * repeat while something changes, up to a fixed number, because one rebuild can alter what another
 * controller depends on.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <bit>

#include "engine/scene/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/TreeQueries.h"

namespace engine {
namespace {

const ComponentType<LayoutElement> kElementType("LayoutElement");
const ComponentType<ContentSizeFitter> kFitterType("ContentSizeFitter");

constexpr uint64_t kHashPrime = 1099511628211;
// A rebuild can change the inputs of a controller that has had its turn. Settings that contradict each other never
// rest.
constexpr int kMostPasses = 3;

std::vector<LayoutController*>& EnabledControllers() {
  static std::vector<LayoutController*> controllers;
  return controllers;
}

}  // namespace

void Layout::RebuildNow(Node& node) {
  for (const Axis axis : kBothAxes) Arrange(node, axis);
  // Applying changes sizes, which are inputs themselves, so the fingerprints are taken after both
  // axes; taken earlier, they would look stale on the next pass.
  MarkApplied(node);
}

void Layout::RebuildChanged() {
  const std::vector<LayoutController*>& controllers = EnabledControllers();
  bool changed = true;
  for (int pass = 0; pass < kMostPasses && changed; ++pass) {
    changed = false;
    // The size is read on each turn, so controllers added to the end during a rebuild are visited
    // in the same pass.
    for (size_t i = 0; i < controllers.size(); ++i) {
      Node& node = controllers[i]->GetNode();
      // The rectangle is checked first because Inputs reads its size.
      if (!node.GetRectTransform() || controllers[i]->Inputs() == controllers[i]->_applied) continue;

      RebuildNow(node);
      changed = true;
    }
  }
}

float Layout::PreferredSize(const Node& node, Axis axis) {
  const auto* element = FindEnabled<LayoutElement>(node);
  const float least = element ? Along(axis, element->MinSize()) : 0;
  // A negative preferred size counts as unset, and zero as set. With a minimum of 50, a preferred
  // 30 gives 50; left unset, a graphic that wants 80 gives 80.
  if (element && Along(axis, element->PreferredSize()) >= 0) {
    return std::max(Along(axis, element->PreferredSize()), least);
  }

  const auto* group = FindEnabled<LayoutGroup>(node);
  auto* graphic = FindEnabled<Graphic>(node);
  return std::max({least, group ? group->PreferredSize(axis) : 0, graphic ? graphic->PreferredSize(axis) : 0});
}

void Layout::Arrange(Node& node, Axis axis) {
  if (!node.IsActiveInHierarchy()) return;

  if (node.GetRectTransform()) {
    // Parents go before children, and the fitter before the group, so that a group divides the
    // size its node has just been given.
    if (LayoutController* fitter = FindEnabled<ContentSizeFitter>(node)) fitter->Apply(axis);
    if (LayoutController* group = FindEnabled<LayoutGroup>(node)) group->Apply(axis);
  }
  for (int i = 0; i < node.ChildCount(); ++i) Arrange(*node.Child(i), axis);
}

void Layout::MarkApplied(const Node& node) {
  if (!node.IsActiveInHierarchy()) return;

  for (const Ref<Component>& component : node.Components()) {
    auto* controller = dynamic_cast<LayoutController*>(component.Get());
    // Covers the whole subtree, so controllers further down that were arranged along with this
    // node aren't rebuilt again for the same inputs.
    if (controller && node.GetRectTransform()) controller->_applied = controller->Inputs();
  }
  for (const Ref<Node>& child : node.Children()) MarkApplied(*child);
}

void LayoutController::Fingerprint::Add(int value) {
  // The order of values matters, and the added 1 lets a zero change a hash of zero. The unsigned
  // cast keeps a negative value from flipping the upper 32 bits.
  _hash = (_hash ^ static_cast<uint32_t>(value)) * kHashPrime + 1;
}

void LayoutController::Fingerprint::Add(float value) {
  Add(std::bit_cast<int>(value));
}

void LayoutController::Fingerprint::Add(Vec2 value) {
  Add(value.x);
  Add(value.y);
}

void LayoutController::OnEnable() {
  EnabledControllers().push_back(this);
  Invalidate();
}

void LayoutController::OnDisable() {
  // The list holds plain pointers, so a controller has to leave it before it is destroyed.
  std::erase(EnabledControllers(), this);
}

LayoutController::Fingerprint LayoutController::Inputs() const {
  Fingerprint inputs;
  // The node's own size counts for every controller, so a resize from outside also leads to a
  // rebuild.
  inputs.Add(GetRectTransform().Size());
  AddInputs(inputs);
  return inputs;
}

void LayoutElement::Describe(Fields& fields) {
  fields.Add("ignoreLayout", _ignoreLayout);
  fields.Add("preferredSize", _preferredSize);
  fields.Add("minSize", _minSize);
  fields.Add("flexible", _flexible);
}

void ContentSizeFitter::Apply(Axis axis) {
  // An axis that isn't fitted keeps the length it has.
  if (!Fits(axis) || !IsActiveAndEnabled()) return;

  const float length = Layout::PreferredSize(GetNode(), axis);
  if (axis == Axis::Horizontal) {
    GetRectTransform().SetWidth(length);
  } else {
    GetRectTransform().SetHeight(length);
  }
}

void ContentSizeFitter::Describe(Fields& fields) {
  fields.Add("horizontal", _horizontal);
  fields.Add("vertical", _vertical);
}

void ContentSizeFitter::AddInputs(Fingerprint& inputs) const {
  for (const Axis axis : kBothAxes) {
    // Content is measured afresh at each check, which is how a longer text or a new sprite is
    // noticed without a message from it. Changes along an axis that isn't fitted are left out.
    if (Fits(axis)) inputs.Add(Layout::PreferredSize(GetNode(), axis));
  }
}

}  // namespace engine
