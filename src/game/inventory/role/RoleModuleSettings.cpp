/*
 * Applies the player's sound, music and notification switches and saves those that changed. Each
 * setter stores the new value first and returns at once if it equals the old one, so repeated
 * calls cause no further saves. The app's notification switch also overwrites the status of each
 * single notification, while UpdateNotifyStatus changes one of them alone.
 */
#include "engine/device/Preferences.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundManager.h"
#include "game/inventory/role/RoleModule.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/Localization.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/RoleProperties.h"

namespace Tessel {
namespace {

// The text for index 0. The others follow in the order of the indices, so index 3 uses 1284.
constexpr int kFirstNotifyText = 1281;

}  // namespace

void RoleModule::SetIsCloseSound(bool closed) {
  // The exchange stores the value and hands back the previous one for the comparison.
  if (std::exchange(_isCloseSound, closed) == closed) return;

  RefreshSoundState();
  CommonHelper::SaveRoleData(RoleKey::kSoundOff);
}

void RoleModule::SetIsCloseMusic(bool closed) {
  if (std::exchange(_isCloseMusic, closed) == closed) return;

  RefreshMusicState();
  CommonHelper::SaveRoleData(RoleKey::kMusicOff);
}

void RoleModule::SetIsCloseNotice(bool closed) {
  if (std::exchange(_isCloseNotice, closed) != closed) CommonHelper::SaveRoleData(RoleKey::kNoticeOff);
}

void RoleModule::SetIsCloseAppNotice(bool closed) {
  if (std::exchange(_isCloseAppNotice, closed) == closed) return;

  CommonHelper::SaveRoleData(RoleKey::kAppNoticeOff);
  // The statuses must be filled before the event and the save below, as both concern the new
  // values. UpdateAllNotifyStatus does not save by itself.
  UpdateAllNotifyStatus();
  BroadcastData(GameEvents::EVENT_REFRESH_SETTINGNOTIFY);
  if (GameManager::HasLoadedData) CommonHelper::SaveRoleData(RoleKey::kNotices);
}

// Needs no change of the value, so ImportFromJson can use it to apply a loaded setting without
// saving it back.
void RoleModule::RefreshSoundState() const {
  Preferences::SetInt("Sound", _isCloseSound);
  TesselGame::GetSoundManager().SetSoundMute(_isCloseSound);
}

void RoleModule::RefreshMusicState() const {
  Preferences::SetInt("BgMusic", _isCloseMusic);
  TesselGame::GetSoundManager().SetMusicMute(_isCloseMusic);
}

void RoleModule::UpdateAllNotifyStatus() {
  // The bool becomes 1 for off or 0 for on, and choices made for single notifications are lost.
  _notifyStatus.fill(_isCloseAppNotice);
  BI::Instance().TraceEvent(_isCloseAppNotice ? BIEvent::kSysNotificationClose : BIEvent::kSysNotificationOpen);
}

void RoleModule::UpdateNotifyStatus(int idx, int status) {
  // An index outside the array is ignored, as is a status that is already set.
  if (!IsIndexOf(_notifyStatus, idx) || _notifyStatus[idx] == status) return;

  _notifyStatus[idx] = status;
  CommonHelper::SaveRoleData(RoleKey::kNotices);
  BI::Instance().TraceEvent(status != 0 ? BIEvent::kPushClose : BIEvent::kPushOpen,
                            {{"fuction_id", Localization::Get(kFirstNotifyText + idx)}});
}

}  // namespace Tessel
