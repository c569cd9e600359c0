// What the SDK's messages are read into.
#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Tessel {

enum class QLAccountType {
  LKAccountTypeUnknown = -1,
  LKAccountTypeExpress,  // A guest.
  LKAccountTypeEmail,
  LKAccountTypeFacebook,
  LKAccountTypeVK,
  LKAccountTypeWechat,
  LKAccountTypeGooglePlus,
  LKAccountTypeGameCenter,
  LKAccountTypeNotSpecified,
  LKAccountTypeMobile,
  LKAccountTypeNaver,
  LKAccountTypeGoogle,
  LKAccountTypeCache,  // Whichever the SDK remembers.
  LKAccountTypeApple,
  LKAccountTypeTwitter,
  LKAccountTypePlatform,
};

class QLAccountTypeUtils {
 public:
  static QLAccountType Parse(const std::optional<std::string>& text);
  static std::string ToText(QLAccountType type);
};

enum class QLLanguage {
  Arabic,
  Dutch,
  English,
  French,
  German,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Norwegian,
  Polish,
  Portuguese,
  Russian,
  SimplifiedChinese,
  Spanish,
  Swedish,
  Thai,
  TraditionalChinese,
  Turkish
};

// Bit flags.
struct QLDataChannelType {
  static constexpr int ALL_NOINCLUDE_ADJUST = -1;
  static constexpr int FACEBOOK = 1;
  static constexpr int THINKINGGAME = 2;
  static constexpr int BI = 4;
  static constexpr int RUM = 8;
  static constexpr int ADJUST = 16;
  static constexpr int GOOGLE_ANALYTICS = 32;
};

enum class QLUserTraceType { USER_SET, USER_SETONCE, USER_ADD };

// The logged-in account. Its key and its access token are never logged.
struct QLSession : Object {
  // Empty, with a logged error, for an unreadable message.
  static Ref<QLSession> Parse(const std::string& message);

  const std::string& GetLkid() const { return Lkid; }
  const std::string& GetSessionKey() const { return SessionKey; }
  void Clear() { *this = QLSession(); }
  std::string ToJsonString() const;

  QLAccountType AccountType = QLAccountType::LKAccountTypeExpress;
  std::string Lkid;
  std::string SessionKey;
  std::string Email;
  std::string SnsPlatform;
  std::string SnsId;
  std::string SnsAccessToken;
  std::string SnsName;
  int64_t ExpireOn = 0;
};

struct QLPaymentError {
  std::string ToJsonString() const;

  std::string ErrorProductId;
  std::string ErrorOrderNote;
};

struct QLError {
  static constexpr int64_t kUnspecific = 9999;

  // An unreadable message gives `kUnspecific`.
  static QLError Parse(const std::string& message);

  int64_t GetErrorCode() const { return ErrorCode; }
  const std::optional<QLPaymentError>& GetPaymentError() const { return paymentError; }
  const std::string& GetExtra() const { return extra; }
  std::string ToJsonString() const;

  int64_t ErrorCode = kUnspecific;
  std::optional<QLPaymentError> paymentError;
  std::string extra;
};

struct QLProduct {
  std::string ProductId;
  std::string Title;
  std::string Description;
  std::string PriceCurrencyCode;
  std::string FormattedPrice;
  int64_t Price = 0;  // Millionths of the currency's unit.
};

struct QLSubscriptProduct {
  std::string productId;
  int64_t createTs = 0;
};

// A social account that is bound to the player's.
struct QLSocialInfo {
  QLAccountType AccountType = QLAccountType::LKAccountTypeUnknown;
  std::string SnsId;
  std::string SnsName;
};

struct QLSocialUser {
  std::string Uid;
  std::string Pic;
  std::string Name;
  std::string Gender;
  std::string Email;
  std::string AccessToken;
};

struct QLFBFriend {
  std::string Id;
  std::string Name;
  std::string Pic;
  std::string Gender;
};

struct SocialFriendAccount {
  std::string Sid;
  std::string Name;
  std::string Pic;
  std::string CurrentLkid;
  std::string Lkid;
};

// The player as the SDK's services should know them.
struct QLUserInfo {
  std::string serverId;
  std::string userId;
  std::string userName;
  std::string userLevel;
  std::string userVipLevel;
  bool isPaidUser = false;
};

// One call of a service, for monitoring.
struct QLServiceCall {
  std::string serviceName;
  std::string url;
  std::string status;
  int latency = 0;
  int requestSize = 0;
  int responseSize = 0;
};

}  // namespace Tessel
