/*
 * Turns a numeric error code of the account service into English text. GetErrDes walks a fixed
 * table of pairs and returns the text of the first match, or a generic text with the number in it
 * when there is none. The table is constant, so lookups share no changing state and need no setup.
 */
#include "game/net/account/AccountError.h"

#include "game/Prelude.h"

namespace Tessel {
namespace {

using enum AccountErrorCode;

// Every enumerator of AccountErrorCode has a row here. A code added to the enum without a row
// would still compile, but the player would see only its number. Texts need not be unique: 1111
// and 1205 both read "Login failed", so a text cannot be turned back into its code.
constexpr std::pair<AccountErrorCode, const char*> kDescriptions[] = {
    {WrongSignature, "Signature incorrect"},
    {FailedCreateID, "Failed to create LarkSpur ID, please try again later"},
    {WrongGameID, "Incorrect game ID"},
    {WrongEmail, "Invalid email"},
    {WrongPassword, "Incorrect password"},
    {WrongGUID, "Invalid GUID"},
    {EmailExisted, "Email has already been used"},
    {FailedCreateAccount, "Failed to create account"},
    {AccountBound, "This account has already been bound"},
    {EmailNotFound, "Unable to find email"},
    {LoginFailed, "Login failed"},
    {PasswordLength, "Password length error"},
    {FailedResetPassword, "Reset password failed"},
    {WrongResetPasswordToken, "Reset password failed due to invalid token"},
    {EmptyResetPasswordToken, "Reset password failed due to empty token"},
    {PasswordNotChanged, "New password is similar to old one"},
    {FailedChangePassword, "Change password failed"},
    {FailedAccountNotFound, "Account not found"},
    {FailedResetPasswordEmail, "Couldn't send password reset email to your email address"},
    {FailedWrongGameSetting, "Invalid game settings"},
    {FailedResetPasswordTemp, "You have reset your password too many times, please try again later"},
    {EmptyLKID, "Empty LKID"},
    {WrongPlatformId, "Incorrect platform ID"},
    {FailedToBindWithSocialID, "Bind with Social ID failed"},
    {ReachLoginLimit, "Login limit exceeded"},
    {EmailTooLong, "Email too long"},
    {EmptySession, "Session is empty"},
    {SessionNotFound, "Session not found"},
    {SessionExpired, "Session expired"},
    {SessionAppMismatch, "Session and current game ID mismatch"},
    {BadPlatformToken, "Platform token error"},
    {BadPlatformType, "Platform type error"},
    {InvalidPlatformToken, "Platform token invalid"},
    {PlatformIdLkidMismatch, "Platform ID and Larkspur ID do not match"},
    {PlatformInfoNotFound, "Platform information is not found"},
    {GetSocialBindINfoError, "Request social bind informations error"},
    {EmailInvalid, "Email invalid"},
    {UnknownAccountType, "Account type unknown"},
    {UserNotLoggedIn, "User not logged in"},
    {UserAlreadyLoggedIn, "User already logged in"},
    {LoginInProgress, "Another login currently in progress"},
    {WrongLoginParams, "Login parameters invalid"},
    {FailedLoginAccount, "Login failed"},
    {AccountBoundToOther, "Bind account failed"},
    {FailedToConnectToAccountServer, "Connect to account server failed"},
    {FailedToParseAccountResponse, "Failed to parse account response data"},
};

}  // namespace

std::string AccountError::GetErrDes(int64_t errorCode) {
  for (const auto& [code, description] : kDescriptions) {
    // Comparing as int64_t keeps the full width of the incoming number; narrowing it to the enum
    // instead could make a large foreign value match a row.
    if (static_cast<int64_t>(code) == errorCode) return description;
  }
  // Code 1136, for instance, has no row and gives "Unknow Error: 1136".
  return Format("Unknow Error: {0}", errorCode);
}

}  // namespace Tessel
