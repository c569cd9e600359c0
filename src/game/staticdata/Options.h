#pragma once

#include <string>
#include <string_view>

#include "game/staticdata/OptionId.h"

namespace Tessel {

// The tuning values of the SysOption sheet, by OptionId. The default counts only when there is no such row: a row that
// holds 0 or the empty text answers that.
class Options {
 public:
  static int GetIntOption(int optionId, int defaultv = 0);
  static float GetFloatOption(int optionId, float defaultv = 0);
  static std::string GetStrOption(int optionId, std::string_view defaultv = {});
};

}  // namespace Tessel
