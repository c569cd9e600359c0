/*
 * Writes the social answers to the debug log and passes errors on to LarkSdkManager. Share results
 * do more: success and failure alike are reported to BI_AdjustManager, so a share that was begun
 * also gets its end recorded. The two kinds of share error come together in
 * OnOpenGraphStoryShareError, which makes that report.
 */
#include "game/sdk/SocialListener.h"

#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI_AdjustManager.h"

namespace Tessel {
namespace {

// The share error code for which OnShareError adds the hint to install Facebook.
constexpr int kSocialAppMissing = 2109;

}  // namespace

void SocialListener::OnFacebookAskPermissionSuccess(const std::string& permission) {
  Debug::Log("OnFacebookAskPermissionSuccess :::" + permission);
}

void SocialListener::OnFacebookAskPermissionFail(const std::string& permission, const std::string& error) {
  Debug::Log("OnFacebookAskPermissionFail :::" + permission + ":::" + error);
}

void SocialListener::OnGetUserDataSuccess(const QLSocialUser& user) {
  Debug::Log("OnGetUserDataSuccess :::" + user.Uid, user.Pic, user.Name, user.Gender, user.Email);
}

void SocialListener::OnGetGameFriendsSuccess(const std::vector<QLFBFriend>& friends) {
  Debug::Log("OnGetGameFriendsSuccess :::" + ToText(friends.size()));
}

void SocialListener::OnGetGameInvitableFriendsSuccess(const std::vector<QLFBFriend>& friends) {
  Debug::Log("OnGetGameInvitableFriendsSuccess :::" + ToText(friends.size()));
}

void SocialListener::OnSendGameRequestSuccess(const std::string& result) {
  Debug::Log("OnSendGameRequestSuccess :::" + result);
}

void SocialListener::OnShareSuccess(const std::string& result) {
  Debug::Log("Share success :::" + result);
  BI_AdjustManager::SharePoint_Finished("Share success :::" + result);
}

void SocialListener::OnOpenGraphStoryShareSuccess(const std::string& result) {
  Debug::Log("OnOpenGraphStoryShareSuccess success...." + result);
  BI_AdjustManager::SharePoint_Finished("Share success...." + result);
}

void SocialListener::OnGetFacebookGetGameFriendsLkidError(const QLError& error) {
  LarkSdkManager::GetIns().LogLarkError(error);
}

void SocialListener::OnShareError(const QLError& error) {
  if (error.ErrorCode == kSocialAppMissing) Debug::LogError("Tips user install FaceBook");
  // The hint comes on top of the normal handling and doesn't replace it: a 2109 is reported and
  // logged like other share errors.
  OnOpenGraphStoryShareError(error);
}

void SocialListener::OnOpenGraphStoryShareError(const QLError& error) {
  // Code and JSON are joined by a bar, so error 2109 gives "Share Fail[2109|...]" with the JSON in
  // place of the dots.
  BI_AdjustManager::SharePoint_Finished(Format("Share Fail[{0}|{1}]", error.ErrorCode, error.ToJsonString()));
  LarkSdkManager::GetIns().LogLarkError(error);
}

// The handler's name is put before the JSON because the shared log line couldn't otherwise tell
// which request failed.
void SocialListener::Fail(const std::string& handler, const QLError& error) {
  Debug::Log(handler + " :::" + error.ToJsonString());
  LarkSdkManager::GetIns().LogLarkError(error);
}

void SocialListener::LogForum(std::string_view what, const std::string& text) {
  Debug::LogFormat("[larksdk] OnNaverForum{0}: {1}.", what, text);
}

}  // namespace Tessel
