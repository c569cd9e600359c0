#pragma once

#include "game/Prelude.h"

namespace Tessel {

inline constexpr int kNoNetworkText = 1099;

// What the net hint box says and does.
struct NetHint {
  // Empty gives the general title.
  std::string title;
  int contentId = kNoNetworkText;
  // When given, it is shown with its code in place of the content.
  std::string errorText;
  int64_t errorCode = 0;
  bool showIcon = false;
  // Empty gives the default label, and no cancel button.
  std::string okLabel;
  std::string cancelLabel;
  Action onOk;
  // Also for the close button.
  Action onCancel;
};

// Fills the box's fields of UIDataModule and opens it.
void ShowNetHint(const NetHint& hint);

}  // namespace Tessel
