/*
 * Turns the text of one table cell into the value of its column's field. The type of the field
 * pointer picks the Parse overload, and arrays pass each element on to the overload for the
 * element type. A returned string is the reason for a failure; nullopt means success.
 */
#include "packer/tables/CellParser.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

#include "engine/base/Text.h"
#include "packer/tables/TableLimits.h"

namespace packer {
namespace {

using Fault = std::optional<std::string>;

constexpr char kElementSeparator = ';';

template <class Number>
Fault ParseNumber(std::string_view text, Number& value, std::string_view expected) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error == std::errc::result_out_of_range) return fmt::format("{} is out of range", text);
  // from_chars stops at the first character that does not fit, so "12a" fails on the stop
  // position. The last test refuses "inf" and "nan", which from_chars reads as floats.
  if (error != std::errc() || stop != end || !std::isfinite(value)) {
    return fmt::format("\"{}\" is not {}", text, expected);
  }
  return std::nullopt;
}

Fault Parse(std::string_view text, int& value) {
  return ParseNumber(text, value, "a whole number");
}
Fault Parse(std::string_view text, std::uint8_t& value) {
  // 256 is reported as out of range, while -1 is refused as no number, since from_chars takes no
  // minus sign for unsigned types.
  return ParseNumber(text, value, "a number from 0 to 255");
}
Fault Parse(std::string_view text, float& value) {
  return ParseNumber(text, value, "a number");
}

Fault Parse(std::string_view text, bool& value) {
  value = text == "1" || text == "true" || text == "TRUE";
  if (value || text == "0" || text == "false" || text == "FALSE") return std::nullopt;
  return fmt::format("\"{}\" is neither 1 nor 0", text);
}

Fault Parse(std::string_view text, std::string& value) {
  if (text.size() > kMaxTextBytes) return fmt::format("the text is longer than {} bytes", kMaxTextBytes);
  value = text;
  return std::nullopt;
}

template <class T>
Fault Parse(std::string_view text, std::vector<T>& array) {
  for (const auto& element : engine::Split(text, kElementSeparator)) {
    // Tested before adding, so an array of exactly kMaxArrayLength elements still fits.
    if (array.size() == kMaxArrayLength) return fmt::format("the array has more than {} elements", kMaxArrayLength);
    // The overloads for the elements must be declared above this template, or the call does not
    // find them.
    if (Fault fault = Parse(engine::Trim(element), array.emplace_back())) return fault;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ParseCell(std::string_view text, const Tessel::Column& column) {
  // An empty cell leaves the field at the value it had.
  if (text.empty()) return std::nullopt;
  return std::visit([&](auto* field) { return Parse(text, *field); }, column.field);
}

}  // namespace packer
