#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

class NativeUtility;

// The bridge to the platform: the notification permission and restarting. It also restarts the application by itself
// when the player comes back after a long absence.
class E2J : public Component {
 public:
  static constexpr int RESTART_DELAY = 180;  // Seconds without focus.

  // The bridge on the persistent game object; empty until start-up has added it.
  static Handle<E2J> Find();

  void Init();
  void CallbackHandler(const std::string& text);

  // Whether the player allows notifications.
  bool CheckNotify() const;
  void OpenNotify() const;
  // Copies the permission into the player's data, once that has loaded.
  void UpdateNoticeStatus() const;

  void RestartApp() const;
  void RstartApplication() const { RestartApp(); }

 private:
  void OnStart() override;
  void OnFocus(bool focused) override;
  NativeUtility& Utility() const;

  NativeUtility* _jInstance = nullptr;
  std::optional<float> _pauseTime;  // Real time at which the focus was lost, while it is.
};

}  // namespace Tessel
