#pragma once

#include <string>

namespace Tessel {

class JsonNode;

// The start configuration, the gateway's session values and the feature switches that the server sends at login.
struct StaticDataConst {
  static constexpr char StaticConfig[] = "/staticdata/qtk.txt";
  static constexpr char GameConfig[] = "/config.json";
  static constexpr char kDefaultProject[] = "qtk";
  static constexpr char kDefaultServer[] = "http://127.0.0.1:8470";
  static constexpr char kDefaultCdn[] = "http://127.0.0.1:8470/cdn";

  static std::string GetStaticConfig() { return streamingAssetsURL + StaticConfig; }
  // In the packaged folder, unless the program was started with a configuration of its own.
  static std::string GetGameConfig();

  // Takes over the members of "config.json", here and in ModuleConst. An absent server address becomes empty.
  static void ReadStartConfig(const JsonNode& config);

  // The application's packaged folder, set by the entry component.
  static inline std::string streamAbLoadPath;
  static inline std::string streamingAssetsURL;

  static inline std::string Project = kDefaultProject;
  static inline std::string cdnRootDir = kDefaultProject;
  static inline std::string CDNHost = kDefaultCdn;
  static inline std::string fall_CDNHost = kDefaultCdn;
  static inline std::string ServerHost = kDefaultServer;
  static inline std::string CassetsHost = kDefaultServer;
  static inline std::string FeedbackUrl;
  static inline bool TryServerIP = true;

  // Whether requests carry the gateway's headers, and what they are signed with. The default key is a placeholder.
  static inline bool GatewayActive = false;
  static inline std::string GatewayAppId = "1001";
  static inline std::string GatewayKeyId = "1";
  static inline std::string GatewayKey = "00000000000000000000000000000000";

  // Set at login and by the server's replies.
  static inline std::string GatewayUserId;
  static inline std::string GatewayHaskKey;
  static inline std::string GatewayExpectNode;
  static inline std::string GatewayAccessToken;

  // A feature is off when the login's system options give its key the value 1.
  static constexpr char RechageShopOffKey[] = "sys_recharge_shop_off";
  static inline bool RechageShopOff = false;
  static constexpr char DiamondBuyPhyOffKey[] = "sys_diamond_buy_phy_off";
  static inline bool DiamondBuyPhyOff = false;
  static constexpr char DiamondBuyBombOffKey[] = "sys_diamond_buy_bomb_off";
  static inline bool DiamondBuyBombOff = false;
  static constexpr char CandyOffKey[] = "sys_candy_off";
  static inline bool CandyOff = false;
  static constexpr char PassportOffKey[] = "sys_passport_off";
  static inline bool PassportOff = false;
  static constexpr char DiscountOffKey[] = "sys_discount_off";
  static inline bool DiscountOff = false;
  static constexpr char GiftBoxOffKey[] = "sys_gift_box_off";
  static inline bool GiftBoxOff = false;
  static constexpr char MarketOffKey[] = "sys_market_off";
  static inline bool MarketOff = false;
  static constexpr char MailOffKey[] = "sys_mail_off";
  static inline bool MailOff = false;
  static constexpr char PartnerOffKey[] = "sys_partner_off";
  static inline bool PartnerOff = false;
};

}  // namespace Tessel
