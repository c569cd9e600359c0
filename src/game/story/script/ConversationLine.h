#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessel {

// One line of a bubble conversation: "speaker#text" or "speaker#style#text". The style is not used.
struct ConversationLine {
  // Between the lines of a conversation, and of a screen text.
  static constexpr char kSeparator = '&';

  // Nothing for a line without a speaker.
  static std::optional<ConversationLine> Parse(std::string_view line);

  std::string speaker;
  std::string text;
};

}  // namespace Tessel
