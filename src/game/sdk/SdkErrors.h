// The codes with which the SDK reports failures, and what the player is told about each.
#pragma once

#include <cstdint>
#include <string>

namespace Tessel {

// The numbers are written out because codes arrive as plain integers: SdkListener hands the
// ErrorCode of a QLError straight to AccountError. Changing a value would tie a reported code to
// the wrong name, and a new enumerator needs a number that is still free. The sequence has holes,
// from 1136 to 1143 and from 1146 to 1199, so it can't be walked by adding one.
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

// The values lie in separate blocks: 3000 to 3004, 3100 to 3120, 3300 to 3313 without 3312, 3900
// to 3902, and 9999 by itself. None of them meets AccountErrorCode, which ends at 1208, so a
// number alone tells which of the two enumerations it belongs to.
enum class PayErrorCode {
  FailedToConnectPaymentServer = 3000,
  InvalidPaymentRequestData = 3001,
  FailedToParsePaymentResponse = 3002,
  UnsuccessfulPaymentResponsedata = 3003,
  UnsuccessfulPaymentUnLogin = 3004,
  InitGoogleIabFailed = 3100,
  GoogleIabFailedToBuy = 3101,
  GoogleAccountNotConfigured = 3102,
  GoogleIabFailedToConsume = 3103,
  GoogleIabUserCanceled = 3104,
  GoogleIabItemUnavailable = 3105,
  GoogleIabAlreadyOwned = 3106,
  UnsuccessfulPaymentCurrencyUnAvailable = 3107,
  GoogleIabConnectionFailed = 3108,
  DeviceUnSupportGoogleService = 3109,
  GoogleBillingClientIsNull = 3110,
  GoogleBillingServiceDisConnect = 3111,
  GoogleBillingProductListIsNullFormGame = 3112,
  GoogleBillingRequestSKUDetailListIsNull = 3113,
  GoogleBillingBuyingSKUNotInDetailList = 3114,
  GoogleBillingConsumeForSub = 3115,
  GoogleBillingConsumeForInApp = 3116,
  GoogleServiceUnavailableToPurchase = 3117,
  GoogleBillingUnavailableOnDevice = 3118,
  GoogleBillingServiceTimeOut = 3119,
  InitGoogleIabFailedUnLogin = 3120,
  SurveyMonkeyUnknown = 3300,
  SurveyMonkeyToken = 3301,
  SurveyMonkeyBadConnection = 3302,
  SurveyMonkeyResponseParseFailed = 3303,
  SurveyMonkeyCollectorClosed = 3304,
  SurveyMonkeyRetrievingResponse = 3305,
  SurveyMonkeySurveyDeleted = 3306,
  SurveyMonkeyResponseLimitHit = 3307,
  SurveyMonkeyRespondentExitedSurvey = 3308,
  SurveyMonkeyNonExistentLink = 3309,
  SurveyMonkeyInternalServerError = 3310,
  SurveyMonkeyUserCanceled = 3311,
  SurveyMonkeyDataException = 3313,
  NonSuccessGetLocalPackagesResponse = 3900,
  ErrorParsingGetLocalPackagesResponse = 3901,
  ErrorSendingGetLocalPackagesRequest = 3902,
  ErrorUnspecific = 9999,
};

// Gives the text of a code, or the bare number for one that the enumeration lacks.
template <class Code>
class ErrorBase {
 public:
  // The argument is an integer and not a Code, so a number without an enumerator can be asked
  // about too. Code appears in no parameter and can't be deduced; the caller picks the enumeration
  // by naming AccountError or PayError.
  static std::string GetErrorDes(int64_t code);
  static std::string GetErrDes(int64_t code) { return GetErrorDes(code); }
};

// Covers the account codes alone: 1105 has a name here, while 3104 is a payment code and counts as
// unknown.
class AccountError : public ErrorBase<AccountErrorCode> {};
class PayError : public ErrorBase<PayErrorCode> {};

}  // namespace Tessel
