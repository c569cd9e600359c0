/*
 * Converts template text into component fields, copies fields between components and keeps the
 * table of component names. Fields holds untyped pointers with matching parse and copy functions,
 * so the component must outlive it. Set picks a field by name and runs its parser, which may look
 * up nodes through FieldContext. For cloning, CloneMap first gathers pairs of source and copy,
 * then CopyFields describes both sides and copies field by field, redirecting handles within the
 * tree.
 */
#include "engine/scene/Fields.h"

#include <map>
#include <optional>

#include "engine/base/Collections.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Empty unless every word is a number.
std::vector<float> ParseNumbers(std::string_view text) {
  std::vector<float> numbers;
  for (const std::string& word : SplitWords(text)) {
    const std::optional<float> number = TryParseFloat(word);
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value, int leastAxes) {
  const std::vector<float> numbers = ParseNumbers(text);
  if (numbers.size() == 1) {
    value = Vector(numbers.front());
    return true;
  }
  // Checked before anything is written, so a refused text leaves the value as it was. For a Vec3,
  // "2 3" sets x and y and keeps z.
  if (Count(numbers) < leastAxes || Count(numbers) > Vector::length()) return false;

  for (int axis = 0; axis < Count(numbers); ++axis) value[axis] = numbers[axis];
  return true;
}

template <class T>
bool Store(const std::optional<T>& parsed, T& value) {
  // A failed parse leaves the old value in place.
  if (parsed) value = *parsed;
  return parsed.has_value();
}

std::map<std::string, ComponentFactory, std::less<>>& Factories() {
  // Built on first use, since components register from constructors of global objects, whose order
  // across source files is not fixed.
  static std::map<std::string, ComponentFactory, std::less<>> factories;
  return factories;
}

}  // namespace

Handle<Node> FieldContext::FindNode(std::string_view name) const {
  if (name.empty()) return nullptr;
  if (name == ".") return &node;

  // Starts at the component's own node and climbs, so the match under the nearest ancestor wins. A
  // name with a slash is followed as a path from each scope, others are searched by name.
  for (Handle<Node> scope = &node; scope; scope = scope->Parent()) {
    if (Handle<Node> found = Contains(name, "/") ? scope->FindChild(name) : scope->Find(name)) return found;
  }
  return nullptr;
}

bool ParseField(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool ParseField(std::string_view text, int& value) {
  return Store(TryParseInt(text), value);
}
bool ParseField(std::string_view text, float& value) {
  return Store(TryParseFloat(text), value);
}
bool ParseField(std::string_view text, Vec2& value) {
  return ParseVector(text, value, 2);
}
bool ParseField(std::string_view text, Vec3& value) {
  return ParseVector(text, value, 2);
}
bool ParseField(std::string_view text, Vec4& value) {
  return ParseVector(text, value, 4);
}

bool ParseField(std::string_view text, std::string& value) {
  value = text;
  return true;
}

bool ParseField(std::string_view text, Rect& value) {
  Vec4 numbers;
  if (!ParseField(text, numbers)) return false;

  value = {numbers.x, numbers.y, numbers.z, numbers.w};
  return true;
}

bool ParseField(std::string_view text, Color& value) {
  if (text.starts_with('#')) {
    const std::vector<std::string> words = SplitWords(text);
    if (words.size() > 2 || !Store(Color::Parse(words.front()), value)) return false;
    // The second word overrides the alpha from the first: "#000000 0.5" ends as black with alpha
    // 0.5.
    return words.size() == 1 || ParseField(words.back(), value.a);
  }

  const std::vector<float> channels = ParseNumbers(text);
  if (channels.size() != 4) return false;

  value = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

std::vector<std::string> detail::SplitFieldList(std::string_view text) {
  std::vector<std::string> pieces;
  for (const std::string& piece : Split(text, ';')) {
    // Blank pieces are dropped, so "a; ;b;" gives "a" and "b".
    if (!Trim(piece).empty()) pieces.emplace_back(Trim(piece));
  }
  return pieces;
}

void CloneMap::AddComponent(Component& source, Component& copy) {
  // The pair also goes into the general map, so that handles to this component can be redirected.
  Add(source, copy);
  _components.emplace_back(&source, &copy);
}

// Call it once the whole tree has been added. A handle to an object not yet in the map would keep
// pointing at the source.
void CloneMap::CopyFields() const {
  for (const auto& [source, copy] : _components) {
    Fields from;
    Fields to;
    source->Describe(from);
    copy->Describe(to);
    from.CopyTo(to, *this);
  }
}

Object* CloneMap::CopyOf(Object* source) const {
  // The source is also the fallback. Null is never added, so it stays null.
  return ValueOr(_copies, source, source);
}

int Fields::Field::IndexOfName(std::string_view text) const {
  return IndexOf(enumNames, text);
}

std::string Fields::Set(std::string_view name, std::string_view text, const FieldContext& context) const {
  for (const Field& field : _fields) {
    // Carried fields have no parser. Skipping them keeps an empty name from matching one.
    if (!field.parse || field.name != name) continue;
    // An empty result means success.
    if (field.parse(field, text, context)) return {};
    return Format("{0}=\"{1}\" is no such value, or names something that is missing", name, text);
  }

  std::vector<std::string> known;
  for (const Field& field : _fields) {
    if (field.parse) known.emplace_back(field.name);
  }
  return Format("there is no field \"{0}\" (there are: {1})", name, Join(known, ", "));
}

void Fields::CopyTo(const Fields& twin, const CloneMap& copies) const {
  // Fields are paired by position, not name, so Describe must list the same fields in the same
  // order for both components. A shorter twin makes `at` throw.
  for (size_t i = 0; i < _fields.size(); ++i) _fields[i].copy(_fields[i].value, twin._fields.at(i).value, copies);
}

void ComponentRegistry::Add(std::string_view name, ComponentFactory factory) {
  // The first registration stays when a name is repeated. Thrown while a global ComponentType is
  // being built, this ends the program at startup.
  if (!Factories().emplace(name, factory).second) throw std::logic_error(Format("two components are named {0}", name));
}

ComponentFactory ComponentRegistry::Find(std::string_view name) {
  const auto found = Factories().find(name);
  return found != Factories().end() ? found->second : nullptr;
}

}  // namespace engine
