#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace Tessel {

class GMPanelLogic;

struct GMCommand {
  // Those that the line leaves out are 0.
  using Numbers = std::array<int, 4>;

  std::string_view token;
  std::string_view desc;
  void (*run)(GMPanelLogic& panel, const Numbers& numbers);
  // What the panel shows of `desc`, in the player's language.
  int text = 0;
};

// The command line of the developer panel.
class GMCommands {
 public:
  struct Call {
    const GMCommand* command;
    int index;  // In All().
    GMCommand::Numbers numbers;
  };

  static std::span<const GMCommand> All();
  // A line starts with a token, and has one to four whole numbers after it, each behind a single space.
  static std::optional<Call> Parse(std::string_view line);
};

}  // namespace Tessel
