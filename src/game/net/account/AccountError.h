/*
 * Names the error codes of the account service and declares the lookup that turns a code into
 * text.
 */
#pragma once

#include <cstdint>
#include <string>

namespace Tessel {

// The values are matched against numbers that arrive as int64_t, so each is written out:
// reordering or inserting a name must not shift the others.
enum class AccountErrorCode {
  WrongSignature = 1101,
  FailedCreateID = 1102,
  WrongGameID = 1103,
  WrongEmail = 1104,
  WrongPassword = 1105,
  WrongGUID = 1106,
  EmailExisted = 1107,
  FailedCreateAccount = 1108,
  AccountBound = 1109,
  EmailNotFound = 1110,
  LoginFailed = 1111,
  PasswordLength = 1112,
  FailedResetPassword = 1113,
  WrongResetPasswordToken = 1114,
  EmptyResetPasswordToken = 1115,
  PasswordNotChanged = 1116,
  FailedChangePassword = 1117,
  FailedAccountNotFound = 1118,
  FailedResetPasswordEmail = 1119,
  FailedWrongGameSetting = 1120,
  FailedResetPasswordTemp = 1121,
  EmptyLKID = 1122,
  WrongPlatformId = 1123,
  FailedToBindWithSocialID = 1124,
  ReachLoginLimit = 1125,
  EmailTooLong = 1126,
  EmptySession = 1127,
  SessionNotFound = 1128,
  SessionExpired = 1129,
  SessionAppMismatch = 1130,
  BadPlatformToken = 1131,
  BadPlatformType = 1132,
  InvalidPlatformToken = 1133,
  PlatformIdLkidMismatch = 1134,
  PlatformInfoNotFound = 1135,
  // The numbers jump from 1135 to 1144 here; without its explicit value this name would become
  // 1136.
  GetSocialBindINfoError = 1144,
  EmailInvalid = 1145,
  UnknownAccountType = 1200,
  UserNotLoggedIn = 1201,
  UserAlreadyLoggedIn = 1202,
  LoginInProgress = 1203,
  WrongLoginParams = 1204,
  FailedLoginAccount = 1205,
  AccountBoundToOther = 1206,
  FailedToConnectToAccountServer = 1207,
  FailedToParseAccountResponse = 1208,
};

// Has no state; GetErrDes can be called without an instance.
class AccountError {
 public:
  // What to tell the player about an error code of the account service.
  static std::string GetErrDes(int64_t errorCode);
};

}  // namespace Tessel
