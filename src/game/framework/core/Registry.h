#pragma once

#include <map>

#include "game/Prelude.h"

namespace Tessel {

// Creates objects by id without knowing their classes, which announce themselves from their own source files.
template <class Id, class Base>
class Registry {
 public:
  // A constant of this type at namespace scope adds the class T.
  template <class T>
  struct Entry {
    explicit Entry(Id id) {
      Factories()[id] = []() -> Ref<Base> { return MakeRef<T>(); };
    }
  };

  // Null for an id that no class has taken.
  static Ref<Base> Create(Id id) {
    const auto found = Factories().find(id);
    return found == Factories().end() ? nullptr : found->second();
  }

 private:
  static auto& Factories() {
    static std::map<Id, Ref<Base> (*)()> factories;
    return factories;
  }
};

}  // namespace Tessel
