/*
 * Cuts text into lines of words and turns words into numbers, choices and name=value pairs.
 * SplitLines gives each line its Location, which can be handed to the converters so that a
 * ContentError names the line. Options builds on those converters: it checks the names when it is
 * made, but a number only when Number asks for it.
 */
#include "packer/source/Words.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/base/Text.h"

namespace packer {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

// A # opens a comment only at the start of a word, so that F#4 is a note.
std::vector<std::string> SplitQuotedWords(std::string_view line, const Location& where) {
  std::vector<std::string> words;
  size_t start = line.find_first_not_of(kSpace);
  // On a blank line and after the last word start is npos, which ends the loop too. The line a "b
  // c"#d #e gives the words a and "b c"#d: the first # is inside a word, the second starts one.
  while (start < line.size() && line[start] != '#') {
    bool quoted = false;
    size_t end = start;
    for (; end < line.size() && (quoted || kSpace.find(line[end]) == kSpace.npos); ++end) {
      if (line[end] == '"') quoted = !quoted;
    }
    if (quoted) where.Fail("a quote is not closed");

    words.emplace_back(line.substr(start, end - start));
    start = line.find_first_not_of(kSpace, end);
  }
  return words;
}

}  // namespace

int ToInt(std::string_view word, const Location& where) {
  const std::optional<int> number = engine::TryParseInt(word);
  if (!number) where.Fail("\"{}\" is not a whole number", word);
  return *number;
}

float ToFloat(std::string_view word, const Location& where) {
  // With NAN as the fallback, unreadable text and infinite values fail in the same test.
  const float number = engine::ParseFloat(word, NAN);
  if (!std::isfinite(number)) where.Fail("\"{}\" is not a number", word);
  return number;
}

int ToChoice(std::string_view word, std::span<const std::string_view> choices, const Location& where) {
  const auto found = std::ranges::find(choices, word);
  if (found == choices.end()) where.Fail("\"{}\" is not one of: {}", word, fmt::join(choices, ", "));
  return static_cast<int>(found - choices.begin());
}

std::vector<SourceLine> SplitLines(std::string_view text, const std::string& file) {
  std::vector<SourceLine> lines;
  Location where{file};
  for (size_t start = 0; start < text.size();) {
    const size_t end = std::min(text.find('\n', start), text.size());
    ++where.line;
    std::vector<std::string> words = SplitQuotedWords(text.substr(start, end - start), where);
    if (!words.empty()) lines.push_back({where, std::move(words)});
    start = end + 1;
  }
  return lines;
}

std::pair<std::string, std::string> ToAssignment(std::string_view word, const Location& where) {
  const size_t equals = word.find('=');
  if (equals == 0 || equals == word.npos) where.Fail("\"{}\" is not of the form name=value", word);
  return {std::string(word.substr(0, equals)), std::string(word.substr(equals + 1))};
}

Options::Options(std::span<const std::string> words, std::initializer_list<std::string_view> known, Location where)
    : _where(std::move(where)) {
  for (const std::string& word : words) {
    const auto [name, value] = ToAssignment(word, _where);
    // Called only to fail on an unknown name; the position is not needed.
    ToChoice(name, known, _where);
    // A name given twice keeps its last value.
    _values[name] = value;
  }
}

std::string Options::Text(const std::string& name) const {
  const auto found = _values.find(name);
  // A missing name and an empty value look the same to the caller.
  return found == _values.end() ? "" : found->second;
}

float Options::Number(const std::string& name, float fallback, float least, float most) const {
  // The fallback is not checked, so it may lie outside the range from least to most.
  if (!_values.contains(name)) return fallback;

  const float number = ToFloat(Text(name), _where);
  if (number < least || number > most) _where.Fail("{} must be from {} to {}", name, least, most);
  return number;
}

}  // namespace packer
