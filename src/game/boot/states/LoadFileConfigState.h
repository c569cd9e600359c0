#pragma once

#include "game/boot/states/BootState.h"

namespace Tessel {

// Loads the configuration files of the server's list. Its two bundle lists name every bundle, the map objects, the
// sprites and the hot patches.
class LoadFileConfigState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  void OnStringBack(BaseResource& resource);
  // False for a bundle list that is missing or damaged.
  bool ReadFile(const std::string& key, const std::string& text);
  void OnHandlerObjectRes(const JsonNode& list);
  void OnHandlerGameRes(const JsonNode& list);
  bool CheckIsPatch(const BundleDetail& bundle);

  bool _hasFailed = false;
};

}  // namespace Tessel
