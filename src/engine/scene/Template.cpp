/*
 * Builds a template's detached node tree from XML. `Parse` hands the element tree to a `Builder`,
 * which works in two passes: `BuildNode` creates nodes, applies their placement and adds bare
 * components, then `Fill` sets the fields of those components. Both passes register variables in a
 * `Fields` table and let `SetFields` write the attributes into them. A faulty attribute or
 * component goes to `Report` and the build carries on, while a `TemplateError` that escapes the
 * build makes `Parse` return null.
 */
#include "engine/scene/Template.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

struct NamedPlace {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// Each entry is the low corner, then the high one, with y growing upwards. Equal corners make a
// point; an axis on which they differ stretches.
constexpr NamedPlace kNamedPlaces[] = {
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},        {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},       {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},          {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},       {"fill", {0, 0}, {1, 1}},
    {"fill-x", {0, 0.5f}, {1, 0.5f}},       {"fill-y", {0.5f, 0}, {0.5f, 1}},
    {"fill-top", {0, 1}, {1, 1}},           {"fill-bottom", {0, 0}, {1, 0}},
    {"fill-left", {0, 0}, {0, 1}},          {"fill-right", {1, 0}, {1, 1}},
};

// A point or a span in fractions of a rectangle: a name, "x y" or "minX minY maxX maxY".
struct Place {
  Vec2 min{0.5f};
  Vec2 max{0.5f};
};

// Names are tried first, then two numbers, then four. "0 1" makes min and max both (0, 1); "0 0 1
// 0.5" makes them (0, 0) and (1, 0.5). On failure `place` keeps its value.
bool ParseField(std::string_view text, Place& place) {
  for (const NamedPlace& named : kNamedPlaces) {
    if (named.name != text) continue;
    place = {named.min, named.max};
    return true;
  }

  Vec4 span;
  // Without the qualifier, name lookup would stop at the overload for `Place` in this unnamed
  // namespace.
  if (Vec2 point; engine::ParseField(text, point)) {
    place = {point, point};
  } else if (engine::ParseField(text, span)) {
    place = {{span.x, span.y}, {span.z, span.w}};
  } else {
    return false;
  }
  return true;
}

// The attributes of <Node> and <Rect>.
struct Placement {
  void Describe(Fields& fields, bool hasRect) {
    fields.Add("name", name);
    fields.Add("active", active);
    fields.Add("layer", layer);
    fields.Add("tag", tag);
    fields.Add("pos", position);
    fields.Add("scale", scale);
    // This shares its z with "rotation", so when an element has both, the one set later decides z.
    fields.Add("angle", rotation.z);
    fields.Add("rotation", rotation);
    if (!hasRect) return;

    fields.Add("anchor", anchor);
    fields.Add("pivot", pivot);
    fields.Add("size", size);
    fields.Add("margin", margin);
  }

  void ApplyTo(Node& node) const {
    node.SetName(name);
    node.SetActive(active);
    node.SetLayer(layer);
    node.SetTag(tag);
    node.SetLocalPosition(position);
    node.SetLocalScale(scale);
    node.SetLocalEulerAngles(rotation);
  }

  // An axis that stretches follows the margins, and any other the size.
  void ApplyTo(RectTransform& rect) const {
    const glm::bvec2 stretches = glm::notEqual(anchor.min, anchor.max);
    // The low side of each axis is left and bottom, hence x and w; the high side is right and top.
    const Vec2 lowMargin(margin.x, margin.w);
    const Vec2 highMargin(margin.z, margin.y);
    // The mix is per axis. With margins of 10 left and 30 right, a stretching x gets -40, while a
    // y that does not stretch keeps its size.
    const Vec2 sizeDelta = glm::mix(size, -lowMargin - highMargin, stretches);

    rect.SetAnchors(anchor.min, anchor.max);
    rect.SetPivot(pivot.min);
    rect.SetSizeDelta(sizeDelta);
    // On a stretching axis the pivot's offset is added to the low margin: with the numbers above
    // and a pivot of 0.5, x moves by 10 - 40 * 0.5 = -10. "pos" is added on top on either kind of
    // axis.
    rect.SetAnchoredPosition(Vec2(position) + glm::mix(Vec2(0), lowMargin + sizeDelta * pivot.min, stretches));
  }

