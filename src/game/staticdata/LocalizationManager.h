#pragma once

#include "engine/base/Callback.h"

namespace Tessel {

// Where localized labels listen for a change of language.
class LocalizationManager {
 public:
  static inline engine::Signal<> OnLocalize;
};

}  // namespace Tessel
