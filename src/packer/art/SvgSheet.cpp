/*
 * Turns the symbols of an SVG file, or the file as a whole, into drawings whose SVG text stands on
 * its own. ReadSvgSheet first collects the styles and definitions by id, backed by a shared set,
 * and then reads size, pivot and border from each symbol. The picture's content is wrapped in a
 * new <svg>, and Complete adds the styles and the definitions it refers to, following references
 * from one definition to the next. References are found by searching the markup as text, not by
 * walking the parsed tree.
 */
#include "packer/art/SvgSheet.h"

#include <cmath>
#include <set>

#include "engine/base/Text.h"
#include "packer/source/Words.h"

namespace packer {
namespace {

constexpr float kDefaultScale = 2;
constexpr int kMaxPixels = 4096;

bool IsDefinition(std::string_view element) {
  return element == "defs" || element == "style" || element == "symbol";
}

// Every text that stands between `opening` and the next `closing`.
void CollectBetween(const std::string& markup, std::string_view opening, char closing, std::set<std::string>& found) {
  // When `closing` is missing, the length becomes huge and the text runs to the end of the markup.
  for (size_t start = markup.find(opening); start != markup.npos; start = markup.find(opening, start)) {
    start += opening.size();
    found.insert(markup.substr(start, markup.find(closing, start) - start));
  }
}

// The ids that the markup refers to without defining them.
std::set<std::string> OpenReferences(const std::string& markup) {
  std::set<std::string> references;
  // This also matches xlink:href, since that ends in the same text.
  CollectBetween(markup, "href=\"#", '"', references);
  CollectBetween(markup, "url(#", ')', references);

  std::set<std::string> defined;
  // The space in front keeps attributes such as data-id from counting as ids.
  CollectBetween(markup, " id=\"", '"', defined);
  for (const std::string& id : defined) references.erase(id);
  return references;
}

// All swaps are made in one pass, so two colours can change places.
std::string Swap(const std::string& markup, const Element& symbol) {
  // Positions refer to the original markup, so text that was swapped in is not searched again:
  // with red to blue and blue to red, a red becomes blue and stays blue. If two swaps match at one
  // position, the first listed wins.
  std::map<size_t, std::pair<std::string, std::string>> swapsByPosition;
  for (const std::string& word : engine::SplitWords(symbol.Text("data-swap", ""))) {
    const auto swap = ToAssignment(word, symbol.Where());
    size_t position = markup.find(swap.first);
    if (position == markup.npos) symbol.Where().Fail("there is no \"{}\" to swap", swap.first);
    for (; position != markup.npos; position = markup.find(swap.first, position + 1)) {
      swapsByPosition.emplace(position, swap);
    }
  }

  std::string result;
  size_t copied = 0;
  for (const auto& [position, swap] : swapsByPosition) {
    // Matches can overlap, since the search moves on by one character. For "aa" in "aaa" they
    // start at 0 and 1, and the second is skipped because the text up to 2 is already replaced.
    if (position < copied) continue;
    result += markup.substr(copied, position - copied) + swap.second;
    copied = position + swap.first.size();
  }
  return result + markup.substr(copied);
}

// A missing attribute reads as empty text and gives no numbers, which the callers take as "not
// given".
std::vector<float> ReadNumbers(pugi::xml_node node, const char* name, const Location& where) {
  std::vector<float> numbers;
  for (const std::string& word : engine::SplitWords(node.attribute(name).value()))
    numbers.push_back(ToFloat(word, where));
  return numbers;
}

struct ViewBox {
  float x, y, width, height;
};

ViewBox ReadViewBox(pugi::xml_node node, const Location& where) {
  const std::vector<float> box = ReadNumbers(node, "viewBox", where);
  if (box.size() == 4) return {box[0], box[1], box[2], box[3]};
  // Width and height stand in for a missing viewBox, not for one with the wrong count of numbers.
  // A missing height becomes 0 and fails the size check in ReadDrawing.
  if (!box.empty() || !node.attribute("width")) where.Fail("a sprite needs viewBox=\"x y width height\"");
  return {0, 0, node.attribute("width").as_float(), node.attribute("height").as_float()};
}

void ReadPivot(pugi::xml_node node, const ViewBox& box, Drawing& drawing) {
  std::vector<float> pivot = ReadNumbers(node, "data-pivot", drawing.where);
  if (pivot.empty()) {
    // Without data-pivot, a viewBox that starts at 0 0 keeps the drawing's default pivot, while
    // one that starts elsewhere puts the pivot on the point 0 0.
    if (box.x == 0 && box.y == 0) return;
    pivot = {0, 0};
  }
  if (pivot.size() != 2) drawing.where.Fail("data-pivot takes 2 numbers");

  // Pivots are fractions counted from the bottom left, but SVG counts y downwards. For viewBox
  // "-50 -80 100 100" and the point 0 0, this gives 0.5 and 1 - 0.8 = 0.2.
  drawing.pivotX = (pivot[0] - box.x) / box.width;
  drawing.pivotY = 1 - (pivot[1] - box.y) / box.height;
}

Border ReadBorder(pugi::xml_node node, const ViewBox& box, const Location& where) {
  const std::vector<float> widths = ReadNumbers(node, "data-border", where);
  if (widths.empty()) return {};
  if (widths.size() == 3 || widths.size() > 4) where.Fail("data-border takes 1, 2 or 4 numbers");

  // One number serves all sides. Two are repeated, so the first is left and right and the second
  // top and bottom. Four go left, top, right, bottom. Three would not map onto opposite sides.
  const auto side = [&](size_t index) { return widths[index % widths.size()]; };
  const Border border{.left = side(0), .top = side(1), .right = side(2), .bottom = side(3)};
  if (border.left + border.right > box.width || border.top + border.bottom > box.height) {
    where.Fail("the border is wider than the drawing");
  }
  return border;
}

// What the node draws, as a group that keeps the node's colours and other presentation attributes.
std::string Body(pugi::xml_node node) {
  // These describe the frame, which ReadDrawing writes anew around the group.
  static const std::set<std::string_view> kFraming = {"id", "viewBox", "width", "height"};

  pugi::xml_document document;
  pugi::xml_node group = document.append_child("g");
  for (const pugi::xml_attribute attribute : node.attributes()) {
    const std::string_view name = attribute.name();
    if (!kFraming.contains(name) && !name.starts_with("data-")) group.append_copy(attribute);
  }
  const bool isRoot = std::string_view(node.name()) == "svg";
  for (const pugi::xml_node child : node.children()) {
    // AddAll has already collected these children of the root, and Complete puts back what is
    // needed. Within a symbol they are kept.
    if (!isRoot || !IsDefinition(child.name())) group.append_copy(child);
  }
  return ToMarkup(group);
}

// The drawing comes in with its location and path filled in, and the rest is added here.
Drawing ReadDrawing(pugi::xml_node node, float scale, const SvgDefinitions& definitions, Drawing drawing) {
  const Location& where = drawing.where;
  const ViewBox box = ReadViewBox(node, where);
  // A scale on the node itself takes precedence over the sheet's.
  drawing.scale = node.attribute("data-scale").as_float(scale);
  const float width = std::round(box.width * drawing.scale);
  const float height = std::round(box.height * drawing.scale);
  // Written as a negation so that NaN fails too. It must come before the casts to int and before
  // ReadPivot, which divides by the box's width and height.
  if (!(width >= 1 && height >= 1 && width <= kMaxPixels && height <= kMaxPixels)) {
    where.Fail("{} x {} pixels is not a size from 1 to {}", width, height, kMaxPixels);
  }
  drawing.pixelWidth = static_cast<int>(width);
  drawing.pixelHeight = static_cast<int>(height);
  drawing.repeats = node.attribute("data-repeat").as_bool();
  ReadPivot(node, box, drawing);
  drawing.border = ReadBorder(node, box, where);

  // The pixel size is rounded, so its proportions can differ slightly from the viewBox: 10.3 units
  // at scale 2 become 21 pixels, not 20.6. With preserveAspectRatio="none" the drawing is
  // stretched to fill them.
  drawing.svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                            R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
                            box.x, box.y, box.width, box.height, definitions.Complete(Body(node), where));
  // The search covers the finished SVG, so a filter that came in through a definition is found as
  // well.
  if (drawing.svg.find("<feDropShadow") != drawing.svg.npos) {
    where.Fail("feDropShadow would hide the element; blur, offset and merge instead");
  }
  return drawing;
}

}  // namespace

