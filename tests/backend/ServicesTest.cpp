/*
 * Exercises the backend over HTTP for all but saving: accounts, sessions, tokens, downloads, mail,
 * notices, payments and reports. SignIn yields a device's account and session key, which the store
 * takes, while LogIn sets the session and token that later Call and Transact requests speak with,
 * so logging in another player changes whose data the next lines see. The clock is moved by hand
 * through the server, which makes times exact. Changed settings take effect through Start, and a
 * test that edits the save directly first resets the server and closes its own Database before
 * starting again.
 */
#include <gmock/gmock.h>

#include <thread>
#include <tuple>

#include "backend/Database.h"
#include "backend/ServerClock.h"
#include "tests/backend/BackendFixture.h"

namespace backend {
namespace {

using engine::Http;
using engine::HttpRequest;

class Serving : public BackendFixture {
 protected:
  Json SignIn(const std::string& device, const std::string& gameKey) {
    HttpRequest request =
        HttpRequest::PostForm(url + "/account/guest", {{"method", "guest_signin"}, {"android_id", device}});
    // The signature covers the form body exactly as it is sent, so it can only be computed once
    // the request has been built. A wrong gameKey gives a well-formed header that the backend
    // answers with status 0.
    request.SetHeader("Authorization", "LK fernhollow:" + engine::HmacSha256Hex(gameKey, request.body));
    return Json::parse(Http::SendBlocking(request).body);
  }

