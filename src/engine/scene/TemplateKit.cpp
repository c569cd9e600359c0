/*
 * Expands a written template into plain elements by recursive copying. `ExpandInto` substitutes
 * "$" names in an element, drops it if its condition fails, and sends a <Repeat> to `Repeat` and a
 * "kit:" element to `UseWidget`. `UseWidget` expands the widget's body with its own parameters,
 * then `AddContent` works the content of the use into the resulting root. The source elements and
 * the kit stay unchanged, so a widget can be used many times.
 */
#include "engine/scene/TemplateKit.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "engine/base/Text.h"

namespace engine {
namespace {

using Values = std::map<std::string, std::string>;

constexpr std::string_view kKitPrefix = "kit:";
// Limits how many widget bodies may be open inside one another, so a widget that contains itself
// ends in an error rather than exhausting the stack.
constexpr int kDeepestUse = 32;

bool IsNode(const Element& element) {
  return element.name == "Node" || element.name == "Rect";
}

// Takes "name" or "{name}" off the front of the text. Braces may nest.
std::string_view TakeName(std::string_view& text) {
  const bool braced = text.starts_with('{');
  if (braced) text.remove_prefix(1);

  int depth = 1;
  const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
  // In braces, the name ends where the depth falls from 1 to 0. For "{icon${n}}" the inner pair
  // only goes to 2 and back, so the name is "icon${n}".
  const auto isEnd = [&](char c) { return braced ? (depth += (c == '{') - (c == '}')) == 0 : !isLetter(c); };
  const std::string_view name(text.begin(), std::ranges::find_if(text, isEnd));
  text.remove_prefix(name.size());
  // Drops the closing brace. If it is missing, the name has taken the whole rest and there is
  // nothing to drop.
  if (braced && !text.empty()) text.remove_prefix(1);
  return name;
}

// A "$" that no letter follows stands for itself.
std::string Substitute(std::string_view text, const Values& parameters, const Values& theme, const Element& where) {
  std::string result;
  for (size_t at = text.find('$'); at != std::string_view::npos; at = text.find('$')) {
    result += text.substr(0, at);
    text.remove_prefix(at + 1);
    // A name starts with "{" or a letter, so "$5" stays as it is.
    if (!text.starts_with('{') && (text.empty() || !std::isalpha(static_cast<unsigned char>(text.front())))) {
      result += '$';
      continue;
    }

    // The name may hold names itself: with n = 2, "${icon${n}}" looks up "icon2". The value found
    // is added without another scan, so a "$" in it is plain text.
    const std::string name = Substitute(TakeName(text), parameters, theme, where);
    const Values& source = parameters.contains(name) ? parameters : theme;
    if (!source.contains(name)) where.Fail(Format("${0} is neither a parameter nor in the theme", name));
    result += source.at(name);
  }
  return result.append(text);
}

// Only an empty value and "false" count as unset, so "0" is set.
bool IsSet(const std::string& value) {
  return !value.empty() && value != "false";
}

// A component that the node has already takes the new fields; anything else is added.
void Merge(Element& node, Element addition) {
  const auto same = std::ranges::find(node.children, addition.name, &Element::name);
  // Nodes are never merged, since several with the same tag are separate children.
  if (IsNode(addition) || same == node.children.end()) return node.children.push_back(std::move(addition));

  for (auto& [name, value] : addition.attributes) same->SetAttribute(name, std::move(value));
  same->children.insert(same->children.end(), addition.children.begin(), addition.children.end());
  // Later faults in the merged component are reported at the place that changed it last.
  same->origin = addition.origin;
}

// Puts the nodes in the place of the first <Slot/>. False when there is none.
bool FillSlot(Element& element, const std::vector<Element>& nodes) {
  std::vector<Element>& children = element.children;
  const auto slot = std::ranges::find(children, "Slot", &Element::name);
  // The element's own children are searched before any deeper level. `any_of` stops at the first
  // branch that had a slot, so the nodes go in only once.
  if (slot == children.end()) return std::ranges::any_of(children, [&](Element& e) { return FillSlot(e, nodes); });

  // `erase` returns the position after the slot, which is where the nodes belong. With no nodes
  // the slot just disappears.
  children.insert(children.erase(slot), nodes.begin(), nodes.end());
  return true;
}

// Searches depth first below `element`, not `element` itself. The result points into its parent's
// `children` and is good only until that vector changes.
Element* FindNode(Element& element, const std::string& name) {
  for (Element& child : element.children) {
    if (!IsNode(child)) continue;
    if (child.Attribute("name") == name) return &child;
    if (Element* found = FindNode(child, name)) return found;
  }
  return nullptr;
}

void ApplyEdit(Element& root, Element edit) {
  Element* target = FindNode(root, edit.Attribute("node"));
  if (!target) edit.Fail(Format("the widget has no node \"{0}\"", edit.Attribute("node")));

  for (auto& [name, value] : edit.attributes) {
    // "node" only says which node to edit and must not become one of its attributes.
    if (name != "node") target->SetAttribute(name, std::move(value));
  }
  for (Element& child : edit.children) Merge(*target, std::move(child));
}

class Expander {
 public:
  explicit Expander(const TemplateKit& kit) : _kit(kit) {}