// Works in document order, so a symbol with data-from can copy from the outer definitions or from
// what stands before it.
void SvgDefinitions::AddAll(const Element& svg) {
  for (const Element& child : svg.Children()) {
    if (child.Name() == "style") _styles += child.Markup();
    if (child.Name() == "symbol") Add(child, child.Has("data-from") ? CopySymbol(child) : child.Markup());
    if (child.Name() != "defs") continue;

    for (const Element& definition : child.Children()) {
      if (definition.Name() == "style") {
        _styles += definition.Markup();
      } else {
        Add(definition, definition.Markup());
      }
    }
  }
}

void SvgDefinitions::Add(const Element& definition, std::string markup) {
  const std::string id = definition.Text("id");
  // Ids must be unique within one set. One that also exists in `_outer` is allowed and hides the
  // outer one, because Find looks here first.
  if (!_markupById.emplace(id, std::move(markup)).second) definition.Where().Fail("the id \"{}\" is taken", id);
}

std::string SvgDefinitions::CopySymbol(const Element& symbol) const {
  const std::string* original = Find(symbol.Text("data-from"));
  if (!original) symbol.Where().Fail("there is no symbol \"{}\" before this one", symbol.Text("data-from"));

  pugi::xml_document document;
  if (!document.load_string(Swap(*original, symbol).c_str())) symbol.Where().Fail("the swaps break the markup");

  pugi::xml_node copy = document.document_element();
  // The new symbol's attributes, its id among them, replace those of the original. Removing the
  // old one first avoids having an attribute twice.
  for (const pugi::xml_attribute attribute : symbol.Node().attributes()) {
    copy.remove_attribute(attribute.name());
    copy.append_copy(attribute);
  }
  copy.remove_attribute("data-from");
  copy.remove_attribute("data-swap");
  // The symbol's own children follow the copied ones, so they are drawn on top.
  for (const pugi::xml_node child : symbol.Node().children()) copy.append_copy(child);
  return ToMarkup(copy);
}

