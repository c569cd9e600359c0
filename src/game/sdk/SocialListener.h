/*
 * Lets one stateless object answer for three SDK modules. Handlers that merely log are written
 * inline and lean on two helpers: Fail for request errors and LogForum for forum events that carry
 * a text. Sharing is handled in the source file because its results also go to analytics.
 */
#pragma once

#include "game/sdk/wrapper/QLServices.h"
#include "game/sdk/wrapper/QLSocial.h"

namespace Tessel {

// Logs the answers of the SDK's social, support and forum modules, for a build that registers it as their delegate.
class SocialListener final : public QLFacebook::IDelegate, public QLHelpshift::IDelegate, public QLNaver::IDelegate {
 public:
  void OnFacebookAskPermissionSuccess(const std::string& permission) override;
  void OnFacebookAskPermissionFail(const std::string& permission, const std::string& error) override;
  void OnGetUserDataSuccess(const QLSocialUser& user) override;
  void OnGetGameFriendsSuccess(const std::vector<QLFBFriend>& friends) override;
  void OnGetGameInvitableFriendsSuccess(const std::vector<QLFBFriend>& friends) override;
  void OnSendGameRequestSuccess(const std::string& result) override;
  void OnShareSuccess(const std::string& result) override;
  void OnOpenGraphStoryShareSuccess(const std::string& result) override;

  // Each of these four passes its own name as a literal, which has to be changed along with the
  // method if that is renamed.
  void OnGetUserDataError(const QLError& error) override { Fail("OnGetUserDataError", error); }
  void OnGetGameFriendsError(const QLError& error) override { Fail("OnGetGameFriendsError", error); }
  void OnGetGameInvitableFriendsError(const QLError& error) override { Fail("OnGetGameInvitableFriendsError", error); }
  void OnSendGameRequestError(const QLError& error) override { Fail("OnSendGameRequestError", error); }
  // Goes to LarkSdkManager directly and not through Fail, so it writes no line with the handler's
  // name.
  void OnGetFacebookGetGameFriendsLkidError(const QLError& error) override;
  void OnShareError(const QLError& error) override;
  void OnOpenGraphStoryShareError(const QLError& error) override;

  // These four events bring no text, so they log a fixed line without LogForum.
  void OnNaverForumShow() override { Debug::Log("[larksdk] OnNaverForumShow"); }
  void OnNaverForumDismiss() override { Debug::Log("[larksdk] OnNaverForumDismiss"); }
  void OnNaverForumJoined() override { Debug::Log("[larksdk] OnNaverForumJoined"); }
  void OnNaverForumScreenShot() override { Debug::Log("[larksdk] OnNaverForumScreenShot"); }
  // The first argument completes the event's name and labels the text: "Voted message" with the
  // text "x" is logged as "[larksdk] OnNaverForumVoted message: x."
  void OnNaverForumAppSchemeBanner(const std::string& text) override { LogForum("AppSchemeBanner appScheme", text); }
  void OnNaverForumPostedArticle(const std::string& text) override { LogForum("PostedArticle message", text); }
  void OnNaverForumPostedComment(const std::string& text) override { LogForum("PostedComment message", text); }
  void OnNaverForumVoted(const std::string& text) override { LogForum("Voted message", text); }
  void OnNaverForumVideo(const std::string& text) override { LogForum("Video videoUri", text); }

 private:
  static void Fail(const std::string& handler, const QLError& error);
  static void LogForum(std::string_view what, const std::string& text);
};

}  // namespace Tessel