  // An element gives none when its condition fails, and several when it is a <Repeat>.
  void ExpandInto(std::vector<Element>& output, const Element& source, const Values& parameters) {
    Element element{.name = source.name, .origin = source.origin};
    element.text = Substitute(source.text, parameters, _kit.Theme(), source);
    for (const auto& [name, text] : source.attributes) {
      std::string value = Substitute(text, parameters, _kit.Theme(), source);
      // Conditions are not copied to the output. `if="false"` and `unless="true"` both return
      // here, before the children are expanded, which lets a widget that uses itself come to an
      // end.
      if (name != "if" && name != "unless") {
        element.SetAttribute(name, std::move(value));
      } else if (IsSet(value) != (name == "if")) {
        return;
      }
    }
    // The body is passed on unexpanded, because each round substitutes another value.
    if (element.name == "Repeat") return Repeat(output, element, source.children, parameters);

    // Content of a widget use is expanded here with the parameters around the use, not with those
    // of the widget.
    for (const Element& child : source.children) ExpandInto(element.children, child, parameters);
    output.push_back(element.name.starts_with(kKitPrefix) ? UseWidget(std::move(element)) : std::move(element));
  }

 private:
  // `values` is a copy, so the loop's name hides a parameter of the same name only within the
  // body. `in="a; b"` gives one round with "a" and one with "b".
  void Repeat(std::vector<Element>& output, const Element& repeat, const std::vector<Element>& body, Values values) {
    for (const std::string& value : Split(repeat.Attribute("in"), ';')) {
      values[repeat.Attribute("each", "i")] = Trim(value);
      for (const Element& child : body) ExpandInto(output, child, values);
    }
  }

  Element UseWidget(Element use) {
    const Element* widget = _kit.FindWidget(use.name.substr(kKitPrefix.size()));
    if (!widget) use.Fail(Format("the kit has no <{0}>", use.name));
    if (++_depth > kDeepestUse) use.Fail(Format("<{0}> contains itself", use.name));

    Values parameters;
    for (const auto& [name, fallback] : widget->attributes) {
      // A default is substituted even when the use gives a value, and sees only the parameters set
      // before it. So `ink="$ink"` takes its default from the theme.
      if (name != "id") parameters[name] = use.Attribute(name, Substitute(fallback, parameters, _kit.Theme(), *widget));
    }
    std::vector<Element> roots;
    for (const Element& child : widget->children) ExpandInto(roots, child, parameters);
    // Checked after expansion, so conditions and repeats in the body may leave one root out of
    // several.
    if (roots.size() != 1) use.Fail(Format("<{0}> must give one node", use.name));
    --_depth;

    Element& root = roots.front();
    root.origin = use.origin;
    for (auto& [name, value] : use.attributes) {
      // What is not a parameter, such as "name" or "pos", goes to the widget's root node.
      if (!parameters.contains(name)) root.SetAttribute(name, std::move(value));
    }
    AddContent(root, std::move(use.children));
    return std::move(root);
  }

  // A <Slot/> among the content belongs to the widget around this use, and moves in with the nodes.
  static void AddContent(Element& root, std::vector<Element> content) {
    std::vector<Element> nodes;
    for (Element& element : content) {
      if (IsNode(element) || element.name == "Slot") {
        nodes.push_back(std::move(element));
      } else if (element.name == "Edit") {
        // Edits run before the slot is filled, so they reach the widget's own nodes and not the
        // content of this use.
        ApplyEdit(root, std::move(element));
      } else {
        Merge(root, std::move(element));
      }
    }
    // Without a slot, the nodes follow the root's own children.
    if (!FillSlot(root, nodes)) root.children.insert(root.children.end(), nodes.begin(), nodes.end());
  }

  const TemplateKit& _kit;
  int _depth = 0;
};

}  // namespace

void TemplateKit::AddTheme(const Element& theme) {
  for (const Element& entry : theme.children) {
    const std::string name = entry.Attribute("name");
    // A value may use entries added before it, but not later ones.
    const std::string value = Substitute(entry.Attribute("is"), {}, _theme, entry);
    if (!_theme.emplace(name, value).second) entry.Fail(Format("the theme has \"{0}\" already", name));
  }
}

void TemplateKit::AddWidgets(const Element& kit) {
  for (const Element& widget : kit.children) {
    const std::string id = widget.Attribute("id");
    if (widget.name != "Widget" || id.empty()) widget.Fail("a kit holds only <Widget id=\"...\">");
    // The widget is stored unexpanded, since its parameters are known only at each use.
    if (!_widgets.emplace(id, widget).second) widget.Fail(Format("the kit has \"{0}\" already", id));
  }
}

const Element* TemplateKit::FindWidget(const std::string& name) const {
  const auto found = _widgets.find(name);
  return found != _widgets.end() ? &found->second : nullptr;
}

Element ExpandTemplate(const Element& root, const TemplateKit& kit) {
  std::vector<Element> roots;
  // There are no parameters at the top, so names resolve from the theme alone.
  Expander(kit).ExpandInto(roots, root, {});
  if (roots.size() != 1) root.Fail("a template has one root node");
  return std::move(roots.front());
}

}  // namespace engine