// The pointer stays valid while more definitions are added, since a std::map does not move its
// entries.
const std::string* SvgDefinitions::Find(const std::string& id) const {
  const auto found = _markupById.find(id);
  if (found != _markupById.end()) return &found->second;
  return _outer ? _outer->Find(id) : nullptr;
}

std::string SvgDefinitions::Styles() const {
  // The outer styles come first, so that at equal specificity the sheet's own rules win.
  return _outer ? _outer->Styles() + _styles : _styles;
}

std::string SvgDefinitions::Complete(const std::string& markup, const Location& where) const {
  const std::string styled = Styles() + markup;
  std::set<std::string> wanted = OpenReferences(styled);
  std::set<std::string> included;
  std::string definitions;
  while (!wanted.empty()) {
    const std::string id = wanted.extract(wanted.begin()).value();
    // Skips what is already in, which also ends cycles where two definitions refer to each other.
    if (!included.insert(id).second) continue;

    const std::string* definition = Find(id);
    if (!definition) where.Fail("nothing has the id \"{}\"", id);
    definitions += *definition;
    wanted.merge(OpenReferences(*definition));
  }
  // The first element with an id is the one that counts, so the drawing's own ids come first.
  return styled + "<defs>" + definitions + "</defs>";
}

std::vector<Drawing> ReadSvgSheet(const Element& svg, const std::string& folder, const std::string& name,
                                  const SvgDefinitions& shared) {
  SvgDefinitions definitions(&shared);
  definitions.AddAll(svg);
  const float scale = svg.Float("data-scale", kDefaultScale);
  const auto named = [&](const Element& element, const std::string& spriteName) {
    return Drawing{.where = element.Where(), .path = engine::ToLower(folder + "/" + spriteName)};
  };
  // With no symbol directly below the root, the whole file is one drawing.
  if (!svg.Node().child("symbol")) return {ReadDrawing(svg.Node(), scale, definitions, named(svg, name))};

  std::vector<Drawing> drawings;
  for (const Element& child : svg.Children()) {
    if (!IsDefinition(child.Name())) child.Where().Fail("<{}> is outside every symbol", child.Name());
    if (child.Name() != "symbol") continue;

    const std::string id = child.Text("id");
    // Such symbols yield no sprite of their own but can still be referred to or copied.
    if (id.starts_with('_')) continue;

    pugi::xml_document symbol;
    // Uses the collected markup instead of the child's own, because a symbol with data-from has
    // its full content just there. AddAll has added each symbol, so Find returns one.
    symbol.load_string(definitions.Find(id)->c_str());
    drawings.push_back(ReadDrawing(symbol.document_element(), scale, definitions, named(child, id)));
  }
  return drawings;
}

}  // namespace packer
