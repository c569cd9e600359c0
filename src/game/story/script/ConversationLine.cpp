/*
 * Splits a line at '#' and keeps speaker and text: "Ann#Hi" and "Ann#2#Hi" both give Ann and Hi.
 */
#include "game/story/script/ConversationLine.h"

#include "engine/base/Text.h"
#include "game/Prelude.h"

namespace Tessel {

std::optional<ConversationLine> ConversationLine::Parse(std::string_view line) {
  const std::vector<std::string> parts = Split(line, '#');
  if (parts.size() < 2) return std::nullopt;
  if (parts.size() == 2) return ConversationLine{Replace(parts[0], "\n", ""), parts[1]};

  return ConversationLine{parts[0], parts[2]};
}

}  // namespace Tessel
