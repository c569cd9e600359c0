/*
 * Walks the text once, letting tags change the open spans and stamping every other character with
 * the innermost style. Colours and sizes have separate stacks, so their spans may cross without
 * closing each other.
 */
#include "engine/ui/RichText.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr float kLargestSize = 500;

// The spans that are open, innermost last.
class Spans {
 public:
  // False for what is no tag.
  bool Apply(std::string_view tag) {
    if (tag == "/color") return Close(_colors);
    if (tag == "/size") return Close(_sizes);

    const size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;

    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") return Open(_colors, Color::Parse(value));
    if (name == "size") return Open(_sizes, TryParseFloat(value));
    return false;
  }

  StyledChar Style(char32_t code) const {
    StyledChar styled{.code = code};
    if (!_colors.empty()) styled.color = _colors.back();
    // Limited only here, so the stack keeps the size as written.
    if (!_sizes.empty()) styled.size = Clamp(_sizes.back(), 1.0f, kLargestSize);
    return styled;
  }

 private:
  template <class T>
  static bool Open(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    // A value that does not parse opens nothing and reports failure, which leaves the tag visible.
    return value.has_value();
  }

  template <class T>
  static bool Close(std::vector<T>& stack) {
    // A closing tag with nothing open is still swallowed.
    if (!stack.empty()) stack.pop_back();
    return true;
  }

  std::vector<Color> _colors;
  std::vector<float> _sizes;
};

}  // namespace

void ParseRichText(std::string_view text, bool readTags, std::vector<StyledChar>& out) {
  out.clear();
  Spans spans;
  for (size_t offset = 0; offset < text.size();) {
    // Without a closing bracket the opening one is plain text. After a rejected tag only that
    // bracket is emitted and reading resumes right behind it, so a real tag further on is still
    // found.
    const size_t close = readTags && text[offset] == '<' ? text.find('>', offset) : std::string_view::npos;
    if (close != std::string_view::npos && spans.Apply(text.substr(offset + 1, close - offset - 1))) {
      offset = close + 1;
      continue;
    }

    // This must advance the offset, or the loop would not end.
    const char32_t code = NextCharacter(text, offset);
    if (code != '\r') out.push_back(spans.Style(code));
  }
}

}  // namespace engine
