/*
 * Turns numeric SDK error codes into English texts, with one table for account errors and one for
 * payment errors. GetErrorDes is written once as a template: the code type selects the table
 * through TextsOf, and the table is then searched from the top. A code without a row comes back as
 * its number in decimal, so the caller gets a readable text in either case. The explicit
 * instantiations at the end make both versions available to the rest of the program.
 */
#include "game/sdk/SdkErrors.h"

namespace Tessel {
namespace {

// One row of a table. Being a template over the code type, it keeps the two families apart: a
// payment code placed in the account table does not compile.
template <class Code>
struct ErrorText {
  Code code;
  // Points to a string literal, which lives as long as the program, so a row owns nothing and the
  // tables can be constexpr.
  const char* text;
};

// The array takes its size from its rows, so a new code needs only a new row. Texts are not
// unique: LoginFailed and FailedLoginAccount both read "Login failed", so a text cannot be turned
// back into its code. Where the difference matters, log the number as well.
constexpr ErrorText<AccountErrorCode> kAccountErrorTexts[] = {
    {AccountErrorCode::WrongSignature, "Signature incorrect"},
    {AccountErrorCode::FailedCreateID, "Failed to create LarkSpur ID, please try again later"},
    {AccountErrorCode::WrongGameID, "Incorrect game ID"},
    {AccountErrorCode::WrongEmail, "Invalid email"},
    {AccountErrorCode::WrongPassword, "Incorrect password"},
    {AccountErrorCode::WrongGUID, "Invalid GUID"},
    {AccountErrorCode::EmailExisted, "Email has already been used"},
    {AccountErrorCode::FailedCreateAccount, "Failed to create account"},
    {AccountErrorCode::AccountBound, "This account has already been bound"},
    {AccountErrorCode::EmailNotFound, "Unable to find email"},
    {AccountErrorCode::LoginFailed, "Login failed"},
    {AccountErrorCode::PasswordLength, "Password length error"},
    {AccountErrorCode::FailedResetPassword, "Reset password failed"},
    {AccountErrorCode::WrongResetPasswordToken, "Reset password failed due to invalid token"},
    {AccountErrorCode::EmptyResetPasswordToken, "Reset password failed due to empty token"},
    {AccountErrorCode::PasswordNotChanged, "New password is similar to old one"},
    {AccountErrorCode::FailedChangePassword, "Change password failed"},
    {AccountErrorCode::FailedAccountNotFound, "Account not found"},
    {AccountErrorCode::FailedResetPasswordEmail, "Couldn't send password reset email to your email address"},
    {AccountErrorCode::FailedWrongGameSetting, "Invalid game settings"},
    {AccountErrorCode::FailedResetPasswordTemp, "You have reset your password too many times, please try again later"},
    {AccountErrorCode::EmptyLKID, "Empty LKID"},
    {AccountErrorCode::WrongPlatformId, "Incorrect platform ID"},
    {AccountErrorCode::FailedToBindWithSocialID, "Bind with Social ID failed"},
    {AccountErrorCode::ReachLoginLimit, "Login limit exceeded"},
    {AccountErrorCode::EmailTooLong, "Email too long"},
    {AccountErrorCode::EmptySession, "Session is empty"},
    {AccountErrorCode::SessionNotFound, "Session not found"},
    {AccountErrorCode::SessionExpired, "Session expired"},
    {AccountErrorCode::SessionAppMismatch, "Session and current game ID mismatch"},
    {AccountErrorCode::BadPlatformToken, "Platform token error"},
    {AccountErrorCode::BadPlatformType, "Platform type error"},
    {AccountErrorCode::InvalidPlatformToken, "Platform token invalid"},
    {AccountErrorCode::PlatformIdLkidMismatch, "Platform ID and Larkspur ID do not match"},
    {AccountErrorCode::PlatformInfoNotFound, "Platform information is not found"},
    {AccountErrorCode::GetSocialBindINfoError, "Request social bind informations error"},
    {AccountErrorCode::EmailInvalid, "Email invalid"},
    {AccountErrorCode::UnknownAccountType, "Account type unknown"},
    {AccountErrorCode::UserNotLoggedIn, "User not logged in"},
    {AccountErrorCode::UserAlreadyLoggedIn, "User already logged in"},
    {AccountErrorCode::LoginInProgress, "Another login currently in progress"},
    {AccountErrorCode::WrongLoginParams, "Login parameters invalid"},
    {AccountErrorCode::FailedLoginAccount, "Login failed"},
    {AccountErrorCode::AccountBoundToOther, "Bind account failed"},
    {AccountErrorCode::FailedToConnectToAccountServer, "Connect to account server failed"},
    {AccountErrorCode::FailedToParseAccountResponse, "Failed to parse account response data"},
};

// Holds more than purchase errors: survey failures and errors of the package list request share
// this code type and are found here too. Some texts repeat, as for SurveyMonkeyToken and
// SurveyMonkeyBadConnection, so the number is needed to tell such cases apart. Several texts
// contain no hint of the code, and an enumerator left out of the table shows up as a bare number.
constexpr ErrorText<PayErrorCode> kPayErrorTexts[] = {
    {PayErrorCode::FailedToConnectPaymentServer, "Connection to payment server failed"},
    {PayErrorCode::InvalidPaymentRequestData, "Payment request data invalid"},
    {PayErrorCode::FailedToParsePaymentResponse, "Failed to parse payment response data"},
    {PayErrorCode::UnsuccessfulPaymentResponsedata, "Payment server response invalid"},
    {PayErrorCode::UnsuccessfulPaymentUnLogin, "Payment fail ,login first"},
    {PayErrorCode::InitGoogleIabFailed, "Google Iab: Initialization error"},
    {PayErrorCode::GoogleIabFailedToBuy, "Google Iab: Purchase failed"},
    {PayErrorCode::GoogleAccountNotConfigured, "Google Iab: Google account not configured"},
    {PayErrorCode::GoogleIabFailedToConsume, "Google Iab: Unable to complete purchase"},
    {PayErrorCode::GoogleIabUserCanceled, "Google Iab: User canceld the purchase"},
    {PayErrorCode::GoogleIabItemUnavailable, "Google Iab: The item is not available"},
    {PayErrorCode::GoogleIabAlreadyOwned,
     "Google Iab: The item is already owned, you could try restart the game to get the item"},
    {PayErrorCode::UnsuccessfulPaymentCurrencyUnAvailable, "Google Iab:This currency does not support purchases"},
    {PayErrorCode::GoogleIabConnectionFailed, "Google Iab service: Connection failed"},
    {PayErrorCode::DeviceUnSupportGoogleService, "Google Iab service: Device UnSupport Google play Service"},
    {PayErrorCode::GoogleBillingClientIsNull, "Google Iab service: Google billing client is null"},
    {PayErrorCode::GoogleBillingServiceDisConnect, "Google Iab service: Google billing service disconnect"},
    {PayErrorCode::GoogleBillingProductListIsNullFormGame, "Google Iab service: product list is null from game"},
    {PayErrorCode::GoogleBillingRequestSKUDetailListIsNull,
     "Google Iab service: There wasn't available product id use to buy, because request SKU detail list is null"},
    {PayErrorCode::GoogleBillingBuyingSKUNotInDetailList, "Google Iab service: the product id isn't in product list"},
    {PayErrorCode::GoogleBillingConsumeForSub,
     "Google Iab service: consume subscript sku fail to request google service"},
    {PayErrorCode::GoogleBillingConsumeForInApp,
     "Google Iab service: consume InApp sku fail to request google service"},
    {PayErrorCode::GoogleServiceUnavailableToPurchase, "Google Iab service: Google Service Unavailable To Purchase"},
    {PayErrorCode::GoogleBillingUnavailableOnDevice, "Google Iab service: Billing service unavailable on device.(3)"},
    {PayErrorCode::GoogleBillingServiceTimeOut, "Google Iab service: Billing service unavailable ,connection timeout"},
    {PayErrorCode::InitGoogleIabFailedUnLogin, "Google Iab service: Google Iab: Initialization error , Unlogin"},
    {PayErrorCode::SurveyMonkeyUnknown, "Survey monkey unknown error"},
    {PayErrorCode::SurveyMonkeyToken, "Respondent token error or user cancel.  Check extra error messages"},
    {PayErrorCode::SurveyMonkeyBadConnection, "Respondent token error or user cancel.  Check extra error messages"},
    {PayErrorCode::SurveyMonkeyResponseParseFailed, "There was an error parsing the response from the server"},
    {PayErrorCode::SurveyMonkeyCollectorClosed, "The collector for this survey has been closed"},
    {PayErrorCode::SurveyMonkeyRetrievingResponse, "There was a problem retrieving the user's response to this survey"},
    {PayErrorCode::SurveyMonkeySurveyDeleted, "This survey has been deleted"},
    {PayErrorCode::SurveyMonkeyResponseLimitHit,
     "Response limit exceeded for your plan. Upgrade to access more responses through the SDK"},
    {PayErrorCode::SurveyMonkeyRespondentExitedSurvey, "The user canceled out of the survey"},
    {PayErrorCode::SurveyMonkeyNonExistentLink, "Custom link no longer exists"},
    {PayErrorCode::SurveyMonkeyInternalServerError, "Internal server error"},
    {PayErrorCode::SurveyMonkeyUserCanceled, "The user canceled out of the survey"},
    {PayErrorCode::SurveyMonkeyDataException, "server return data is null"},
    {PayErrorCode::NonSuccessGetLocalPackagesResponse, "Non-successful package list response"},
    {PayErrorCode::ErrorParsingGetLocalPackagesResponse, "Error parsing package list response"},
    {PayErrorCode::ErrorSendingGetLocalPackagesRequest, "Error sending package list request"},
    {PayErrorCode::ErrorUnspecific, "Unspecific error"},
};

// Chosen by overload on the argument's type alone; the value is unnamed and never read. Returning
// a reference keeps the array type and with it the length, which the range loop in GetErrorDes
// needs. A plain auto would decay to a pointer, and the loop would not compile.
const auto& TextsOf(AccountErrorCode) {
  return kAccountErrorTexts;
}
// The counterpart for payment codes. A further code type needs its own table and its own overload
// like this one.
const auto& TextsOf(PayErrorCode) {
  return kPayErrorTexts;
}

}  // namespace

// Takes a plain integer, so a value that is no enumerator can be passed as well. The result is
// never empty: it is either the text of a row or the number itself.
template <class Code>
std::string ErrorBase<Code>::GetErrorDes(int64_t code) {
  // Code() makes a zero value just to pick the overload, whether or not zero names an error. The
  // search is linear and the first match wins, so if a code had two rows, the lower one would
  // never be used.
  for (const ErrorText<Code>& entry : TextsOf(Code())) {
    // Compared as 64-bit integers, because casting the argument to the enum could cut it down to a
    // code that has a row. With a 32-bit enum, 4294967297 would turn into 1. The literal is copied
    // into the returned string.
    if (static_cast<int64_t>(entry.code) == code) return entry.text;
  }
  // A code without a row, say 123456789 if none has it, comes back as "123456789", and a negative
  // one keeps its sign.
  return std::to_string(code);
}

// The body of GetErrorDes is visible only in this source file, so other files can call it only
// because it is instantiated here. Without this line, their calls for account codes would fail at
// link time.
template class ErrorBase<AccountErrorCode>;
// The same for payment codes. These lines must follow the definition of GetErrorDes, since an
// explicit instantiation covers only members defined before it. A new code type needs a line here
// too.
template class ErrorBase<PayErrorCode>;

}  // namespace Tessel
