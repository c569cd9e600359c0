#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The application's own platform services as a desktop has them: notifications are always allowed, and a restart
// starts the program again.
class NativeUtility {
 public:
  static NativeUtility* getInstance();

  // What the platform has to say goes to the handler.
  void init(Callback<void(const std::string&)> callbackHandler) { _callbackHandler = std::move(callbackHandler); }
  bool checkNotifySetting() const { return true; }
  void openNotify() const;
  void restartApp() const;

 private:
  Callback<void(const std::string&)> _callbackHandler;
};

// Short notices of the platform. A desktop has no toasts, so they go to the log.
class JString {
 public:
  // The platform's strings are UTF-8, like the game's.
  static std::string toJavaString(std::string_view text) { return std::string(text); }
  static void ShowAsToast(std::string_view text);
};

}  // namespace Tessel
