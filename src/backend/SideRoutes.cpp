/*
 * Answers requests for guest accounts, purchases, device levels, feedback and report uploads, and
 * lists their routes. Sign-in issues the session key that CheckSession and RecordPurchase later
 * turn back into an account; no route here asks for a player's session, so the call's player stays
 * a default one. Uploads take two steps: IssueUploadCredentials hands out a token with a key
 * derived from it, and PutObject derives that key again to check the signature.
 */
#include <fmt/core.h>

#include "backend/RawJson.h"
#include "backend/Routes.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"

namespace backend {
namespace {

// Told to the game, not enforced: a key works until its account signs in again.
constexpr int kKeyLifetimeSeconds = 3600;
constexpr int kSessionExpiredError = 1129;
constexpr int kWrongSignatureError = 1101;
constexpr int kInvalidDeviceError = 1106;
constexpr int kHighQualityLevel = 3;
constexpr int kForbidden = 403;

std::string AccountSuccess(const ObjectText& data) {
  return ObjectText().Integer("status", 1).Raw("data", data.Finish()).Finish();
}

std::string AccountError(int error) {
  return ObjectText().Integer("status", 0).Integer("error", error).Finish();
}

Reply GuestSignIn(const Call& call) {
  // The digest covers the body exactly as received, so a sender that signs one spelling of it and
  // sends another is turned away.
  const std::string authorization =
      fmt::format("LK {}:{}", call.settings.gameId, engine::HmacSha256Hex(call.settings.gameKey, call.request.body));
  if (!engine::SecretsMatch(call.request.Header("authorization"), authorization)) {
    return {.body = AccountError(kWrongSignatureError)};
  }

  std::string device = call.request.Parameter("android_id");
  // The guid counts only when android_id is empty. The chosen value identifies the account, so
  // swapping the two would move a device that sends both to a different account.
  if (device.empty()) device = call.request.Parameter("guid");
  if (device.empty()) return {.body = AccountError(kInvalidDeviceError)};

  const std::int64_t account = call.storage.accounts.SignIn(device);
  ObjectText session;
  session.String("lkid", std::to_string(account)).String("session_key", call.storage.accounts.IssueKey(account));
  session.Integer("session_expire_in", kKeyLifetimeSeconds);
  return {.body = AccountSuccess(session)};
}

// A bad key is still a successful call: that makes the game sign in again, where a refusal would only make it retry.
Reply CheckSession(const Call& call) {
  const std::optional<std::int64_t> account = call.storage.accounts.OfKey(call.request.Parameter("session_key"));
  if (!account) return Reply::Success(AccountError(kSessionExpiredError));
  return Reply::Success(
      AccountSuccess(ObjectText().Integer("lkid", *account).Integer("expire_in", kKeyLifetimeSeconds)));
}

Reply RecordPurchase(const Call& call) {
  const RawJson purchase = RawJson::Parse(call.request.body);
  const std::optional<std::int64_t> account = call.storage.accounts.OfKey(purchase["session_key"].AsString());
  if (!account) throw Refusal("invalid session key");

  // An entry without an order id is recorded every time it is written.
  std::string orderId;
  // Walking the members leaves orderId empty when the purchase has no such entry.
  for (const auto& [name, value] : purchase.Members()) {
    if (name == "order_id") orderId = value.AsString();
  }
  return Reply::Success(call.storage.ledger.Record(std::to_string(*account), orderId, purchase["product_id"].AsString(),
                                                   purchase["price_amount_micros"].AsInteger()));
}

// The game lowers the level by its own rating of the device.
Reply DeviceProfile(const Call&) {
  return {
      .body =
          ObjectText().Integer("level", kHighQualityLevel).Integer("adjustleft", 0).Integer("adjustright", 0).Finish()};
}

Reply PostFeedback(const Call& call) {
  const RawJson feedback = RawJson::Parse(call.request.body);
  // A null field is filed as empty text.
  const auto field = [&](std::string_view name) { return feedback[name].IsNull() ? "" : feedback[name].AsString(); };
  call.storage.reports.Add(ReportKind::Feedback, field("uid"), field("ti"), field("dec"));
  return Reply::Success();
}

// The kind is a template argument so that each instance fits into kRoutes like the other services;
// it comes from the route, not from the request.
template <ReportKind kKind>
Reply UploadReport(const Call& call) {
  call.storage.reports.Add(kKind, call.request.Parameter("uid"), call.request.Parameter("name"), call.request.body);
  return Reply::Success();
}

// An upload token is the time at which it expires, and its key follows from it, so neither needs storing.
std::string UploadKey(std::string_view token) {
  // Made once, at the first call, and held only in memory, so credentials issued before a restart
  // no longer match after it.
  static const std::string secret = engine::SecureRandomBytes(32);
  return engine::HmacSha256Hex(secret, token);
}

Reply IssueUploadCredentials(const Call& call) {
  const std::int64_t now = call.storage.clock.Now();
  // At time 1000 the token is "4600", and its key is the HMAC of that text. PutObject enforces
  // this lifetime.
  const std::string token = std::to_string(now + kKeyLifetimeSeconds);

  ObjectText credentials;
  credentials.String("sessionToken", token).String("tmpSecretId", "local").String("tmpSecretKey", UploadKey(token));
  ObjectText reply;
  reply.Integer("expiredTime", now + kKeyLifetimeSeconds).Integer("startTime", now).String("expiration", token);
  return {.body = reply.String("requestId", token).Raw("credentials", credentials.Finish()).Finish()};
}

Reply PutObject(const Call& call) {
  const Request& request = call.request;
  const std::string token = request.Header("x-session-token");
  const std::string expires = request.Header("x-expires");
  // The sender must build the same text byte for byte, line feeds included. The token is not part
  // of it but still counts, because it decides the key.
  const std::string signedText = fmt::format("{}\n{}\n{}", request.path, expires, engine::Sha256Hex(request.body));

  // The earlier time ends the upload, and that second still counts: token 4600 with expires 2000
  // works through 2000, with expires 9000 through 4600.
  const bool isCurrent = call.storage.clock.Now() <= std::min(engine::ParseInt64(token), engine::ParseInt64(expires));
  const bool isSigned =
      engine::SecretsMatch(request.Header("x-signature"), engine::HmacSha256Hex(UploadKey(token), signedText));
  if (!isCurrent || !isSigned) return {.body = "the signature is wrong or has expired", .status = kForbidden};

  call.storage.reports.Add(ReportKind::Object, "", request.path, request.body);
  return Reply::Success();
}

// FindRoute compares method and service exactly and searches GameRoutes first, so a pair listed
// there too would hide the one here. Access::Gateway has the gateway's signature checked when a
// gateway key is set; Access::Direct skips that check.
constexpr Route kRoutes[] = {
    {"POST", "guest", Access::Direct, GuestSignIn},
    {"GET", "CheckSession", Access::Gateway, CheckSession},
    {"POST", "purchase", Access::Direct, RecordPurchase},
    {"POST", "devices", Access::Direct, DeviceProfile},
    {"POST", "PostFeedBack", Access::Gateway, PostFeedback},
    {"POST", "ReportPic", Access::Gateway, UploadReport<ReportKind::Screenshot>},
    {"POST", "ReportLog", Access::Gateway, UploadReport<ReportKind::Log>},
    {"POST", "sts", Access::Direct, IssueUploadCredentials},
    {"PUT", "objects", Access::Direct, PutObject},
};

}  // namespace

std::span<const Route> SideRoutes() {
  return kRoutes;
}

}  // namespace backend
