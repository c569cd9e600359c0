/*
 * Implements the manager's analytics, survey, support and social calls as thin forwards to the SDK
 * wrapper. Most general events meet in TraceData, where a channel argument chooses the receivers,
 * while the Care, Rum and monitoring calls go directly to their own service objects. Surveys are
 * the one case here that stores callbacks in the manager. Sharing also opens a record with
 * BI_AdjustManager.
 */
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI_AdjustManager.h"
#include "game/sdk/wrapper/QLChannels.h"
#include "game/sdk/wrapper/QLSdk.h"
#include "game/sdk/wrapper/QLServices.h"
#include "game/sdk/wrapper/QLSocial.h"

namespace Tessel {

void LarkSdkManager::TraceAll(const std::string& eventName, const std::string& paramJson) {
  // Sent as two calls, one for each channel, with the same name and parameters.
  TraceData(eventName, paramJson, QLDataChannelType::BI);
  TraceData(eventName, paramJson, QLDataChannelType::THINKINGGAME);
}

void LarkSdkManager::TraceData(const std::string& eventName, const std::string& paramJson, int switchDataChannel) {
  QLSdk::TraceData(eventName, paramJson, switchDataChannel);
}

void LarkSdkManager::TraceAdjust(const std::string& eventToken, const std::string& paramJson) {
  TraceData(eventToken, paramJson, QLDataChannelType::ADJUST);
  // Channels are bit flags that can be joined, so this one call addresses both Facebook and Google
  // Analytics. Adjust gets its own call above, and the token serves as the event name in both.
  TraceData(eventToken, paramJson, QLDataChannelType::FACEBOOK | QLDataChannelType::GOOGLE_ANALYTICS);
}

void LarkSdkManager::TraceFaceBook(const std::string& eventName, const std::string& paramJson) {
  TraceData(eventName, paramJson, QLDataChannelType::FACEBOOK);
}

void LarkSdkManager::TraceEventCare_BI(const std::string& eventName, const std::string& properties) {
  // Goes past TraceData, so no channel is chosen and only this service is called.
  QLBi::Instance().TraceEvent(eventName, properties);
}

void LarkSdkManager::TraceEventCare_Adjust(const std::string& eventStr) {
  QLAdjust::Instance().trackEvent(eventStr);
}

void LarkSdkManager::TraceData_Rum(const std::string& eventName, const std::string& paramJson) {
  QLRum::Instance().TraceData(eventName, paramJson);
}

void LarkSdkManager::TraceServiceMonitoring(const QLServiceCall& call) {
  QLRum::Instance().TraceServiceMonitoring(call);
}
std::string LarkSdkManager::GetCampaign() const {
  return QLAdjust::Instance().getCampaign();
}
void LarkSdkManager::GotoAppStore() {
  QLAppRate::gotoAppStore();
}

void LarkSdkManager::ShowSurvey(const std::string& hashKey, SurveyCallback onSuccess, SurveyCallback onFail,
                                const std::string& paramJson) {
  // Both callbacks are stored before the survey opens, so that an early answer finds them. They
  // are single slots: a second survey replaces the pair of the first, even if that one is still
  // open.
  surveySuccessCallback = std::move(onSuccess);
  surveyFailCallback = std::move(onFail);
  QLSurvey::showSurvey(hashKey, paramJson);
}

void LarkSdkManager::showConversation(const QLUserInfo& user) {
  // The user's details are sent first, so they are on their way before the conversation opens. The
  // FAQ page needs no such step.
  QLSdk::LogUserInfoUpdate(user);
  QLHelpshift::ShowConversation();
}

void LarkSdkManager::showFAQs() {
  QLHelpshift::ShowFAQs();
}

void LarkSdkManager::FB_GetUserData() {
  // Returns nothing here, like the other Facebook queries below.
  QLFacebook::GetUserData();
}
void LarkSdkManager::FB_GetGameFriends() {
  QLFacebook::GetGameFriends();
}
void LarkSdkManager::FB_GetLkUsersByFBFriends() {
  QLFacebook::GetLkUsersByFBFriends();
}
void LarkSdkManager::FB_GetGameInvitableFriends() {
  QLFacebook::GetGameInvitableFriends();
}
void LarkSdkManager::FB_SendGameRequest(const std::string& say) {
  QLFacebook::SendGameRequest(say);
}

void LarkSdkManager::FB_SendGameRequestWithPlatformId(const std::string& platformId, const std::string& message) {
  QLFacebook::SendGameRequestWithPlatformId(platformId, message);
}

void LarkSdkManager::FB_ShareLink(const std::string& linkURL, const std::string& shareID) {
  QLFacebook::ShareLink(linkURL);
  // The share id is not part of the Facebook call; it goes only to this record, with the kind of
  // share as a fixed text. Link and image shares differ in that text and in the wrapper call.
  BI_AdjustManager::SharePoint_Begin("Link", shareID);
}

void LarkSdkManager::FB_ShareImage(const std::string& imagePath, const std::string& shareID) {
  QLFacebook::ShareImage(imagePath);
  BI_AdjustManager::SharePoint_Begin("Image", shareID);
}

void LarkSdkManager::Naver_StartNaverForumHome() {
  // The forum calls keep no state in the manager and take no callback.
  QLNaver::startNaverForumHome();
}
void LarkSdkManager::Naver_PublishForum() {
  QLNaver::publishForum();
}
void LarkSdkManager::Naver_PublishForumWithImage(const std::string& imageUri) {
  QLNaver::publishForumWithImage(imageUri);
}
void LarkSdkManager::Naver_PublishForumWithVideo(const std::string& videoUri) {
  QLNaver::publishForumWithVideo(videoUri);
}

}  // namespace Tessel
