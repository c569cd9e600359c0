// The SDK's social modules: friends and sharing, and the community forum.
#pragma once

#include "game/sdk/wrapper/QLFacade.h"

namespace Tessel {

// Hears how the requests of QLFacebook ended. All methods but OnGetFacebookGetGameFriendsLkid are
// pure virtual, so another pure one added here breaks each implementer until it is written there
// as well.
class QLFacebookDelegate {
 public:
  virtual void OnFacebookAskPermissionSuccess(const std::string& permission) = 0;
  // The refusal arrives as two texts read from the message, not as a QLError like the other
  // failures.
  virtual void OnFacebookAskPermissionFail(const std::string& permission, const std::string& error) = 0;
  // The user is a temporary made for this call, so an implementer that needs it later must copy
  // it.
  virtual void OnGetUserDataSuccess(const QLSocialUser& user) = 0;
  virtual void OnGetUserDataError(const QLError& error) = 0;
  // As with the user, the list ends with the call; keep a copy, not the reference.
  virtual void OnGetGameFriendsSuccess(const std::vector<QLFBFriend>& friends) = 0;
  virtual void OnGetGameFriendsError(const QLError& error) = 0;
  // May be left out by an implementer, while its error counterpart may not.
  virtual void OnGetFacebookGetGameFriendsLkid(const std::string& message) {}
  virtual void OnGetFacebookGetGameFriendsLkidError(const QLError& error) = 0;
  virtual void OnGetGameInvitableFriendsSuccess(const std::vector<QLFBFriend>& friends) = 0;
  virtual void OnGetGameInvitableFriendsError(const QLError& error) = 0;
  virtual void OnSendGameRequestSuccess(const std::string& result) = 0;
  virtual void OnSendGameRequestError(const QLError& error) = 0;
  virtual void OnShareSuccess(const std::string& result) = 0;
  virtual void OnShareError(const QLError& error) = 0;
  virtual void OnOpenGraphStoryShareSuccess(const std::string& result) = 0;
  virtual void OnOpenGraphStoryShareError(const QLError& error) = 0;

 protected:
  // Not virtual and out of reach from outside, so deleting a delegate through this type does not
  // compile.
  ~QLFacebookDelegate() = default;
};

// Requests are static and need no object. Receive is the instance method through which the
// facade's callbacks come in.
class QLFacebook final : public QLFacade<QLFacebook, QLFacebookDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLFacebookWrapper"};
  static constexpr DelegateRefusals kRefusals = kServiceRefusals;

  // The one request here that answers on the spot. The others return nothing, and an outcome,
  // where there is one, comes through Receive.
  static bool HasPermission(const std::string& permission) { return kBridge.Call<bool>("hasPermission", permission); }
  // Both permission callbacks carry the permission's name, which lets a delegate tell several
  // requests apart.
  static void AskPermission(const std::string& permission) { kBridge.Call("askPermission", permission); }
  static void GetUserData() { kBridge.Call("getUserData"); }
  static void GetGameFriends() { kBridge.Call("getGameFriends"); }
  static void GetLkUsersByFBFriends() { kBridge.Call("getLkUsersByFBFriends"); }
  static void GetGameInvitableFriends() { kBridge.Call("getGameInvitableFriends"); }

  static void SendGameRequest(const std::string& message);
  static void SendGameRequestWithPlatformId(const std::string& platformId, const std::string& message);
  static void ShareLink(const std::string& url);
  static void ShareImage(const std::string& imagePath);

  // Sends one argument where the overload sends two under the same bridge name, so merging them
  // with an empty default would change the call that is made.
  static void LogEvent(const std::string& eventName) { kBridge.Call("logEvent", eventName); }
  static void LogEvent(const std::string& eventName, const std::string& parameters);
  static void logPurchase(const std::string& amount, const std::string& currency);
  static void logPurchaseParameters(const std::string& amount, const std::string& currency,
                                    const std::string& parameters);

  void Receive(const std::string& callback, const std::string& message) override;

 private:
  // Static, so it uses the shared _delegate without an object. Call it only after testing that
  // pointer, as Receive does.
  static void ReceiveError(const std::string& callback, const QLError& error);
};

// Every method is pure virtual, so an implementer must write a body even for the events it
// ignores.
class QLNaverDelegate {
 public:
  virtual void OnNaverForumShow() = 0;
  virtual void OnNaverForumDismiss() = 0;
  virtual void OnNaverForumAppSchemeBanner(const std::string& appScheme) = 0;
  virtual void OnNaverForumJoined() = 0;
  virtual void OnNaverForumPostedArticle(const std::string& message) = 0;
  virtual void OnNaverForumPostedComment(const std::string& message) = 0;
  virtual void OnNaverForumVoted(const std::string& message) = 0;
  virtual void OnNaverForumScreenShot() = 0;
  virtual void OnNaverForumVideo(const std::string& videoUri) = 0;

 protected:
  ~QLNaverDelegate() = default;
};

class QLNaver final : public QLFacade<QLNaver, QLNaverDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLNaverWrapper"};

  static void startNaverForumHome() { kBridge.Call("startNaverForumHome"); }
  static void publishForum() { kBridge.Call("publishForum"); }
  // Needs a uri that is not empty, otherwise nothing is sent; publishForum is the call without
  // media.
  static void publishForumWithImage(const std::string& imageUri);
  static void publishForumWithVideo(const std::string& videoUri);

  void Receive(const std::string& callback, const std::string& message) override;
};

class QLTwitterDelegate {
 public:
  virtual void OnTwitterShareSuccess(const std::string& result) = 0;
  // Gets a parsed error, whereas the success above keeps the raw text.
  virtual void OnTwitterShareError(const QLError& error) = 0;

 protected:
  ~QLTwitterDelegate() = default;
};

class QLTwitter final : public QLFacade<QLTwitter, QLTwitterDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLTwitterWrapper"};
  static constexpr DelegateRefusals kRefusals = kServiceRefusals;

  static void ShareToTwitter(const std::string& url, const std::string& imagePath, const std::string& text);

  void Receive(const std::string& callback, const std::string& message) override;
};

}  // namespace Tessel