  std::string name;
  std::string tag;
  bool active = true;
  int layer = Node::kDefaultLayer;
  Vec3 position{0};
  Vec3 scale{1};
  Vec3 rotation{0};
  Place anchor;
  Place pivot;
  Vec2 size{100};
  Vec4 margin{0};  // left, top, right, bottom
};

bool IsNode(const Element& element) {
  return element.name == "Node" || element.name == "Rect";
}

}  // namespace

class Template::Builder {
 public:
  Builder(const AssetResolver& resolveAsset, std::vector<std::string>* problems)
      : _resolveAsset(resolveAsset), _problems(problems) {}

  // Fields come last, since they may name nodes and components further down.
  Ref<Node> Build(const Element& root) {
    if (!IsNode(root)) root.Fail("a template starts with <Node> or <Rect>");

    Ref<Node> node = BuildNode(root, nullptr);
    for (const auto& [element, component] : _components) Fill(*component, *element);
    return node;
  }

  void Report(const std::string& problem) {
    if (_problems) {
      _problems->push_back(problem);
    } else {
      Log::Error(problem);
    }
  }

 private:
  Ref<Node> BuildNode(const Element& element, Node* parent) {
    const bool hasRect = element.name == "Rect";
    Ref<Node> node = MakeNode("");
    if (parent) node->SetParent(parent);

    Placement placement;
    // Set before the attributes are read, so that "layer" can override it. The parent has its
    // final layer by now, so an override passes down to its children.
    placement.layer = parent ? parent->Layer() : hasRect ? Node::kUiLayer : Node::kDefaultLayer;
    Fields fields;
    placement.Describe(fields, hasRect);
    SetFields(fields, element, *node);
    placement.ApplyTo(*node);
    if (hasRect) placement.ApplyTo(node->AddRectTransform());

    for (const Element& child : element.children) {
      if (IsNode(child)) {
        BuildNode(child, node.Get());
      } else if (const ComponentFactory factory = ComponentRegistry::Find(child.name)) {
        // The pointer stays good because the element tree outlives `Build` and is not changed
        // during it.
        _components.emplace_back(&child, node->AddComponent(factory));
      } else {
        Report(Format("{0}: there is no component <{1}>", child.origin, child.name));
      }
    }
    return node;
  }

  void Fill(Component& component, const Element& element) {
    // A local stands in for the switch, so the component is enabled or disabled only after its
    // attributes are set.
    bool enabled = true;
    Fields fields;
    fields.Add("enabled", enabled);
    component.Describe(fields);
    SetFields(fields, element, component.GetNode());
    component.SetEnabled(enabled);

    try {
      // The first child that throws ends the reading for this component only; the others are still
      // filled.
      for (const Element& child : element.children) component.ReadElement(child);
    } catch (const TemplateError& error) {
      Report(error.what());
    }
  }

  void SetFields(const Fields& fields, const Element& element, Node& node) {
    for (const auto& [name, text] : element.attributes) {
      // An empty string means that the value was set.
      const std::string fault = fields.Set(name, text, {node, _resolveAsset});
      if (!fault.empty()) Report(Format("{0}: <{1}>: {2}", element.origin, element.name, fault));
    }
  }

  const AssetResolver& _resolveAsset;
  std::vector<std::string>* _problems;
  std::vector<std::pair<const Element*, Handle<Component>>> _components;
};

Ref<Template> Template::Parse(std::string_view xml, const AssetResolver& resolveAsset,
                              std::vector<std::string>* problems) {
  Builder builder(resolveAsset, problems);
  Ref<Template> result = MakeRef<Template>();
  try {
    result->_root = builder.Build(Element::Parse(xml, "template"));
  } catch (const TemplateError& error) {
    builder.Report(error.what());
    return nullptr;
  }

  // The asset takes the name of its root node, which is known only after the build.
  result->SetName(result->_root->Name());
  return result;
}

}  // namespace engine
