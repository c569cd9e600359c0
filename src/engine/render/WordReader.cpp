/*
 * Splits text into lines and consumes each from the front, word by word. Peek finds the next word,
 * Word removes it, and Accept, Number and Numbers build on these two. The readers hold views and
 * copy nothing, so the text must outlive them and the words they return.
 */
#include "engine/render/WordReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\r";

std::string_view WithoutBlanks(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<float> AsNumber(std::string_view word) {
  float value = 0;
  const char* end = word.data() + word.size();
  const auto result = std::from_chars(word.data(), end, value);
  // The whole word has to be used up, so "1.5x" is not a number.
  if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}

}  // namespace

std::vector<WordReader> WordReader::Lines(std::string_view text) {
  std::vector<WordReader> lines;
  for (size_t start = 0; start < text.size();) {
    // A last line without a line break ends at the end of the text. "a\n\nb" gives three readers,
    // the second blank, while "a\n" gives one.
    const size_t end = std::min(text.find('\n', start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

WordReader::WordReader(std::string_view line) : _line(WithoutBlanks(line)), _rest(_line) {}

std::string_view WordReader::Peek() const {
  return _rest.substr(0, _rest.find_first_of(kBlanks));
}

bool WordReader::AtNumber() const {
  return AsNumber(Peek()).has_value();
}

std::string_view WordReader::Word() {
  if (AtEnd()) Fail("a word is missing");

  const std::string_view word = Peek();
  // Trimming here keeps the next word at the very front, which Peek and AtEnd rely on.
  _rest = WithoutBlanks(_rest.substr(word.size()));
  return word;
}

bool WordReader::Accept(std::string_view word) {
  if (Peek() != word) return false;
  Word();
  return true;
}

std::string_view WordReader::Rest() {
  if (AtEnd()) Fail("a name is missing");
  return std::exchange(_rest, {});
}

float WordReader::Number() {
  const std::optional<float> value = AsNumber(Word());
  if (!value) Fail("a number is expected");
  return *value;
}

std::array<float, 4> WordReader::Numbers() {
  std::array<float, 4> values{};
  for (float& value : values) {
    // A word that is no number stays unread: "1 2 x" gives 1, 2, 0, 0 and leaves "x".
    if (AtNumber()) value = Number();
  }
  return values;
}

void WordReader::Fail(std::string_view reason) const {
  throw std::runtime_error(fmt::format("{} in '{}'", reason, _line));
}

}  // namespace engine
