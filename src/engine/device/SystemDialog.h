// A box that the desktop draws, for what the player must hear when the game has no window of its own to say it in:
// before it could open one, or after it could not.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SystemDialog {
  std::string title;
  std::string text;
  // Left to right. Enter takes the first, Escape the last.
  std::vector<std::string> buttons = {"OK"};
};

// Some desktops wrap a long line in such a box and some do not, so it is done before: into lines of at most `longest`
// characters, at spaces, or after a slash inside a word that is longer than a line, such as a path. The breaks that
// were given are kept, and a word with neither stays whole. Words joined by kNoBreakSpace stay on one line, and are
// then joined by a plain space, which every desktop's font has.
std::string BreakIntoLines(std::string text, size_t longest);

class SystemDialogs {
 public:
  // Waits for the player. The button chosen, or nothing when the box was closed or there is no desktop to show it on.
  static std::optional<int> Show(const SystemDialog& dialog);
};

}  // namespace engine
