/*
 * Sends analytics events to the bridge classes of three channels. A method first checks its
 * required texts with `IsGiven`, which logs a complaint for an empty one; the event is then
 * dropped and the caller is not told. Otherwise one bridge call carries it off, and no state is
 * kept here.
 */
#include "game/sdk/wrapper/QLChannels.h"

namespace Tessel {
namespace {

// The && stops at the first empty field, so a call that lacks both texts logs just the complaint
// about the name.
bool IsComplete(const QLServiceCall& call) {
  return IsGiven(call.serviceName, "[larksdk] `serviceName` must not be empty.") &&
         IsGiven(call.url, "[larksdk] `url` must not be empty.");
}

}  // namespace

void QLAdjust::trackEvent(const std::string& eventToken) {
  if (!IsGiven(eventToken, "trackEvent `eventToken` must not be empty.")) return;

  Debug::Log(eventToken);
  kBridge.Call("adjustTrackEvent", eventToken);
}

void QLBi::TraceEvent(const std::string& eventName, const std::string& properties) {
  if (!IsGiven(eventName, "[larksdk] `eventName` should not be empty.")) return;
  if (!IsGiven(properties, "[larksdk] `properties` should not be empty.")) return;
  kBridge.Call("traceEvent", eventName, properties);
}

void QLRum::TraceData(const std::string& eventName, const std::string& paramJson) {
  if (!IsGiven(eventName, "TraceData eventName is null")) return;
  // Without parameters the bridge method gets the name alone, not an empty second argument.
  if (paramJson.empty()) return kBridge.Call("trackEvent", eventName);
  kBridge.Call("trackEvent", eventName, paramJson);
}

void QLRum::TraceServiceMonitoring(const QLServiceCall& call) {
  if (!IsComplete(call)) return;
  kBridge.Call("traceServiceMonitoring", call.serviceName, call.url, call.status, call.latency, call.requestSize,
               call.responseSize);
}

// Both overloads call the same bridge method and differ in argument count: six values there,
// eleven here, matched by position.
void QLRum::TraceServiceMonitoring(const QLServiceCall& call, const RequestDetail& detail) {
  if (!IsComplete(call)) return;
  kBridge.Call("traceServiceMonitoring", call.serviceName, call.url, call.status, call.latency, call.requestSize,
               call.responseSize, detail.targetUserId, detail.requestId, detail.gameServerId, detail.requestTime,
               detail.receiveTime);
}

}  // namespace Tessel