  // Lists only mails whose id lies above startId, so the default of 0 gives the whole mailbox.
  Json Mails(int startId = 0) { return Call("GetMailList", "?start_id=" + std::to_string(startId))["data"]["mails"]; }
};

TEST_F(Serving, DeviceKeepsItsAccountAndOnlyTheLatestKeyPasses) {
  const Json first = SignIn("phone", settings.gameKey)["data"];
  const Json second = SignIn("phone", settings.gameKey)["data"];
  EXPECT_EQ(first["lkid"], second["lkid"]);
  EXPECT_EQ(first["lkid"], server->GuestAccount("phone"));
  EXPECT_NE(first["lkid"], SignIn("tablet", settings.gameKey)["data"]["lkid"]);
  EXPECT_EQ(SignIn("phone", "wrong")["status"], 0);

  const auto check = [&](const Json& account) {
    return Get("/game/CheckSession?session_key=" + account["session_key"].get<std::string>());
  };
  // Signing in tells the account as a string but CheckSession tells it as a number; dump() turns
  // the number into bare digits, so the two compare equal.
  EXPECT_EQ(second["lkid"], check(second)["data"]["data"]["lkid"].dump());
  // A replaced key is still a successful call: the refusal stands in the inner status and error,
  // not in the outer success.
  EXPECT_EQ(check(first)["success"], true);
  EXPECT_EQ(check(first)["data"], (Json{{"status", 0}, {"error", 1129}}));
}

// They let a device that lost its id find its farm again: which device plays each farm, and which was played last, by
// its latest change kept or its latest sign-in, whichever came later.
TEST_F(Serving, FarmsAreListedByTheLatestPlayAndReadFromSavesWrittenBeforePlaysWereTimed) {
  // Gives the device an account and a farm of the given level at the clock's present time, and
  // returns the account as the number that DeviceFarms reports.
  const auto play = [&](const std::string& device, int level) {
    const std::string account = SignIn(device, settings.gameKey)["data"]["lkid"];
    LogIn(account);
    server->ImportSave(account, R"({"role":{"role_data":{"level":)" + std::to_string(level) + "}}}");
    return std::stoll(account);
  };
  const std::int64_t phone = play("phone", 7);
  server->SetTime(kNoon + 2 * kSecondsPerDay);
  const std::int64_t tablet = play("tablet", 2);
  SignIn("watch", settings.gameKey);  // An account without a farm.
  server->SetTime(kNoon + 2 * kSecondsPerDay + 60);
  // One minute after the tablet's play, a mere sign-in is enough to bring the phone's farm to the
  // front, though its save has not changed since the first day.
  SignIn("phone", settings.gameKey);

  using Farm = std::tuple<std::string, std::int64_t, int, std::int64_t, bool>;
  const auto listed = [&] {
    std::vector<Farm> farms;
    for (const DeviceFarm& farm : server->DeviceFarms()) {
      farms.emplace_back(farm.device, farm.account, farm.level, farm.lastPlayed, farm.isDayOnly);
    }
    return farms;
  };
  // The watch signed in but never got a save, so it is missing from the list.
  EXPECT_THAT(listed(), testing::ElementsAre(Farm{"phone", phone, 7, kNoon + 2 * kSecondsPerDay + 60, false},
                                             Farm{"tablet", tablet, 2, kNoon + 2 * kSecondsPerDay, false}));

  // Played on, five minutes after it signed in.
  server->SetTime(kNoon + 2 * kSecondsPerDay + 300);
  LogIn(std::to_string(tablet));
  Transact(R"({"g":"story","b":"chapter","c":{"line":"by the mill"}})");
  EXPECT_THAT(listed(), testing::ElementsAre(Farm{"tablet", tablet, 2, kNoon + 2 * kSecondsPerDay + 300, false},
                                             Farm{"phone", phone, 7, kNoon + 2 * kSecondsPerDay + 60, false}));

  // A save from before: it opens as sound, and its farms go by the last day that each was played.
  server.reset();
  {
    // The server must be gone before the file is altered, and the inner block closes this
    // connection before Start opens the save again.
    Database save(settings.dataDir / "backend.sqlite");
    save.Atomically([&] {
      save.Run("ALTER TABLE accounts DROP COLUMN signed_in");
      save.Run("ALTER TABLE players DROP COLUMN played");
    });
  }
  Start();
  // Integer division drops the time of day, leaving the start of the day; the 300 seconds of the
  // tablet's last play vanish with it.
  const std::int64_t tabletDay = (kNoon + 2 * kSecondsPerDay) / kSecondsPerDay * kSecondsPerDay;
  // With the exact times dropped, the phone's second sign-in is forgotten and it falls back to the
  // day of kNoon, two days behind the tablet. The true flag marks times that are exact only to the
  // day.
  EXPECT_THAT(listed(), testing::ElementsAre(Farm{"tablet", tablet, 2, tabletDay, true},
                                             Farm{"phone", phone, 7, kNoon / kSecondsPerDay * kSecondsPerDay, true}));
  // A save opened this way must still take new exact times, so the next sign-in puts the phone
  // first again.
  server->SetTime(kNoon + 3 * kSecondsPerDay);
  SignIn("phone", settings.gameKey);
  EXPECT_EQ(std::get<0>(listed().front()), "phone");
}

TEST_F(Serving, LoginCountsDaysAndEndsTheOldSession) {
  // The apostrophe would end a quoted string early if the name were pasted into an SQL statement.
  const Json first = LogIn("o'brien");
  EXPECT_EQ(first["isnewbie"], true);
  EXPECT_EQ(LogIn("o'brien")["logindays"], 1);

  server->SetTime(kNoon + 3 * kSecondsPerDay);
  const Json later = LogIn("o'brien");
  EXPECT_EQ(later["uid"], first["uid"]);
  EXPECT_EQ(later["isnewbie"], false);
  // Days with a login are counted, not days gone by: logins on day 0 and day 3 make 2, and the
  // second login on day 0 added nothing.
  EXPECT_EQ(later["logindays"], 2);
  EXPECT_EQ(later["createtime"], kNoon);
  EXPECT_EQ(Call("ServerTime")["data"]["ts"], kNoon + 3 * kSecondsPerDay);

  // Goes back to the session of the first login, which the later login of the same player has
  // ended.
  session = first["sessionid"];
  EXPECT_EQ(Call("IsOnline")["message"], "invalid sessionid");
}

TEST_F(Serving, TokensAreChecked) {
  WriteContent("/server-list.json", R"([{"p":"a"}])");
  const std::string list = "/version/ProjectAssets?project=f_Android&timestamp=5&token=";
  // The token is the MD5 of project, timestamp and salt joined without separators, here
  // "f_Android" and "5" followed by the salt.
  EXPECT_EQ(Get(list + engine::Md5Hex("f_Android5" + settings.salt))["data"][0]["p"], "a");
  EXPECT_EQ(Get(list + "0")["message"], "invalid token");

  LogIn();
  // Correctly salted but made for another name, so it shows that a token is tied to its player and
  // not just to the salt.
  token = engine::Md5Hex("someone else" + settings.salt);
  EXPECT_EQ(Call("GetUserData", "?token=" + token)["message"], "invalid token");
  EXPECT_EQ(Json::parse(Transact("").body)["message"], "invalid token");
}

TEST_F(Serving, ActiveGatewayDemandsASignatureOverTheWholeUrl) {
  settings.gatewayKey = "0123456789abcdef0123456789abcdef";
  Start();
  HttpRequest request = HttpRequest::Get(url + "/game/ActiveNoties_sid?fv=0");
  // The signed text joins the method, the three headers as name:value in this order, the whole URL
  // with its query, and the key, with nothing between them.
  const std::string signedText = "GETX-VT-AppId:1001X-VT-Nonce:7X-VT-Timestamp:9" + request.url + settings.gatewayKey;
  request.headers = {{"X-VT-AppId", "1001"},
                     {"X-VT-Nonce", "7"},
                     {"X-VT-Timestamp", "9"},
                     {"X-VT-Signature", engine::Md5Hex(signedText)}};
  EXPECT_EQ(Json::parse(Http::SendBlocking(request).body)["success"], true);

  // The query becomes fv=01 while the signature still belongs to the old URL.
  request.url += "1";
  EXPECT_EQ(Json::parse(Http::SendBlocking(request).body)["message"], "invalid signature");
  EXPECT_EQ(Post("/api/devices/QTK", Json::object())["level"], 3);
}

TEST_F(Serving, DownloadsStayInsideTheTree) {
  WriteContent("/cdn/fernhollow/a_b.ab.1", std::string("a\0b", 3));
  WriteContent("/cdn-secret", "x");
  // The link lies inside the tree but leads out of it, so a check of the path's text alone would
  // let it through.
  std::filesystem::create_symlink(settings.contentDir / "cdn-secret", settings.contentDir / "cdn/link");

  EXPECT_EQ(Fetch("/cdn/fernhollow/a_b.ab.1").body, std::string("a\0b", 3));
  // In turn: no such file, a folder, a link leading out, an encoded climb to the parent, an
  // encoded absolute path, and a real file's name followed by a NUL, which C file calls would cut
  // off.
  for (const std::string path :
       {"missing", "fernhollow", "link", "..%2Fcdn-secret", "%2Fetc/passwd", "fernhollow/a_b.ab.1%00"}) {
    EXPECT_EQ(Fetch("/cdn/" + path).status, 404) << path;
  }
}

TEST_F(Serving, MailboxRemembersItsMarksAndBelongsToOnePlayer) {
  LogIn();
  const Json welcome = Mails();
  ASSERT_GE(welcome.size(), 2);
  const std::string first = welcome[0]["mid"].dump();
  Call("ReadMail", "?mail_id=" + first);
  Call("MarkMailExtracted", "?mail_id=" + first);
  Call("MarkMailDeleted", "?param=" + welcome[1]["mid"].dump());
  LogIn("bert");
  // Bert names a mail of the first player; the count below would be one lower if his mark reached
  // that mailbox.
  Call("MarkMailDeleted", "?param=" + first);

  LogIn();
  // The whole mail is compared, so the two marks must be set and everything else must stay as it
  // was.
  Json marked = welcome[0];
  marked["r"] = marked["et"] = true;
  EXPECT_EQ(Mails()[0], marked);
  EXPECT_EQ(Mails().size(), welcome.size() - 1);

  EXPECT_EQ(Call("PostTemplateMail", "?template_id=999")["success"], false);
  Call("PostTemplateMail", "?template_id=2");
  // Starting from the last welcome mail leaves just the one posted now, even though that id may
  // belong to the mail deleted above.
  const Json fresh = Mails(welcome.back()["mid"]);
  ASSERT_EQ(fresh.size(), 1);
  EXPECT_GT(fresh[0]["vt"], kNoon);
}

TEST_F(Serving, NoticesComeOnlyAboveTheKnownVersion) {
  WriteContent("/backend/notices.json", R"([{"ID":"a","Version":1},{"ID":"b","Version":3,"State":1}])");
  Start();
  EXPECT_EQ(Get("/game/ActiveNoties_sid?fv=0")["data"].size(), 2);
  EXPECT_EQ(Get("/game/ActiveNoties_sid?fv=1")["data"][0]["ID"], "b");
  // Version 3 is known already, so nothing is left, and the reply is an empty array and not null.
  EXPECT_EQ(Get("/game/ActiveNoties_sid?fv=3")["data"], Json::array());
}

TEST_F(Serving, LedgerSumsPaymentsAndFindsTheLargestOfTheLatest) {
  const Json account = SignIn("phone", settings.gameKey)["data"];
  LogIn(account["lkid"]);
  EXPECT_EQ(Call("PaymentLog")["data"], (Json{{"paid_amt", "0"}, {"paid_time", ""}}));
  EXPECT_EQ(Call("MaxPay", "?count=3")["data"], (Json{{"max_count", 0}, {"max_value", "0"}}));

  const auto buy = [&](const Json& key, int micros) {
    return Post("/store/purchase",
                {{"session_key", key}, {"product_id", "gems"}, {"price_amount_micros", micros}})["success"];
  };
  // The order matters to MaxPay: the latest three are 4.99, 0.99 and 4.99, so the largest is 4.99,
  // found twice. A count of 9 exceeds the four payments and takes them all, which brings in the
  // single 10.
  for (const int micros : {10'000'000, 4'990'000, 990'000, 4'990'000}) buy(account["session_key"], micros);
  EXPECT_EQ(buy("forged", 1), false);
  EXPECT_EQ(buy(account["session_key"], -1), false);

  // 10 + 4.99 + 0.99 + 4.99 = 20.97; the forged key and the negative price have added nothing.
  EXPECT_EQ(Call("PaymentLog")["data"], (Json{{"paid_amt", "20.97"}, {"paid_time", "2023-11-15 12:00:00"}}));
  EXPECT_EQ(Call("MaxPay", "?count=3")["data"], (Json{{"max_count", 2}, {"max_value", "4.99"}}));
  EXPECT_EQ(Call("MaxPay", "?count=9")["data"], (Json{{"max_count", 1}, {"max_value", "10"}}));
}

TEST_F(Serving, LedgerRecordsAnOrderOnceAndReadsLedgersWrittenBeforeOrdersHadIds) {
  const Json account = SignIn("phone", settings.gameKey)["data"];
  server.reset();
  {
    Database ledger(settings.dataDir / "backend.sqlite");
    ledger.Atomically([&] {
      // Puts back a payments table without order ids, holding one payment of 0.99, which the
      // restarted backend must keep and count.
      ledger.Run("DROP TABLE payments");
      ledger.Run(
          "CREATE TABLE payments (id INTEGER PRIMARY KEY, account TEXT NOT NULL, product TEXT NOT NULL, "
          "price_micros INTEGER NOT NULL, time INTEGER NOT NULL)");
      ledger.Run("INSERT INTO payments (account, product, price_micros, time) VALUES (?, 'gems', 990000, ?)",
                 account["lkid"].get<std::string>(), kNoon);
    });
  }
  Start();
  LogIn(account["lkid"]);

  const auto buy = [&](const std::string& key, const Json& order, int micros) {
    Json purchase = {{"session_key", key}, {"product_id", "gems"}, {"price_amount_micros", micros}};
    // A null order leaves the field out altogether, as a purchase without an id does.
    if (!order.is_null()) purchase["order_id"] = order;
    return Post("/store/purchase", purchase);
  };
  const Json recorded = {{"order_id", "a"}, {"product_id", "gems"}, {"price_amount_micros", 4'990'000}};
  EXPECT_EQ(buy(account["session_key"], "a", 4'990'000)["data"], recorded);
  // The repeated order gets the record first made, at 4.99, and the new price of 10 is ignored, so
  // a client may send an order again without paying twice.
  EXPECT_EQ(buy(account["session_key"], "a", 10'000'000)["data"], recorded);
  EXPECT_EQ(buy(account["session_key"], "b", 10'000'000)["success"], true);
  EXPECT_EQ(buy(account["session_key"], nullptr, 10'000)["success"], true);
  EXPECT_EQ(buy(account["session_key"], nullptr, 10'000)["success"], true);
  // 0.99 from the old table, 4.99 for a, 10 for b and twice 0.01 without an id make 16. Purchases
  // without an id are never taken for repeats of each other.
  EXPECT_EQ(Call("PaymentLog")["data"]["paid_amt"], "16");

  // Another account's order of the same name is its own.
  const Json other = SignIn("tablet", settings.gameKey)["data"];
  EXPECT_EQ(buy(other["session_key"], "a", 990'000)["data"]["price_amount_micros"], 990'000);
}

TEST_F(Serving, ReportsAreFiledUnderTheServersOwnNames) {
  // The length is given because of the NUL inside. The line break and dashes resemble the start of
  // a multipart boundary, which must not cut the picture short.
  const std::string picture("\xff\0\r\n--", 6);
  Http::SendBlocking(HttpRequest::PostFile(url + "/feedback/ReportPic?uid=../x&name=a b", "data", "../evil", picture));
  Http::SendBlocking(HttpRequest::PostFile(url + "/feedback/ReportLog?uid=../x&name=a b", "data", "../evil", "log"));
  Post("/feedback/PostFeedBack_", {{"uid", "1"}, {"ti", nullptr}, {"dec", "More goats"}});

  const std::string reports = settings.dataDir / "reports";
  // One running number serves all three kinds of report, and neither the uid nor the file name
  // sent, both of which climb to a parent folder, finds its way into a name.
  EXPECT_THAT(engine::Files::List(reports), testing::ElementsAre("1.jpg", "2.log", "3.txt"));
  EXPECT_EQ(engine::Files::Read(reports + "/1.jpg"), picture);
}

TEST_F(Serving, DelayedReplyHoldsUpNobodyElse) {
  LogIn();
  // Ten minutes is far longer than the test may last, so the reply can only come because the fault
  // is cleared.
  server->Inject({.service = "IsOnline", .kind = FaultKind::DelayReply, .delay = std::chrono::minutes(10)});
  engine::HttpTransfer delayed(HttpRequest::Get(url + "/game/IsOnline_" + session));
  while (server->RequestCount("IsOnline") == 0) std::this_thread::yield();

  // Asked once the delayed request has been counted, so the backend is answering this one while it
  // holds the other back.
  EXPECT_EQ(Call("ServerTime")["success"], true);
  EXPECT_FALSE(delayed.IsDone());
  server->ClearFaults();
  EXPECT_TRUE(delayed.Response().IsSuccess());
}

TEST_F(Serving, TakenPortIsAnError) {
  // The last colon of the URL precedes the port, the first one belonging to the scheme; the
  // fixture's own server still listens there.
  settings.port = std::stoi(url.substr(url.rfind(':') + 1));
  EXPECT_THROW(Backend{settings}, std::runtime_error);
}

}  // namespace
}  // namespace backend
