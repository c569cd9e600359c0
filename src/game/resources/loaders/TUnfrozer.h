#pragma once

#include <optional>

#include "engine/assets/BundleRequests.h"
#include "game/Prelude.h"
#include "game/resources/TEventDispatcher.h"

namespace Tessel {

// Opens a bundle file over some frames. EVENT_COMPLETE carries the `Ref<Bundle>`.
class TUnfrozer : public TEventDispatcher {
 public:
  void Start(std::string fullPath);
  void Update();

 private:
  std::optional<BundleOpenRequest> _abcr;
  std::string _fullPath;
};

}  // namespace Tessel
