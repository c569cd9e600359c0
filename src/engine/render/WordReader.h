#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// Reads one line of a shader, material or model file word by word. Failures throw std::runtime_error with the line.
class WordReader {
 public:
  // A reader for every line of the text, blank ones included.
  static std::vector<WordReader> Lines(std::string_view text);

  explicit WordReader(std::string_view line);

  std::string_view Line() const { return _line; }
  bool AtEnd() const { return _rest.empty(); }
  bool IsBlankOrComment() const { return _line.empty() || _line.starts_with('#'); }
  bool AtNumber() const;

  std::string_view Word();
  // Takes the next word only if it is this one.
  bool Accept(std::string_view word);
  // All that is left, which may hold spaces.
  std::string_view Rest();
  float Number();
  // Up to four numbers; the missing ones are 0.
  std::array<float, 4> Numbers();

  template <class T>
  T Choice(std::initializer_list<std::pair<std::string_view, T>> choices) {
    for (const auto& [word, value] : choices) {
      if (Accept(word)) return value;
    }
    Fail("unknown word");
  }

  [[noreturn]] void Fail(std::string_view reason) const;

 private:
  std::string_view Peek() const;

  std::string_view _line;
  std::string_view _rest;
};

}  // namespace engine
