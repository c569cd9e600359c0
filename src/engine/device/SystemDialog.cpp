#include "engine/device/SystemDialog.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr size_t kLongestLine = 72;

// Some desktops wrap a long line and some do not, so it is done here: at spaces, keeping the breaks that were given.
std::string Wrapped(std::string text) {
  size_t lineStart = 0;
  size_t lastSpace = std::string::npos;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      lineStart = i + 1;
      lastSpace = std::string::npos;
      continue;
    }
    if (text[i] == ' ') lastSpace = i;
    if (i - lineStart >= kLongestLine && lastSpace != std::string::npos) {
      text[lastSpace] = '\n';
      lineStart = lastSpace + 1;
      lastSpace = std::string::npos;
    }
  }
  return text;
}

}  // namespace

std::optional<int> SystemDialogs::Show(const SystemDialog& dialog) {
  if (dialog.buttons.empty()) return std::nullopt;

  std::vector<SDL_MessageBoxButtonData> buttons;
  for (const std::string& label : dialog.buttons) {
    buttons.push_back({.flags = 0, .buttonid = static_cast<int>(buttons.size()), .text = label.c_str()});
  }
  buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

  const std::string text = Wrapped(dialog.text);
  const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               .window = nullptr,
                               .title = dialog.title.c_str(),
                               .message = text.c_str(),
                               .numbuttons = static_cast<int>(buttons.size()),
                               .buttons = buttons.data(),
                               .colorScheme = nullptr};
  int chosen = -1;
  if (SDL_ShowMessageBox(&box, &chosen) != 0 || chosen < 0) return std::nullopt;
  return chosen;
}

}  // namespace engine
