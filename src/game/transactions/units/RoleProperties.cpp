/*
 * Turns one key of the role into a small JSON object, so that a single member can be saved without
 * the whole block. ValueOf picks the number, and RolePropertyContent wraps it.
 */
#include "game/transactions/units/RoleProperties.h"

#include <optional>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/role/RoleModule.h"
#include "game/transactions/CommonHelper.h"

namespace Tessel {
namespace {

std::optional<int64_t> ValueOf(RoleModule& role, std::string_view key) {
  if (key == RoleKey::kDurability) return role.Durability();
  if (key == RoleKey::kAppNoticeOff) return role.IsCloseAppNotice();
  if (key == RoleKey::kSoundOff) return role.IsCloseSound();
  if (key == RoleKey::kNoticeOff) return role.IsCloseNotice();
  if (key == RoleKey::kMusicOff) return role.IsCloseMusic();
  if (key == RoleKey::kExchangeCnt) return role.ExchangeCnt();
  if (key == RoleKey::kFaceBookRewardCount) return role.FaceBookRewardCount();
  if (key == RoleKey::kLastGetPhyTime) return role.LastGetPhyTime();
  // Kept apart from 0, which is a real value.
  return std::nullopt;
}

}  // namespace

std::string RolePropertyContent(std::string_view key) {
  const std::optional<int64_t> value = ValueOf(GameManager::GetRoleModule(), key);
  // Tests the optional and not the number, so a music flag of 0 still gives {"mc": 0}.
  return value ? CommonHelper::GetSaveContent(key, *value) : "";
}

}  // namespace Tessel
