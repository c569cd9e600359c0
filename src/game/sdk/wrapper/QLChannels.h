// The SDK's analytics channels, each reached by itself. None of them answers.
#pragma once

#include "game/framework/containers/XSingleton.h"
#include "game/sdk/wrapper/QLFacade.h"

namespace Tessel {

class QLAdjust : public XSingleton<QLAdjust> {
 public:
  void trackEvent(const std::string& eventToken);
  // The text is the return value of the bridge call itself, so there is no callback to wait for.
  std::string getADID() { return kBridge.Call<std::string>("getAdjustId"); }
  std::string getCampaign() { return kBridge.Call<std::string>("getCampaign"); }

 private:
  // The class name is plain text, so a misspelling shows at run time and not when compiling.
  static constexpr BridgeClass kBridge{"QLAdjustWrapper"};
};

class QLBi : public XSingleton<QLBi> {
 public:
  // Both texts are required: if either is empty, an error is logged and the event is dropped.
  void TraceEvent(const std::string& eventName, const std::string& properties);

 private:
  static constexpr BridgeClass kBridge{"QLBiWrapper"};
};

class QLRum : public XSingleton<QLRum> {
 public:
  // What the long form of a monitoring record adds.
  struct RequestDetail {
    std::string targetUserId;
    std::string requestId;
    std::string gameServerId;
    // Times left unset are sent as 0; the long overload checks the call's name and URL but nothing
    // in this record.
    int64_t requestTime = 0;
    int64_t receiveTime = 0;
  };

  void TraceData(const std::string& eventName, const std::string& paramJson);
  void TraceServiceMonitoring(const QLServiceCall& call);
  void TraceServiceMonitoring(const QLServiceCall& call, const RequestDetail& detail);

 private:
  static constexpr BridgeClass kBridge{"QLRumWrapper"};
};

// Unlike `QLBi`, this channel checks nothing before the call: an empty name or empty properties
// still go to the bridge.
class QLThinkingGame : public XSingleton<QLThinkingGame> {
 public:
  void TraceEvent(const std::string& name, const std::string& properties) {
    kBridge.Call("traceEvent", name, properties);
  }
  // The kinds of user update share one bridge method, and `type` alone tells them apart.
  void UserSet(const std::string& properties, QLUserTraceType type) { kBridge.Call("userSet", properties, type); }
  std::string GetDistinctId() { return kBridge.Call<std::string>("getDistinctId"); }

 private:
  static constexpr BridgeClass kBridge{"QLThinkinggameWrapper"};
};

class QLGoogleAnalytics : public XSingleton<QLGoogleAnalytics> {
 public:
  // Unchecked like `QLThinkingGame`, and it too calls `traceEvent` on the bridge, whatever the
  // method is called here.
  void trackEvent(const std::string& name, const std::string& properties) {
    kBridge.Call("traceEvent", name, properties);
  }
  void setUserProperties(const std::string& properties) { kBridge.Call("setUserProperties", properties); }

 private:
  static constexpr BridgeClass kBridge{"QLGoogleAnalyticsWrapper"};
};

}  // namespace Tessel
