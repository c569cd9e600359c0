/*
 * Wraps three social services in calls to the bridge and hands the callbacks that come back to a
 * delegate. Several outgoing calls test their texts with IsGiven and send nothing when the test
 * fails. Incoming messages go through Receive, which picks the delegate method by the callback's
 * name and parses JSON just where the delegate wants separate fields. The JSON helpers throw on a
 * malformed message, and they do so before the delegate is called.
 */
#include "game/sdk/wrapper/QLSocial.h"

#include <nlohmann/json.hpp>

#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

// The uid alone is required. The other five members come back empty when missing or null, but
// still throw when they hold another type, such as a number. The values are positional, so their
// order must follow QLSocialUser.
QLSocialUser ReadUser(const std::string& message) {
  const SdkJson json = ParseMessage(message);
  return {TextOf(json, "uid"),           OptionalTextOf(json, "pic"),
          OptionalTextOf(json, "name"),  OptionalTextOf(json, "gender"),
          OptionalTextOf(json, "email"), OptionalTextOf(json, "access_token")};
}

// One bad entry costs the whole list: if one of ten friends has no id, TextOf throws and the nine
// others are not delivered. An empty array gives an empty list.
std::vector<QLFBFriend> ReadFriends(const std::string& message) {
  std::vector<QLFBFriend> friends;
  // The loop keeps the parsed temporary alive until it ends, so the references into it stay valid.
  for (const SdkJson& json : ParseMessage(message)) {
    friends.push_back({TextOf(json, "id"), OptionalTextOf(json, "name"), OptionalTextOf(json, "pic"),
                       OptionalTextOf(json, "gender")});
  }
  return friends;
}

}  // namespace

void QLFacebook::SendGameRequest(const std::string& message) {
  if (IsGiven(message, "SendGameRequest `message` must not be empty.")) kBridge.Call("sendGameRequest", message);
}

void QLFacebook::SendGameRequestWithPlatformId(const std::string& platformId, const std::string& message) {
  // With both texts empty the first test ends the call, so the complaint about `message` is not
  // reached.
  if (!IsGiven(platformId, "SendGameRequestWithPlatformId `platformId` must not be empty.")) return;
  if (!IsGiven(message, "SendGameRequestWithPlatformId `message` must not be empty.")) return;
  kBridge.Call("sendGameRequestWithPlatformId", platformId, message);
}

void QLFacebook::ShareLink(const std::string& url) {
  if (IsGiven(url, "ShareLink `url` must not be empty.")) kBridge.Call("shareLink", url);
}

void QLFacebook::ShareImage(const std::string& imagePath) {
  if (IsGiven(imagePath, "ShareImage `imagePath` must not be empty.")) kBridge.Call("shareImage", imagePath);
}

void QLFacebook::LogEvent(const std::string& eventName, const std::string& parameters) {
  kBridge.Call("logEvent", eventName, parameters);
}

void QLFacebook::logPurchase(const std::string& amount, const std::string& currency) {
  kBridge.Call("logPurchase", amount, currency);
}

void QLFacebook::logPurchaseParameters(const std::string& amount, const std::string& currency,
                                       const std::string& parameters) {
  // Shares the bridge method "logPurchase" with the shorter call; the third argument tells them
  // apart.
  kBridge.Call("logPurchase", amount, currency, parameters);
}

