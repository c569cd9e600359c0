#pragma once

#include <array>

#include "game/sdk/wrapper/QLRecords.h"

namespace Tessel {

class SdkListener;
struct PayReqVO;
struct PayRespVO;

// The game's one point of contact with the publisher's SDK. It installs the SDK and logs the account in, which it
// announces by EVENT_USER_LOGIN_State; the store, surveys, analytics and the smaller services are reached through it
// too.
class LarkSdkManager {
 public:
  using PayCallback = Callback<void(const PayRespVO&)>;
  using SurveyCallback = Callback<void(const std::string&)>;

  // The first call makes the host object and starts the installation.
  static LarkSdkManager& GetIns();

  void StartUp();
  // True for production, false for the sandbox.
  bool GetSDKEnv() const;
  bool GetUseSDKState() const { return true; }
  void SetGameLanguage(QLLanguage language);
  std::string GetCountry() const;
  void LogLarkError(const QLError& error) const;
  void ShowMobileHint() const;

  // Account.

  // Logs in the account that the SDK remembers, or else a guest.
  void OpenSession();
  void ForceLoginWithExpress() { OnLogin(QLAccountType::LKAccountTypeExpress); }
  void OnLogin(QLAccountType type);
  void Logout(Action callback);
  void BindAccount(QLAccountType type);
  void BindOrLogin(QLAccountType type);
  // The callback learns whether the account was bound, as against another one being logged in.
  void BindOrLoginFB(Callback<void(bool isBind)> callback);
  void GetBindInfo();
  // Empty before the first login.
  Ref<QLSession> GetUserSession() const;
  std::string SessionKey() const { return GetUserSession()->SessionKey; }
  void StartGameServer();
  void EndGameServer();
  // Reports the player once the server has said whether they ever paid.
  void LogUserInfoUpdate();
  void LogUserInfoUpdate(const QLUserInfo& user);

  // Store.

  void InitSdkPayment();
  std::vector<std::string> ProductIds() const;
  // The callback is called once. A purchase that no call is waiting for goes to the order repair.
  void Buy(const PayReqVO& vo, PayCallback callback);
  void Buy(const std::string& productId, const std::string& serverId, const std::string& orderNote);
  void UpdateFormattedPrice(const QLProduct& product);
  void SetNonConsumptionProductIds(const std::vector<std::string>& productIds);
  void CheckOngoingSubscriptOrders();

  // Analytics.

  void TraceAll(const std::string& eventName, const std::string& paramJson);
  void TraceData(const std::string& eventName, const std::string& paramJson, int switchDataChannel);
  void TraceAdjust(const std::string& eventToken, const std::string& paramJson);
  void TraceFaceBook(const std::string& eventName, const std::string& paramJson);
  void TraceEventCare_BI(const std::string& eventName, const std::string& properties);
  void TraceEventCare_Adjust(const std::string& eventStr);
  void TraceData_Rum(const std::string& eventName, const std::string& paramJson);
  void TraceServiceMonitoring(const QLServiceCall& call);
  std::string GetCampaign() const;

  // Other services.

  void GotoAppStore();
  void ShowSurvey(const std::string& hashKey, SurveyCallback onSuccess, SurveyCallback onFail,
                  const std::string& paramJson);
  void showConversation(const QLUserInfo& user);
  void showFAQs();

  void FB_GetUserData();
  void FB_GetGameFriends();
  void FB_GetLkUsersByFBFriends();
  void FB_GetGameInvitableFriends();
  void FB_SendGameRequest(const std::string& say);
  void FB_SendGameRequestWithPlatformId(const std::string& platformId, const std::string& message);
  void FB_ShareLink(const std::string& linkURL, const std::string& shareID);
  void FB_ShareImage(const std::string& imagePath, const std::string& shareID);

  // The social module has nothing behind these.
  void FB_HasFriendsPermission() {}
  void FB_AskFriendsPermission() {}
  void FB_HasPublishPermission() {}
  void FB_AskPublishPermission() {}
  void FB_ShareOpenGraphStory(const std::array<std::string, 8>& /*texts*/) {}

  void Naver_StartNaverForumHome();
  void Naver_PublishForum();
  void Naver_PublishForumWithImage(const std::string& imageUri);
  void Naver_PublishForumWithVideo(const std::string& videoUri);

 private:
  // Takes the SDK's answers on the manager's behalf, so that the manager's users need not see the wrapper.
  friend class SdkListener;

  void CreateHostAndInstall();

  Action logoutCallback;
  Callback<void(bool)> bindOrLoginSuccessCallback;
  // The buys that wait for the store's answer, oldest first, by product id.
  std::vector<std::pair<std::string, PayCallback>> payCallback;
  SurveyCallback surveySuccessCallback;
  SurveyCallback surveyFailCallback;
};

}  // namespace Tessel
