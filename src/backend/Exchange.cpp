/*
 * Reads the service, session and fields out of a request, and builds the JSON envelopes that
 * answer it. Success and Refused write a whole envelope as text; NotStored and AddSaveNotice then
 * splice further members in just before its closing brace, so the envelope must end with that
 * brace. A parameter that is no whole number leaves as a thrown Refusal, not as a reply.
 */
#include "backend/Exchange.h"

#include <fmt/core.h>

#include "backend/RawJson.h"
#include "engine/base/Text.h"

namespace backend {
namespace {

std::string_view LastSegment(std::string_view path) {
  // Without a slash, rfind gives npos, and npos + 1 wraps round to 0, so the whole path is the
  // segment.
  return path.substr(path.rfind('/') + 1);
}

std::string ValueOrEmpty(const Request::Fields& fields, std::string_view name) {
  const auto found = fields.find(name);
  return found == fields.end() ? std::string() : found->second;
}

}  // namespace

std::string_view Request::Service() const {
  if (path.starts_with(fmt::format("/{}/", kDownloadService))) return kDownloadService;
  if (path.starts_with("/api/devices/")) return "devices";
  if (path.starts_with("/objects/")) return "objects";

  const std::string_view segment = LastSegment(path);
  return segment.substr(0, segment.find('_'));
}

std::string_view Request::SessionId() const {
  const std::string_view segment = LastSegment(path);
  const std::size_t separator = segment.find('_');
  // Splits at the first underscore, as Service does: "LoginGame_a_b" has the session "a_b".
  return separator == std::string_view::npos ? std::string_view() : segment.substr(separator + 1);
}

std::string Request::Parameter(std::string_view name) const {
  return ValueOrEmpty(parameters, name);
}

std::string Request::Header(std::string_view name) const {
  return ValueOrEmpty(headers, name);
}

std::int64_t Request::IntegerParameter(std::string_view name) const {
  const std::optional<std::int64_t> value = engine::TryParseInt64(Parameter(name));
  if (!value) throw Refusal(fmt::format("{} must be a whole number", name));
  return *value;
}

Reply Reply::Success(std::string_view data) {
  return {.body = fmt::format(R"({{"success":true,"code":0,"message":"","data":{}}})", data)};
}

Reply Reply::Refused(std::string_view reason, int code) {
  return {.body = fmt::format(R"({{"success":false,"code":{},"message":{},"data":null}})", code, Quote(reason))};
}

Reply Reply::NotStored(std::string_view reason, bool untilRestart, bool toldWhenKept) {
  Reply reply = Refused(reason, kNotStoredCode);
  // With the flag set, `"data":null}` becomes `"data":null,"untilRestart":true}`.
  if (untilRestart) reply.body.insert(reply.body.size() - 1, R"(,"untilRestart":true)");
  if (toldWhenKept) reply.body.insert(reply.body.size() - 1, R"(,"toldWhenKept":true)");
  return reply;
}

void Reply::AddSaveNotice(std::string_view words) {
  // A body that is no envelope stays as it is, since an insertion before its last byte would
  // corrupt it.
  if (words.empty() || !IsEnvelope()) return;
  body.insert(body.size() - 1, R"(,"saveNotice":)" + Quote(words));
}

}  // namespace backend
