#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Date keys, such as "2019-07-04". They follow the server's clock, and the day turns at midnight by the offset that the
// device's zone had in 1970, so summer time does not move it.
class SignInUtils {
 public:
  static std::string GetCurrentDate();
  static std::string GetYestoday();
  // Negative when `a` is the earlier. What is no date counts as 1970-01-01.
  static int CompanyDate(std::string_view a, std::string_view b);
  // False, with an error logged, for a date after today.
  static bool ValidateSignedDate(std::string_view last);

  static std::string GetGameTxt(int key);
};

}  // namespace Tessel
