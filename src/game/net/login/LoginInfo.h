// What the server answers to a session check and to a login. Members are named as the JSON keys are.
#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Tessel {

struct LoginError {
  // The server no longer serves this version of the game.
  static constexpr int SERVER_REFUSE = -1001;
};

struct LoginInfo {
  // Nothing for a text that does not hold a session.
  static std::optional<LoginInfo> FromJson(std::string_view json);

  std::string uid;
  std::string sessionid;
  // The account id.
  std::string openid;
  // The server's time at the login; this and `createtime` are Unix seconds.
  int64_t ts = 0;
  std::string entrydata;
  std::string entrysource;
  int64_t createtime = 0;
  bool isnewbie = false;
  int logindays = 0;
  std::string paymentserverid;
  // The feature switches, as "key=value;" pairs.
  std::optional<std::string> sysopts;
};

struct SessionDataVO {
  int lkid = 0;
  int expire_in = 0;
};

struct SessionInfo {
  // A text that is not JSON is logged and counts as a rejection.
  explicit SessionInfo(std::string_view resultData);

  bool result = false;
  std::optional<SessionDataVO> sdkData;
  // An AccountErrorCode.
  int error = 0;
};

}  // namespace Tessel
