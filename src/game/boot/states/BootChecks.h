#pragma once

#include "game/boot/states/BootState.h"

namespace Tessel {

// Ends the boot at the new-version panel when the server knows a newer application.
class CheckVersionState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override;

 private:
  // An application older than the server's newest ends its boot at the new-version panel.
  void NewVersionCheck();
  bool HasNewVersion();
  void InitLocalAsset_NewVersion();
  void OnStaticBack_NewVersion(BaseResource& resource);
};

// Registers the configuration files and the maps of the server's list.
class CheckDataState : public BootState {
 public:
  using BootState::BootState;
  void OnEnter() override { _isDone = false; }
  void OnUpdate() override;

 private:
  void OnInitRemoteConfig();

  bool _isDone = false;
};

}  // namespace Tessel
