// A box that the desktop draws, for what the player must hear when the game has no window of its own to say it in:
// before it could open one, or after it could not.
#pragma once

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

class SystemDialogs {
 public:
  // Waits for the player. The button chosen, or nothing when the box was closed or there is no desktop to show it on.
  static std::optional<int> Show(const SystemDialog& dialog);
};

}  // namespace engine
