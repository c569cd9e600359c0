// How a component shows its fields to templates and to cloning, and how it gets its name in templates:
//
//   const ComponentType<Lamp> kLampType("Lamp");
//
//   void Lamp::Describe(Fields& fields) {
//     fields.Add("color", _color);
//     fields.Add("glow", _glow);    // a Handle<Node> or Handle<SomeComponent>, given by node name
//     fields.AddEnum("mode", _mode, {"steady", "flicker"});
//   }
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/base/Math.h"
#include "engine/scene/Node.h"

namespace engine {

// Finds the asset of that class that a template names by its path. Empty when there is none.
using AssetResolver = std::function<Ref<Asset>(const std::type_info& type, std::string_view path)>;

// What a field's text can refer to.
struct FieldContext {
  // "." is the component's own node. Any other name or path is sought below it, then below each of its ancestors.
  Handle<Node> FindNode(std::string_view name) const;

  Node& node;
  const AssetResolver& resolveAsset;
};

// Each gives false for a text that is no such value. Overload it beside a type of your own to make that a field.
bool ParseField(std::string_view text, bool& value);
bool ParseField(std::string_view text, int& value);
bool ParseField(std::string_view text, float& value);
bool ParseField(std::string_view text, std::string& value);
// Numbers apart by blanks. One number fills every axis, and a `Vec3` may leave out z to keep it.
bool ParseField(std::string_view text, Vec2& value);
bool ParseField(std::string_view text, Vec3& value);
bool ParseField(std::string_view text, Vec4& value);
// "x y width height"
bool ParseField(std::string_view text, Rect& value);
// "#rrggbb", "#rrggbbaa", either followed by an alpha ("#000000 0.5"), or "r g b a".
bool ParseField(std::string_view text, Color& value);

// Which object of a copied tree stands for which of its source.
class CloneMap {
 public:
  void Add(const Object& source, Object& copy) { _copies[&source] = &copy; }
  void AddComponent(Component& source, Component& copy);
  void CopyFields() const;

  // An object outside the tree stands for itself.
  Object* CopyOf(Object* source) const;

 private:
  std::unordered_map<const Object*, Object*> _copies;
  std::vector<std::pair<Component*, Component*>> _components;
};

namespace detail {

std::vector<std::string> SplitFieldList(std::string_view text);

template <class T>
struct FieldCodec {
  static bool Parse(std::string_view text, T& value, const FieldContext&) { return ParseField(text, value); }
  static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<Ref<T>> {
  static bool Parse(std::string_view text, Ref<T>& value, const FieldContext& context) {
    value = text.empty() ? nullptr : context.resolveAsset(typeid(T), text).template As<T>();
    return value || text.empty();
  }
  static void Copy(const Ref<T>& from, Ref<T>& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<Handle<T>> {
  static bool Parse(std::string_view text, Handle<T>& value, const FieldContext& context) {
    const Handle<Node> node = context.FindNode(text);
    value = node ? PartOf(*node) : nullptr;
    return value || text.empty();
  }
  static void Copy(const Handle<T>& from, Handle<T>& to, const CloneMap& copies) {
    to = static_cast<T*>(copies.CopyOf(from.GetObject()));
  }
  static Handle<T> PartOf(Node& node) {
    if constexpr (std::is_same_v<T, Node>) {
      return &node;
    } else if constexpr (std::is_same_v<T, RectTransform>) {
      return node.GetRectTransform();
    } else {
      return node.GetComponent<T>();
    }
  }
};

// Elements apart by ";".
template <class T>
struct FieldCodec<std::vector<T>> {
  static bool Parse(std::string_view text, std::vector<T>& value, const FieldContext& context) {
    value.clear();
    for (const std::string& piece : SplitFieldList(text)) {
      if (!FieldCodec<T>::Parse(piece, value.emplace_back(), context)) return false;
    }
    return true;
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& copies) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], copies);
  }
};

}  // namespace detail

// The fields of one component, gathered by its `Describe`. They are set directly, before any callback.
class Fields {
 public:
  template <class T>
  void Add(std::string_view name, T& value) {
    const auto parse = [](const Field& field, std::string_view text, const FieldContext& context) {
      return detail::FieldCodec<T>::Parse(text, *static_cast<T*>(field.value), context);
    };
    const auto copy = [](const void* from, void* to, const CloneMap& copies) {
      detail::FieldCodec<T>::Copy(*static_cast<const T*>(from), *static_cast<T*>(to), copies);
    };
    _fields.push_back({name, &value, parse, copy});
  }

  // `names` are those of the enumerators 0, 1, 2 and so on.
  template <class Enum>
  void AddEnum(std::string_view name, Enum& value, std::initializer_list<std::string_view> names) {
    const auto parse = [](const Field& field, std::string_view text, const FieldContext&) {
      const int index = field.IndexOfName(text);
      if (index >= 0) *static_cast<Enum*>(field.value) = static_cast<Enum>(index);
      return index >= 0;
    };
    _fields.push_back({name, &value, parse, &CopyAsItIs<Enum>, names});
  }

  // State that a clone receives but that no template names.
  template <class T>
  void Carry(T& value) {
    _fields.push_back({{}, &value, nullptr, &CopyAsItIs<T>});
  }

  // Sets the field of that name. Returns what is wrong, or nothing.
  std::string Set(std::string_view name, std::string_view text, const FieldContext& context) const;
  void CopyTo(const Fields& twin, const CloneMap& copies) const;

 private:
  struct Field {
    int IndexOfName(std::string_view text) const;

    std::string_view name;
    void* value;
    bool (*parse)(const Field& field, std::string_view text, const FieldContext& context);
    void (*copy)(const void* from, void* to, const CloneMap& copies);
    std::vector<std::string_view> enumNames = {};
  };

  template <class T>
  static void CopyAsItIs(const void* from, void* to, const CloneMap&) {
    *static_cast<T*>(to) = *static_cast<const T*>(from);
  }

  std::vector<Field> _fields;
};

// The component classes by the names that templates use.
class ComponentRegistry {
 public:
  static void Add(std::string_view name, ComponentFactory factory);
  // Null for an unknown name.
  static ComponentFactory Find(std::string_view name);
};

// Define one beside the class to register it.
template <class T>
struct ComponentType {
  explicit ComponentType(std::string_view name) { ComponentRegistry::Add(name, &MakeComponent<T>); }
};

}  // namespace engine
