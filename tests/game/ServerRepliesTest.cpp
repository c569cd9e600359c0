/*
 * Feeds good, damaged and refusing replies to their parsers, and checks how request addresses are
 * built and shortened for the log.
 */
#include <gtest/gtest.h>

#include "game/net/http/HttpHelper.h"
#include "game/net/http/NetUtils.h"
#include "game/net/login/GameDataImportAndExport.h"
#include "game/net/login/LoginInfo.h"

namespace Tessel {
namespace {

TEST(ServerReplies, ThePayloadKeepsItsOrderAndItsKindsOfNumber) {
  const auto reply = HttpResponse::FromJson(R"({"success":true,"message":null,"data":{"z":12.00,"a":12}})");
  EXPECT_TRUE(reply->success);
  // The data is written out again as text: z stays before a, and 12.00 keeps a decimal place while
  // 12 stays whole.
  EXPECT_EQ(reply->data, R"({"z":12.0,"a":12})");
}

TEST(ServerReplies, DamagedTextsAreRejected) {
  // The brackets are balanced, but a parser recursing 100,000 levels could exhaust the stack, so
  // such depth has to be refused.
  const std::string deep = R"({"data":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
  for (const std::string& text : {std::string("<html>"), std::string("[]"), std::string(R"({"success":tr)"), deep}) {
    EXPECT_ANY_THROW(HttpResponse::FromJson(text)) << text.substr(0, 20);
  }
  for (const char* text : {"", "null", "[]", R"({"role":{"role_data":)"}) {
    // The same bad text gives an empty result here but an exception from ImportData.
    EXPECT_FALSE(LoginInfo::FromJson(text)) << text;
    EXPECT_THROW(GameDataImportAndExport().ImportData(text), std::runtime_error) << text;
  }
}

TEST(ServerReplies, ASessionCheckIsValidOnlyWithStatusOne) {
  EXPECT_EQ(SessionInfo(R"({"status":1,"data":{"lkid":5,"expire_in":3600}})").sdkData.value().lkid, 5);

  const SessionInfo rejected(R"({"status":0,"error":1129})");
  EXPECT_FALSE(rejected.result);
  EXPECT_EQ(rejected.error, 1129);
}

TEST(ServerRequests, OnlyAnIpv6AddressGetsBrackets) {
  EXPECT_EQ(NetUtils::UrlHost("192.0.2.1"), "192.0.2.1");
  // Without brackets, the colons of the address could be taken for the start of a port.
  EXPECT_EQ(NetUtils::UrlHost("2001:db8::1"), "[2001:db8::1]");
}

TEST(ServerRequests, ASessionIdNeitherShapesTheUrlNorReachesTheLog) {
  EXPECT_TRUE(HttpHelper::ServiceUrl("IsOnline", "a/../b?c").ends_with("/IsOnline_a%2F..%2Fb%3Fc"));
  // The cut starts at the first underscore of the last path part. The underscore in the host
  // stays, and the slash in the query must not be mistaken for a path separator.
  EXPECT_EQ(HttpHelper::UrlForLog("http://my_host/game/GetUserData_se_cret?token=a/b"),
            "http://my_host/game/GetUserData");
}

}  // namespace
}  // namespace Tessel
