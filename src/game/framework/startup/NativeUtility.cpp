/*
 * Answers requests to the platform with what a desktop offers: a message through the handler, a
 * program restart or a log line.
 */
#include "game/framework/startup/NativeUtility.h"

#include "engine/device/Application.h"
#include "game/framework/log/Debug.h"

namespace Tessel {

NativeUtility* NativeUtility::getInstance() {
  // Created on the first call and shared from then on.
  static NativeUtility utility;
  return &utility;
}

void NativeUtility::openNotify() const {
  _callbackHandler("This platform has no notification settings");
}

void NativeUtility::restartApp() const {
  Application::Restart();
}

void JString::ShowAsToast(std::string_view text) {
  Debug::Log("Toast", toJavaString(text));
}

}  // namespace Tessel
