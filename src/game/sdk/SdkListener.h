/*
 * Joins the delegates of five SDK modules in one object, so that their answers meet in one place
 * and a single instance can be registered with each module. Handlers that change something in the
 * game are defined in the source file, while errors that need nothing but a log entry go to
 * LogError right here. The class declares no data of its own: waiting callbacks and prices are
 * handled by LarkSdkManager.
 */
#pragma once

#include "game/sdk/wrapper/QLAccount.h"
#include "game/sdk/wrapper/QLPayment.h"
#include "game/sdk/wrapper/QLSdk.h"
#include "game/sdk/wrapper/QLServices.h"

namespace Tessel {

class LarkSdkManager;

// What the game does with the answers of the SDK's core, account, store, survey and rating modules.
class SdkListener final : public QLAccount::IDelegate,
                          public QLAppRate::IDelegate,
                          public QLSdk::IDelegate,
                          public QLPayment::IDelegate,
                          public QLSurvey::IDelegate {
 public:
  static SdkListener& Instance();

  void OnSdkInstallSuccess(const std::string& message) override;
  void OnSdkInstallError(const QLError& error) override;
  // The channel and the foreground flag are ignored; the message is logged in either case.
  void OnReceiveNotificationMessage(const std::string& channel, bool isAppInForeground,
                                    const std::string& message) override;
  void OnPushNotificationClickBack(const std::string& message) override;
  void OnSdkPushRegisterReadyMessage(bool isRegister, const std::string& pushToken) override;
  void OnReceiveMarketingMessage(const std::string& message) override;

  void OnLoginSuccess(const QLSession& session) override;
  void OnLoginError(const QLError& error) override;
  void OnLogout() override;
  void OnBindAccountSuccess(const QLSession& session) override;
  void OnBindOrLoginWithAgainConfirm(const std::string& lkid) override;
  void OnBindOrLoginSuccess(bool isBind, const QLSession& session) override;
  void OnGetBindInfoSuccess(const std::string& uid, const std::vector<QLSocialInfo>& socialDetail,
                            const std::string& email) override;
  void OnResetPasswordSuccess(const std::string& lkid) override;
  // Failures of these four account requests end in the log: they bring up no retry box and run no
  // callback.
  void OnResetPasswordError(const QLError& error) override { LogError(error); }
  void OnBindAccountError(const QLError& error) override { LogError(error); }
  void OnBindOrLoginError(const QLError& error) override { LogError(error); }
  void OnGetBindInfoError(const QLError& error) override { LogError(error); }

  void OnInitializeSuccess(const std::vector<QLProduct>& products) override;
  // Nothing is retried here, and no prices are passed on, since that happens in
  // OnInitializeSuccess.
  void OnInitializeError(const QLError& error) override { LogError(error); }
  void OnPurchaseSuccess(const std::string& productId, const std::string& orderNote) override;
  void OnPurchaseError(const QLError& error) override;

  void OnSurveySubmitSuccess(const std::string& message) override;
  void OnSurveySubmitFail(const QLError& error) override;

 private:
  // Defined in the source file, which lets the inline handlers above use it without this header
  // including LarkSdkManager.
  static void LogError(const QLError& error);
};

}  // namespace Tessel
