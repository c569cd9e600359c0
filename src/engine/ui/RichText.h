// Turns UTF-8 text with `<color=#rrggbb[aa]>` and `<size=n>` spans into characters that each carry their style.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct StyledChar {
  char32_t code = 0;
  float size = 0;              // 0: the text's own size
  std::optional<Color> color;  // none: the text's own colour
};

// Anything that is not a well-formed known tag stays visible. A span left open runs to the end. Carriage returns
// are dropped.
void ParseRichText(std::string_view text, bool readTags, std::vector<StyledChar>& out);

}  // namespace engine
