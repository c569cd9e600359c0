#include <fmt/core.h>

#include "backend/RawJson.h"
#include "backend/Routes.h"
#include "engine/base/Digest.h"

namespace backend {
namespace {

// Told to the game, not enforced: a key works until its account signs in again.
constexpr int kKeyLifetimeSeconds = 3600;
constexpr int kSessionExpiredError = 1129;
constexpr int kWrongSignatureError = 1101;
constexpr int kInvalidDeviceError = 1106;
constexpr int kHighQualityLevel = 3;

std::string AccountSuccess(const ObjectText& data) {
  return ObjectText().Integer("status", 1).Raw("data", data.Finish()).Finish();
}

std::string AccountError(int error) {
  return ObjectText().Integer("status", 0).Integer("error", error).Finish();
}

Reply GuestSignIn(const Call& call) {
  const std::string authorization =
      fmt::format("LK {}:{}", call.settings.gameId, engine::HmacSha256Hex(call.settings.gameKey, call.request.body));
  if (!engine::SecretsMatch(call.request.Header("authorization"), authorization)) {
    return {.body = AccountError(kWrongSignatureError)};
  }

  std::string device = call.request.Parameter("android_id");
  if (device.empty()) device = call.request.Parameter("guid");
  if (device.empty()) return {.body = AccountError(kInvalidDeviceError)};

  const std::int64_t account = call.storage.accounts.OfDevice(device);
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

  call.storage.ledger.Record(std::to_string(*account), purchase["product_id"].AsString(),
                             purchase["price_amount_micros"].AsInteger());
  return Reply::Success();
}

// The game lowers the level by its own rating of the device.
Reply DeviceProfile(const Call&) {
  return {
      .body =
          ObjectText().Integer("level", kHighQualityLevel).Integer("adjustleft", 0).Integer("adjustright", 0).Finish()};
}

Reply PostFeedback(const Call& call) {
  const RawJson feedback = RawJson::Parse(call.request.body);
  const auto field = [&](std::string_view name) { return feedback[name].IsNull() ? "" : feedback[name].AsString(); };
  call.storage.reports.Add(ReportKind::Feedback, field("uid"), field("ti"), field("dec"));
  return Reply::Success();
}

template <ReportKind kKind>
Reply UploadReport(const Call& call) {
  call.storage.reports.Add(kKind, call.request.Parameter("uid"), call.request.Parameter("name"), call.request.body);
  return Reply::Success();
}

constexpr Route kRoutes[] = {
    {"POST", "guest", Access::Direct, GuestSignIn},
    {"GET", "CheckSession", Access::Gateway, CheckSession},
    {"POST", "purchase", Access::Direct, RecordPurchase},
    {"POST", "devices", Access::Direct, DeviceProfile},
    {"POST", "PostFeedBack", Access::Gateway, PostFeedback},
    {"POST", "ReportPic", Access::Gateway, UploadReport<ReportKind::Screenshot>},
    {"POST", "ReportLog", Access::Gateway, UploadReport<ReportKind::Log>},
};

}  // namespace

std::span<const Route> SideRoutes() {
  return kRoutes;
}

}  // namespace backend