void QLFacebook::Receive(const std::string& callback, const std::string& message) {
  // The prefix is tested before the suffix, so another service's callback that ends in "Error" is
  // not parsed as an error here.
  if (!_delegate || !callback.starts_with("OnFacebook")) return;
  // Takes just the names that end in "Error". "OnFacebookAskPermissionFail" does not, and is
  // handled below because its message has a different shape.
  if (callback.ends_with("Error")) return ReceiveError(callback, QLError::Parse(message));

  if (callback == "OnFacebookGetUserDataSuccess") return _delegate->OnGetUserDataSuccess(ReadUser(message));
  if (callback == "OnFacebookGetGameFriendsSuccess") return _delegate->OnGetGameFriendsSuccess(ReadFriends(message));
  // This name has no "Success" in it, and its message goes on as raw text, unlike the friend list
  // above.
  if (callback == "OnFacebookGetGameFriendsLkid") return _delegate->OnGetFacebookGetGameFriendsLkid(message);
  if (callback == "OnFacebookSendGameRequestSuccess") return _delegate->OnSendGameRequestSuccess(message);
  if (callback == "OnFacebookShareSuccess") return _delegate->OnShareSuccess(message);
  if (callback == "OnFacebookOpenGraphStoryShareSuccess") return _delegate->OnOpenGraphStoryShareSuccess(message);

  if (callback == "OnFacebookGetGameInvitableFriendsSuccess") {
    // Uses the same reader as the game friends, so an id is required here too.
    _delegate->OnGetGameInvitableFriendsSuccess(ReadFriends(message));
  } else if (callback == "OnFacebookAskPermissionSuccess") {
    _delegate->OnFacebookAskPermissionSuccess(TextOf(ParseMessage(message), "permission"));
  } else if (callback == "OnFacebookAskPermissionFail") {
    // Parsed once for two members, both of them required: without "errMsg" this throws and the
    // delegate is not called.
    const SdkJson json = ParseMessage(message);
    _delegate->OnFacebookAskPermissionFail(TextOf(json, "permission"), TextOf(json, "errMsg"));
  }
}

// Relies on Receive to have checked _delegate. The names are compared in full, so at most one line
// fires and an unknown error does nothing.
void QLFacebook::ReceiveError(const std::string& callback, const QLError& error) {
  if (callback == "OnFacebookGetUserDataError") _delegate->OnGetUserDataError(error);
  if (callback == "OnFacebookGetGameFriendsError") _delegate->OnGetGameFriendsError(error);
  if (callback == "OnFacebookGetGameFriendsLkidError") _delegate->OnGetFacebookGetGameFriendsLkidError(error);
  if (callback == "OnFacebookGetGameInvitableFriendsError") _delegate->OnGetGameInvitableFriendsError(error);
  if (callback == "OnFacebookSendGameRequestError") _delegate->OnSendGameRequestError(error);
  if (callback == "OnFacebookShareError") _delegate->OnShareError(error);
  if (callback == "OnFacebookOpenGraphStoryShareError") _delegate->OnOpenGraphStoryShareError(error);
}

void QLNaver::publishForumWithImage(const std::string& imageUri) {
  if (!IsGiven(imageUri, "publishForumWithImage `imageUri` must not be empty.")) return;
  kBridge.Call("publishForumWithImage", imageUri);
}

void QLNaver::publishForumWithVideo(const std::string& videoUri) {
  if (!IsGiven(videoUri, "publishForumWithVideo `videoUri` must not be empty.")) return;
  kBridge.Call("publishForumWithVideo", videoUri);
}

void QLNaver::Receive(const std::string& callback, const std::string& message) {
  // Four of the nine events drop their message: show, dismiss, joined and screenshot. The others
  // pass it on as raw text, so malformed JSON cannot fail here.
  if (!_delegate) return;

  if (callback == "OnNaverForumShow") _delegate->OnNaverForumShow();
  if (callback == "OnNaverForumDismiss") _delegate->OnNaverForumDismiss();
  if (callback == "OnNaverForumAppSchemeBanner") _delegate->OnNaverForumAppSchemeBanner(message);
  if (callback == "OnNaverForumJoined") _delegate->OnNaverForumJoined();
  if (callback == "OnNaverForumPostedArticle") _delegate->OnNaverForumPostedArticle(message);
  if (callback == "OnNaverForumPostedComment") _delegate->OnNaverForumPostedComment(message);
  if (callback == "OnNaverForumVoted") _delegate->OnNaverForumVoted(message);
  if (callback == "OnNaverForumScreenShot") _delegate->OnNaverForumScreenShot();
  if (callback == "OnNaverForumVideo") _delegate->OnNaverForumVideo(message);
}

void QLTwitter::ShareToTwitter(const std::string& url, const std::string& imagePath, const std::string& text) {
  // The bridge tells the three texts apart by position alone, so their order matters; empty ones
  // are passed on as they are.
  kBridge.Call("shareTwitterKit", url, imagePath, text);
}

void QLTwitter::Receive(const std::string& callback, const std::string& message) {
  if (!_delegate) return;

  // The two names exclude each other, so one callback makes at most one call.
  if (callback == "OnTwitterShareSuccess") _delegate->OnTwitterShareSuccess(message);
  if (callback == "OnTwitterShareError") _delegate->OnTwitterShareError(QLError::Parse(message));
}

}  // namespace Tessel
