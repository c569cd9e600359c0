#include "engine/device/SystemDialog.h"

#include <SDL.h>
#include <pthread.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>

#include "engine/base/Log.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr size_t kLongestLine = 72;

// The desktop's box may be drawn by a process that is forked from this one and waited for. A game that is ended while
// it waits would leave the box on screen with nothing behind its buttons, so that process ends with the game.
std::atomic<pid_t> gameShowingABox = 0;

void EndWithTheGame() {
  const pid_t game = gameShowingABox.load();
  if (game == 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // Ended before the line above.
  if (getppid() != game) _exit(1);
}

class ShowingABox {
 public:
  ShowingABox() {
    static const bool isRegistered = pthread_atfork(nullptr, nullptr, EndWithTheGame) == 0;
    if (isRegistered) gameShowingABox = getpid();
  }
  ~ShowingABox() { gameShowingABox = 0; }
  ShowingABox(const ShowingABox&) = delete;
  ShowingABox& operator=(const ShowingABox&) = delete;
};

// The box's text on one line of the log.
std::string OnOneLine(const std::string& text) {
  std::string line;
  for (const char c : Replace(text, kNoBreakSpace, " ")) {
    if (c != '\n') {
      line += c;
    } else if (!line.empty() && line.back() != ' ') {
      line += ' ';
    }
  }
  return line;
}

}  // namespace

std::string BreakIntoLines(std::string text, size_t longest) {
  constexpr size_t kNone = std::string::npos;
  size_t lineStart = 0;
  size_t lastSpace = kNone;
  size_t lastSlash = kNone;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      lineStart = i + 1;
      lastSpace = kNone;
      lastSlash = kNone;
      continue;
    }
    // A space that overfills the line can become its break; a slash only once the next character is read, since the
    // slash stays on the line.
    if (text[i] == ' ') lastSpace = i;
    const bool isFull = i - lineStart >= longest;
    if (isFull && lastSpace != kNone) {
      text[lastSpace] = '\n';
    } else if (isFull && lastSlash != kNone && lastSlash > lineStart) {
      text.insert(lastSlash + 1, 1, '\n');
    } else {
      if (text[i] == '/') lastSlash = i;
      continue;
    }
    // Read the new line again from its start, for the breaks that lie in it.
    i = text.find('\n', lineStart);
    lineStart = i + 1;
    lastSpace = kNone;
    lastSlash = kNone;
  }
  return Replace(text, kNoBreakSpace, " ");
}

std::optional<int> SystemDialogs::Show(const SystemDialog& dialog) {
  if (dialog.buttons.empty()) return std::nullopt;

  std::vector<SDL_MessageBoxButtonData> buttons;
  for (const std::string& label : dialog.buttons) {
    buttons.push_back({.flags = 0, .buttonid = static_cast<int>(buttons.size()), .text = label.c_str()});
  }
  buttons.front().flags |= SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
  buttons.back().flags |= SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT;

  const std::string text = BreakIntoLines(dialog.text, kLongestLine);
  const SDL_MessageBoxData box{.flags = SDL_MESSAGEBOX_ERROR | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT,
                               .window = nullptr,
                               .title = dialog.title.c_str(),
                               .message = text.c_str(),
                               .numbuttons = static_cast<int>(buttons.size()),
                               .buttons = buttons.data(),
                               .colorScheme = nullptr};
  // What the player was told stays in the log, whatever becomes of the program.
  Log::Warning("The box \"" + dialog.title + "\" says: " + OnOneLine(dialog.text));
  int chosen = -1;
  const bool isShown = [&] {
    const ShowingABox showing;
    return SDL_ShowMessageBox(&box, &chosen) == 0;
  }();
  if (!isShown || chosen < 0) {
    Log::Info("The box was closed without an answer.");
    return std::nullopt;
  }
  Log::Info("The player chose \"" + dialog.buttons[chosen] + "\".");
  return chosen;
}

}  // namespace engine
