/*
 * Sends survey requests over the bridge and turns named callbacks into calls on the registered
 * delegate. Without a delegate a callback is dropped before its message is read, and a name that
 * matches nothing is ignored.
 */
#include "game/sdk/wrapper/QLServices.h"

#include <nlohmann/json.hpp>

#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {

void QLSurvey::showSurvey(const std::string& collectorHash, const std::string& paramsJson) {
  kBridge.Call("showSurvey", collectorHash, paramsJson);
}

void QLSurvey::Receive(const std::string& callback, const std::string& message) {
  if (!_delegate) return;

  if (callback == "OnQLSurveySubmitSuccess") _delegate->OnSurveySubmitSuccess(message);
  if (callback == "OnQLSurveySubmitError") _delegate->OnSurveySubmitFail(QLError::Parse(message));
}

void QLAppRate::Receive(const std::string& callback, const std::string& message) {
  if (!_delegate) return;

  if (callback == "OnQLAppRateClickFeedback") _delegate->OnAppRateClickFeedback(message);
  if (callback == "OnQLAppRateClickRate") _delegate->OnAppRateClickRate(message);
  if (callback == "OnQLAppRateClose") _delegate->OnAppRateClickClose(message);
}

void QLHelpshift::Receive(const std::string& callback, const std::string& message) {
  // The name is tested before parsing, so other callbacks cost nothing here. The count must be a
  // whole number: a missing member or 2.5 throws before the delegate is called.
  if (!_delegate || callback != "DidReceiveUnreadMessagesCount") return;
  _delegate->lkDidReceiveUnreadMessagesCount(static_cast<int>(IntegerOf(ParseMessage(message), "hsMessagesCount")));
}

}  // namespace Tessel
