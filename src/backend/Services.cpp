#include "backend/Services.h"

#include <fmt/core.h>

#include "backend/Routes.h"
#include "engine/base/Digest.h"

namespace backend {
namespace {

// The game logs in again on exactly this text.
constexpr const char* kInvalidSession = "invalid sessionid";

const Route& FindRoute(const Request& request) {
  const std::string_view service = request.Service();
  for (const std::span<const Route> routes : {GameRoutes(), SideRoutes()}) {
    for (const Route& route : routes) {
      if (route.service == service && route.method == request.method) return route;
    }
  }
  throw Refusal("unknown service");
}

Player PlayerOfSession(Players& players, const Request& request) {
  const std::optional<Player> player = players.OfSession(request.SessionId());
  if (!player) throw Refusal(kInvalidSession);
  return *player;
}

}  // namespace

Services::Services(const Settings& settings) : _settings(settings), _storage(settings) {}

Reply Services::Serve(const Request& request) {
  Reply reply = Answer(request);
  if (reply.IsEnvelope()) reply.AddSaveNotice(_storage.save.TakeNotice());
  return reply;
}

Reply Services::Answer(const Request& request) {
  try {
    if (request.Service() == kDownloadService) return Download(request);

    const Route& route = FindRoute(request);
    if (route.access != Access::Direct) CheckGatewaySignature(request);

    return _storage.database.Atomically([&] {
      const Player player = route.access == Access::Session ? PlayerOfSession(_storage.players, request) : Player();
      return route.serve({request, _settings, _storage, player});
    });
  } catch (const Refusal& refusal) {
    return Reply::Refused(refusal.what());
  } catch (const SaveNotWritten& refused) {
    // Not a fault of the connection, nor of the request: the game keeps what it sent, tells the player and tries again
    // once the save's refusal tells that changes can be kept again, unless nothing more can be saved until the backend
    // starts again. A disk's refusal is watched from now on; the keeper's own ends when its words do.
    if (refused.IsUntilRestart()) return Reply::NotStored(refused.what(), /*untilRestart=*/true);
    if (refused.Error() != 0) _storage.save.NoteRefusedByDisk(refused.Error());
    const bool isToldWhenKept = refused.Error() != 0 || _storage.save.Refusal().words == refused.what();
    return Reply::NotStored(refused.what(), /*untilRestart=*/false, isToldWhenKept);
  } catch (const std::exception& failure) {
    // The game drops a refused transaction but sends an unanswered one again.
    Reply reply = Reply::Refused(failure.what());
    reply.status = Reply::kServerError;
    return reply;
  }
}

Reply Services::Download(const Request& request) const {
  const std::string_view pathInTree = std::string_view(request.path).substr(1 + kDownloadService.size());
  std::optional<std::string> bytes = _storage.content.Download(pathInTree);
  if (!bytes) return {.status = Reply::kNotFound};
  return {.body = std::move(*bytes), .contentType = "application/octet-stream"};
}

void Services::CheckGatewaySignature(const Request& request) const {
  if (_settings.gatewayKey.empty()) return;

  const std::string signedText =
      fmt::format("{}X-VT-AppId:{}X-VT-Nonce:{}X-VT-Timestamp:{}{}{}", request.method, request.Header("x-vt-appid"),
                  request.Header("x-vt-nonce"), request.Header("x-vt-timestamp"), request.url, _settings.gatewayKey);
  if (!engine::SecretsMatch(request.Header("x-vt-signature"), engine::Md5Hex(signedText))) {
    throw Refusal("invalid signature");
  }
}

}  // namespace backend
