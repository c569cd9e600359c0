#pragma once

#include <string>
#include <string_view>

namespace Tessel {

// The members of the role block that can be saved by themselves.
struct RoleKey {
  static constexpr char kDurability[] = "roleDur";
  static constexpr char kAppNoticeOff[] = "appne";
  static constexpr char kSoundOff[] = "sd";
  static constexpr char kNoticeOff[] = "ne";
  static constexpr char kMusicOff[] = "mc";
  static constexpr char kExchangeCnt[] = "exc";
  static constexpr char kFaceBookRewardCount[] = "frc";
  static constexpr char kLastGetPhyTime[] = "last_get_phy_time";
  // Not one number, so only CommonHelper::SaveRoleData takes it.
  static constexpr char kNotices[] = "NotifyArr";
};

// {key: the role's present value}, with flags as 0 or 1. Empty for a key that names no number.
std::string RolePropertyContent(std::string_view key);

}  // namespace Tessel
