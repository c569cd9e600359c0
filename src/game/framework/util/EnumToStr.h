#pragma once

#include <optional>
#include <string_view>

namespace Tessel {

// The description of one enumerator. An enumeration lists its descriptions beside its definition:
//
//   std::span<const EnumStr<ErrorCode>> DescriptionsOf(ErrorCode);
template <class Enum>
struct EnumStr {
  Enum Member;
  std::string_view Value;
};

class EnumToStr {
 public:
  // Nothing for a value without a description.
  template <class Enum>
  static std::optional<std::string_view> GetStr(Enum value) {
    for (const EnumStr<Enum>& description : DescriptionsOf(value)) {
      if (description.Member == value) return description.Value;
    }
    return std::nullopt;
  }
};

}  // namespace Tessel
