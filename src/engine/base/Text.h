// Parsing, formatting and cutting of UTF-8 text. Nothing here depends on the locale.
#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

// The whole text must be the number, apart from white space around it. A sign is allowed.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseInt64(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text, int fallback = 0);
int64_t ParseInt64(std::string_view text, int64_t fallback = 0);
float ParseFloat(std::string_view text, float fallback = 0);
double ParseDouble(std::string_view text, double fallback = 0);

// One value for `Format`: a number, a truth value ("True", "False"), an enumerator (its number) or a text.
class FormatArg {
 public:
  FormatArg(bool value) : _text(value ? "True" : "False") {}
  FormatArg(char value) : _text(1, value) {}
  FormatArg(float value) : _kind(Kind::Float), _real(value) {}
  FormatArg(double value) : _kind(Kind::Double), _real(value) {}
  FormatArg(const char* value) : _text(value ? value : "") {}
  FormatArg(std::string_view value) : _text(value) {}
  FormatArg(const std::string& value) : _text(value) {}
  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  FormatArg(T value) : _kind(Kind::Integer), _integer(static_cast<int64_t>(value)) {}

  // Styles for numbers: none (shortest), "d2" (at least two digits), "f2" (two decimals), "n0" (thousands grouped),
  // "x2" (hexadecimal), or a picture such as "00", "0.##" or "#.00".
  std::string ToText(std::string_view style = {}) const;

 private:
  enum class Kind { Text, Integer, Float, Double };

  Kind _kind = Kind::Text;
  int64_t _integer = 0;
  double _real = 0;
  std::string _text;
};

class FormatError : public std::invalid_argument {
 public:
  using std::invalid_argument::invalid_argument;
};

// Replaces "{0}", "{1:d2}" and "{2,-8}" (padded) by the arguments; "{{" and "}}" are braces. Throws `FormatError` when
// the pattern does not fit its arguments.
std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  if constexpr (sizeof...(Args) == 0) {
    return FormatList(pattern, {});
  } else {
    const FormatArg list[] = {FormatArg(args)...};
    return FormatList(pattern, list);
  }
}

inline std::string ToText(const FormatArg& value, std::string_view style = {}) {
  return value.ToText(style);
}

// Between two words that a line is never broken between, such as a date and its hour.
inline constexpr std::string_view kNoBreakSpace = "\u00A0";

// Keeps empty pieces, so an empty text gives one.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string_view Trim(std::string_view text);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

// These change ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// Reads the character at `offset` and moves past it. Damaged bytes read as U+FFFD, one at a time.
char32_t NextCharacter(std::string_view text, size_t& offset);
void AppendUtf8(std::string& text, char32_t character);
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
