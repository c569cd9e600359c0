/*
 * Parses numbers, cuts and joins strings, and converts between UTF-8 and code points. Number
 * parsing goes through one template that yields nothing unless the whole trimmed text is a finite
 * number in range. Case changes touch ASCII letters only. Decoding and encoding both put U+FFFD in
 * place of what is not a valid character, so bad input never stops them.
 */
#include "engine/base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr char32_t kReplacementCharacter = 0xfffd;

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
  text = Trim(text);
  // `from_chars` takes no plus sign, so one is dropped: "+5" gives 5. "+-5" keeps its plus and
  // fails, where it would otherwise read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

  Number value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // `stop != end` turns down trailing text such as "12px"; the last test turns down "inf" and
  // "nan", which `from_chars` accepts for floating point.
  if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::string ShiftLetters(std::string_view text, char first, char target) {
  std::string result(text);
  for (char& c : result) {
    // Bytes of multi-byte UTF-8 characters lie outside both letter ranges and pass unchanged.
    if (c >= first && c <= first + ('z' - 'a')) c = static_cast<char>(c - first + target);
  }
  return result;
}

bool IsCharacter(char32_t value) {
  // 0xd800 to 0xdfff are the UTF-16 surrogates, which are not characters by themselves.
  return value <= 0x10ffff && (value < 0xd800 || value > 0xdfff);
}

}  // namespace

std::optional<int> TryParseInt(std::string_view text) {
  return TryParse<int>(text);
}
std::optional<int64_t> TryParseInt64(std::string_view text) {
  return TryParse<int64_t>(text);
}
std::optional<float> TryParseFloat(std::string_view text) {
  return TryParse<float>(text);
}
std::optional<double> TryParseDouble(std::string_view text) {
  return TryParse<double>(text);
}
int ParseInt(std::string_view text, int fallback) {
  return TryParseInt(text).value_or(fallback);
}
int64_t ParseInt64(std::string_view text, int64_t fallback) {
  return TryParseInt64(text).value_or(fallback);
}
float ParseFloat(std::string_view text, float fallback) {
  return TryParseFloat(text).value_or(fallback);
}
double ParseDouble(std::string_view text, double fallback) {
  return TryParseDouble(text).value_or(fallback);
}

// Gives one piece more than there are separators: "a,,b" gives "a", "" and "b", and an empty text
// gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> SplitWords(std::string_view text) {
  std::vector<std::string> words;
  // The text is trimmed before each pass, so a word is never empty and the loop always moves on.
  // Blank text gives no words.
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.emplace_back(text.substr(0, text.find_first_of(kWhiteSpace)));
  }
  return words;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) text += separator;
    text += pieces[i];
  }
  return text;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at 0 for ever.
  if (from.empty()) return std::string(text);

  std::string result;
  for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    // What was put in is not searched again: "aaa" with "aa" replaced by "b" gives "ba".
    text.remove_prefix(at + from.size());
  }
  return result.append(text);
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string ToLower(std::string_view text) {
  return ShiftLetters(text, 'A', 'a');
}
std::string ToUpper(std::string_view text) {
  return ShiftLetters(text, 'a', 'A');
}

// `offset` must lie inside the text. A bad sequence moves it by one byte only, so decoding picks
// up again at the very next byte.
char32_t NextCharacter(std::string_view text, size_t& offset) {
  const auto lead = static_cast<unsigned char>(text[offset++]);
  if (lead < 0x80) return lead;

  const size_t followers = lead >= 0xf0 ? 3 : lead >= 0xe0 ? 2 : 1;
  // Leads below 0xc0 are stray followers, and those above 0xf4 would pass 0x10ffff. The last test
  // catches a sequence cut off by the end of the text.
  if (lead < 0xc0 || lead > 0xf4 || offset + followers > text.size()) return kReplacementCharacter;

  // The mask keeps the lead's payload. For e2 82 ac it is 0x0f, giving 2, then 0x82, then 0x20ac.
  char32_t value = lead & (0x3f >> followers);
  for (const char follower : text.substr(offset, followers)) {
    if ((follower & 0xc0) != 0x80) return kReplacementCharacter;
    value = value << 6 | (follower & 0x3f);
  }

  constexpr char32_t kSmallestValue[] = {0, 0x80, 0x800, 0x10000};
  // Refuses values written longer than needed: c0 af would give 0x2f, which fits in one byte.
  if (value < kSmallestValue[followers] || !IsCharacter(value)) return kReplacementCharacter;
  offset += followers;
  return value;
}

void AppendUtf8(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;

  constexpr char32_t kLeadBits[] = {0, 0xc0, 0xe0, 0xf0};
  const int followers = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
  // The lead takes the highest bits and each follower the next six: 0xe9 has one follower and
  // becomes c3 a9.
  text += static_cast<char>(kLeadBits[followers] | character >> (6 * followers));
  for (int i = followers - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3f));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  for (size_t offset = 0; offset < text.size();) characters += NextCharacter(text, offset);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendUtf8(text, character);
  return text;
}

}  // namespace engine
