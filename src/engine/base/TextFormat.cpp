/*
 * Fills in text patterns and writes numbers in a given style. FormatList walks the pattern from
 * the front, copying plain characters and handing what stands between braces to FormatPlaceholder,
 * which picks the argument, has ToText write it and pads the result. ToText goes by the first
 * character of the style; "0" or "#" leads to FormatPicture. A pattern or style that does not fit
 * is thrown as FormatError.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Text.h"

namespace engine {
namespace {

// Bounds decimals, digits and padding widths, so a pattern cannot ask for a huge text.
constexpr int kMostDigits = 99;

// Works leftwards from the point, so places still to be visited do not shift: "-1234567.5" becomes
// "-1234,567.5", then "-1,234,567.5". The sign is not counted as a digit.
std::string GroupThousands(std::string number) {
  const size_t first = number.starts_with('-') ? 1 : 0;
  for (size_t end = std::min(number.find('.'), number.size()); end > first + 3; end -= 3) number.insert(end - 3, ",");
  return number;
}

// In a picture "0" is a digit that is always written, "#" one that is written when it matters.
std::string FormatPicture(double value, std::string_view picture) {
  const size_t point = std::min(picture.find('.'), picture.size());
  // Empty when the picture has no point; substr would throw if it started past the end.
  const std::string_view decimalPlaces = picture.substr(std::min(point + 1, picture.size()));
  const auto leastWholeDigits = static_cast<size_t>(std::ranges::count(picture.substr(0, point), '0'));
  const auto leastDecimals = static_cast<size_t>(std::ranges::count(decimalPlaces, '0'));

  const std::vector<std::string> digits = Split(fmt::format("{:.{}f}", std::abs(value), decimalPlaces.size()), '.');
  // A lone zero is dropped here and comes back only through a "0" before the point: 0.5 is ".50"
  // in "#.00" but "0.5" in "0.##".
  const std::string whole = digits[0] == "0" ? "" : digits[0];
  std::string decimals = digits.size() > 1 ? digits[1] : "";
  while (decimals.size() > leastDecimals && decimals.back() == '0') decimals.pop_back();

  std::string text = value < 0 ? "-" : "";
  text.append(leastWholeDigits - std::min(leastWholeDigits, whole.size()), '0').append(whole);
  return decimals.empty() ? text : text + "." + decimals;
}

// `placeholder` is what stands between the braces: index[,width][:style].
std::string FormatPlaceholder(std::string_view placeholder, std::span<const FormatArg> args) {
  const size_t colon = placeholder.find(':');
  const std::vector<std::string> head = Split(placeholder.substr(0, colon), ',');
  // An index that is not a number becomes -1 and is refused with those out of range.
  const int index = ParseInt(head[0], -1);
  if (index < 0 || index >= std::ssize(args)) throw FormatError(fmt::format("no argument for {{{}}}", placeholder));

  std::string text = args[index].ToText(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
  const int width = head.size() > 1 ? std::clamp(ParseInt(head[1]), -kMostDigits, kMostDigits) : 0;
  if (width == 0) return text;
  return width < 0 ? fmt::format("{:<{}}", text, -width) : fmt::format("{:>{}}", text, width);
}

}  // namespace

std::string FormatArg::ToText(std::string_view style) const {
  if (_kind == Kind::Text) return _text;

  const bool isInteger = _kind == Kind::Integer;
  const double real = isInteger ? static_cast<double>(_integer) : _real;
  const auto digits = [style](int fallback) { return std::clamp(ParseInt(style.substr(1), fallback), 0, kMostDigits); };
  const char letter = style.empty() ? 'g' : ToLower(style).front();

  if (letter == '0' || letter == '#') return FormatPicture(real, style);
  if (letter == 'f') return fmt::format("{:.{}f}", real, digits(2));
  if (letter == 'n') return GroupThousands(fmt::format("{:.{}f}", real, digits(2)));
  // The width includes the minus sign, so a negative number gets one more: -5 with "d2" is "-05".
  if (letter == 'd' && isInteger) return fmt::format("{:0{}}", _integer, std::max(digits(1), 1) + (_integer < 0));
  if (letter == 'x' && isInteger) {
    const std::string hex = fmt::format("{:0{}x}", _integer, std::max(digits(1), 1));
    return style.front() == 'X' ? ToUpper(hex) : hex;
  }
  if (letter != 'g') throw FormatError(fmt::format("the style \"{}\" does not fit its number", style));

  if (isInteger) return std::to_string(_integer);
  // Cast back so that the shortest digits are those of a float: 0.1f gives "0.1", not the long
  // tail of the widened double.
  return _kind == Kind::Float ? fmt::format("{}", static_cast<float>(_real)) : fmt::format("{}", _real);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args) {
  std::string text;
  while (!pattern.empty()) {
    const bool escaped = pattern.starts_with("{{") || pattern.starts_with("}}");
    if (escaped || (pattern.front() != '{' && pattern.front() != '}')) {
      text += pattern.front();
      pattern.remove_prefix(escaped ? 2 : 1);
      continue;
    }

    const size_t close = pattern.find('}');
    // At 0 the pattern stands at a lone closing brace.
    if (close == 0 || close == std::string_view::npos) throw FormatError("a brace has no partner");
    text += FormatPlaceholder(pattern.substr(1, close - 1), args);
    pattern.remove_prefix(close + 1);
  }
  return text;
}

}  // namespace engine
