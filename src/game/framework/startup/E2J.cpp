/*
 * Passes requests to the platform object that OnStart fetches, and reacts to changes of focus.
 * Calls that can't do without that object go through Utility and throw when it is missing, while
 * CheckNotify logs an error and answers false.
 */
#include "game/framework/startup/E2J.h"

#include <stdexcept>

#include "engine/base/Clock.h"
#include "engine/scene/Node.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/startup/NativeUtility.h"
#include "game/inventory/role/RoleModule.h"

namespace Tessel {
namespace {

constexpr char kNoUtility[] = "jInstance is null";

}  // namespace

Handle<E2J> E2J::Find() {
  return TesselGame::Instance().GetNode().GetComponent<E2J>();
}

void E2J::Init() {
  Utility().init({this, &E2J::CallbackHandler});
}

void E2J::CallbackHandler(const std::string& text) {
  Debug::Log("E2J: " + text);
}

bool E2J::CheckNotify() const {
  if (_jInstance) return _jInstance->checkNotifySetting();

  Debug::LogError(kNoUtility);
  return false;
}

void E2J::OpenNotify() const {
  Utility().openNotify();
}

void E2J::UpdateNoticeStatus() const {
  if (!_jInstance) return;

  const bool allowed = CheckNotify();
  // The stored flag has the opposite sense: allowed notifications store false.
  if (GameManager::HasLoadedData) GameManager::GetRoleModule().SetIsCloseAppNotice(!allowed);
}

void E2J::RestartApp() const {
  Utility().restartApp();
}

void E2J::OnStart() {
  // Has to come before Init, which throws without the instance.
  _jInstance = NativeUtility::getInstance();
  Init();
}

void E2J::OnFocus(bool focused) {
  ModuleConst::IsSleeping = !focused;
  if (!focused) {
    _pauseTime = Clock::RealTime();
    return;
  }

  // Clears the time as it is read, so another gain of focus without a loss in between can't
  // restart again. Focus lost at 1000 and regained at 1180 restarts, at 1179 it does not.
  const std::optional<float> lostAt = std::exchange(_pauseTime, std::nullopt);
  if (lostAt && Clock::RealTime() - *lostAt >= RESTART_DELAY) RestartApp();
  UpdateNoticeStatus();
}

NativeUtility& E2J::Utility() const {
  if (!_jInstance) throw std::logic_error(kNoUtility);
  return *_jInstance;
}

}  // namespace Tessel
