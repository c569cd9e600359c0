#pragma once

#include "game/boot/states/BootState.h"

namespace Tessel {

// The boot's last step: downloads all that the earlier ones have queued, then enters the login stage.
class DownloadGamResState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  void StartDownload();
  void StartGetDeviceLevel();
  void AllLoadOver();
};

}  // namespace Tessel
