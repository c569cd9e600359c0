/*
 * Converts between the SDK's JSON messages and the session, error and account type records. The
 * `Parse` functions catch exceptions, log them and return a fallback, so callers need no try block
 * of their own: a session becomes null, an error keeps its default code. The `ToJsonString`
 * functions go the other way.
 */
#include "game/sdk/wrapper/QLRecords.h"

#include <nlohmann/json.hpp>

#include "game/framework/log/Debug.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

// In the order of the account types, from the guest on.
const std::vector<std::string> kTypeWords = {"express",    "email",      "facebook", "vk",     "wechat",
                                             "googleplus", "gamecenter", "unknown",  "mobile", "naver",
                                             "google",     "cache",      "apple"};

// Missing fields are just warned about; the caller then leaves the record's default in place.
bool HasField(const SdkJson& session, const char* key) {
  if (!session.contains(key)) Debug::LogWarningFormat("[larksdk] Lack of the `{0}` field in session.", key);
  return session.contains(key);
}

// Catches nothing itself, so a failure ends in the catch block of `QLError::Parse`.
QLPaymentError ParsePaymentError(const std::string& text) {
  const SdkJson json = ParseMessage(text);
  QLPaymentError error{TextOf(json, "product_id"), TextOf(json, "order_note")};
  Debug::LogWarning("Error message paymentDict:" + error.ErrorProductId + "  " + error.ErrorOrderNote);
  return error;
}

}  // namespace

// No text at all gives Unknown (-1), while a word that is not in the list gives NotSpecified (7).
// Case is ignored, and "fb" is a second spelling of "facebook".
QLAccountType QLAccountTypeUtils::Parse(const std::optional<std::string>& text) {
  if (!text) return QLAccountType::LKAccountTypeUnknown;
  if (ToLower(*text) == "fb") return QLAccountType::LKAccountTypeFacebook;

  // A word's position is its enum value: "google" stands at 10, which is `LKAccountTypeGoogle`. A
  // new word must therefore keep the list in step with the enum.
  const int index = IndexOf(kTypeWords, ToLower(*text));
  return index < 0 ? QLAccountType::LKAccountTypeNotSpecified : static_cast<QLAccountType>(index);
}

// The list ends with "apple" at 12, so Twitter, which is 13, comes out as "unknown" and would be
// parsed back as NotSpecified.
std::string QLAccountTypeUtils::ToText(QLAccountType type) {
  return ElementOr(kTypeWords, static_cast<int>(type), "unknown");
}

Ref<QLSession> QLSession::Parse(const std::string& message) {
  try {
    const SdkJson json = ParseMessage(message);
    Ref<QLSession> session = MakeRef<QLSession>();
    session->Lkid = TextOf(json, "lkid");
    session->SessionKey = TextOf(json, "session_key");
    // Without the field the type stays Express, the default of `QLSession`; without `expire_on`
    // the expiry stays 0.
    if (HasField(json, "account_type")) session->AccountType = QLAccountTypeUtils::Parse(TextOf(json, "account_type"));
    if (HasField(json, "expire_on")) session->ExpireOn = IntegerOf(json, "expire_on");
    session->Email = OptionalTextOf(json, "email");
    session->SnsPlatform = OptionalTextOf(json, "sns_platform");
    session->SnsId = OptionalTextOf(json, "sns_id");
    session->SnsName = OptionalTextOf(json, "sns_name");
    session->SnsAccessToken = OptionalTextOf(json, "sns_access_token");
    return session;
  } catch (const std::exception& error) {
    Debug::LogErrorFormat("[larksdk] Could not create session: {0}", error.what());
    return nullptr;
  }
}

// Leaves out the access token but includes the session key, so the result must not be logged
// either.
std::string QLSession::ToJsonString() const {
  return WriteMessage({{"account_type", QLAccountTypeUtils::ToText(AccountType)},
                       {"lkid", Lkid},
                       {"email", Email},
                       {"session_key", SessionKey},
                       {"sns_platform", SnsPlatform},
                       {"sns_id", SnsId},
                       {"sns_name", SnsName},
                       {"expire_on", ExpireOn}});
}

std::string QLPaymentError::ToJsonString() const {
  SdkJson json{{"productId", ErrorProductId}};
  if (!ErrorOrderNote.empty()) json["ErrorOrderNote"] = ErrorOrderNote;
  return WriteMessage(json);
}

// The raw message is logged before parsing, so an unreadable one can still be found in the log.
QLError QLError::Parse(const std::string& message) {
  Debug::LogWarning("QLError message: " + message);
  try {
    const SdkJson json = ParseMessage(message);
    QLError error{.ErrorCode = IntegerOf(json, "errorCode"), .extra = OptionalTextOf(json, "extra")};
    // The payment part is JSON text inside a JSON string and is parsed a second time. If that
    // fails, the whole error falls back: `errorCode` 5 with a broken payment part gives 9999.
    if (json.contains("paymentError")) error.paymentError = ParsePaymentError(TextOf(json, "paymentError"));
    return error;
  } catch (const std::exception& error) {
    Debug::LogWarningFormat("[larksdk] JSON parse error: {0}", error.what());
    return {};
  }
}

std::string QLError::ToJsonString() const {
  SdkJson json{{"errorCode", ErrorCode}};
  // Stored as text, not as a nested object, the same form in which `Parse` expects `paymentError`.
  if (paymentError) json["paymentError"] = paymentError->ToJsonString();
  if (!extra.empty()) json["extra"] = extra;
  return WriteMessage(json);
}

}  // namespace Tessel
