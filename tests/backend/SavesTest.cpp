#include <gmock/gmock.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/Exchange.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/common/Child.h"
#include "tests/support/common/FailingDisk.h"
#include "tests/support/common/SmallDisk.h"

namespace backend {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Unit(const std::string& group, const std::string& block, const std::string& content) {
  return R"({"g":")" + group + R"(","b":")" + block + R"(","c":)" + content + "}";
}

class Saving : public BackendFixture {
 protected:
  Saving() { LogIn(); }

  // A change that a full disk refuses, however much room the log beside the save has kept from earlier writes.
  std::string LargeUnit(const std::string& block) {
    return Unit("story", block, R"({"t":")" + std::string(1 << 18, 'x') + R"("})");
  }

  // Whatever the disk refused is not stored, the reply says why in words, and the same change is taken once there is
  // room; nothing stored before is lost.
  void ExpectAFullDiskToRefuseUntilThereIsRoom(const std::function<void()>& fill, const std::function<void()>& free) {
    Transact(oneWood);
    fill();
    const auto refused = Transact(LargeUnit("a"));
    ASSERT_EQ(refused.status, 200);
    const Json reply = Json::parse(refused.body);
    EXPECT_EQ(reply["success"], false);
    EXPECT_EQ(reply["code"], Reply::kNotStoredCode);
    EXPECT_THAT(reply["message"].get<std::string>(),
                AllOf(HasSubstr("no room left on the disk"), HasSubstr(settings.dataDir.string() + "/backend.sqlite")));
    EXPECT_EQ(SaveText(), saveWithOneWood);
    EXPECT_EQ(Call("IsOnline")["success"], true);

    free();
    EXPECT_EQ(Json::parse(Transact(LargeUnit("a")).body)["success"], true);
    EXPECT_THAT(SaveText(), AllOf(HasSubstr(R"("bag":{"7":{"n":1}})"), HasSubstr(R"("story":{"a":{"t":"xxx)")));
    server.reset();
    Start();
    EXPECT_THAT(SaveText(), HasSubstr(R"("story":{"a")"));
  }

  const std::string oneWood = Unit("bag", "7", R"({"n":1})");
  const std::string saveWithOneWood = R"({"bag":{"7":{"n":1}}})";
};

TEST_F(Saving, UnitsMergeOrReplaceByGroup) {
  const struct {
    std::string group, first, second, result;
  } cases[] = {
      {"role", R"({"gold":5,"phy":9})", R"({"exp":1,"gold":6})", R"({"gold":6,"phy":9,"exp":1})"},
      {"map_item", R"({"r1":{"s":1,"d":4}})", R"({"r1":{"s":-1}})", R"({"r1":{"s":-1}})"},
      {"unheard_of", R"({"a":1})", R"({"b":2})", R"({"a":1,"b":2})"},
      {"story", R"({"a":1})", R"({"b":2})", R"({"b":2})"},
      {"bag", R"({"n":3})", R"({"n":0})", R"({"n":0})"},
      {"order", R"({"a":1})", "{ }", R"({"a":1})"},
      {"mission", R"({"9":12.50,"q\"":"},:\\"})", R"({ "2" : [9007199254740993, 1e2] })",
       R"({"9":12.50,"q\"":"},:\\","2":[9007199254740993, 1e2]})"},
  };
  for (const auto& c : cases) {
    LogIn(c.group);
    Transact(Unit(c.group, "x", c.first) + "," + Unit(c.group, "x", c.second));
    EXPECT_EQ(SaveText(), "{\"" + c.group + "\":{\"x\":" + c.result + "}}");
  }
}

TEST_F(Saving, EmptyUnitsCreateNothing) {
  const auto reply = Transact(Unit("bag", "7", "{}") + "," + Unit("", "", "{}") + "," + Unit("role", "", R"({"a":1})"));
  EXPECT_EQ(Json::parse(reply.body)["success"], true);
  EXPECT_EQ(SaveText(), "{}");
}

TEST_F(Saving, DigsBecomeDurabilityRecordsOfTheirMap) {
  Transact(Unit("map", "1", R"({"a":1,"s":40,"v1":3,"v2":7})") + "," +
           Unit("map", "1", R"({"a":1,"s":40,"v1":7,"v2":0})") + "," +
           Unit("map", "1", R"({"a":-1,"s":41,"v1":1,"v2":2})"));

  EXPECT_EQ(Call("GetMapData", "?map_id=1")["data"], Json::parse(R"({"40":{"SpriteID":40,"Value":0}})"));
  EXPECT_EQ(Call("GetMapData", "?map_id=2")["data"], Json::object());
  EXPECT_EQ(SaveText(), "{}");
}

TEST_F(Saving, MalformedTransactionIsRefusedWhole) {
  const std::pair<std::string, std::string> cases[] = {
      {"{", "not JSON"},
      {"5", "must be an object"},
      {R"({"g":"bag","c":{"n":1}})", "lacks b"},
      {Unit("role", "role_data", "[1]"), "c must be an object"},
      {Unit("map", "1", R"({"a":1,"s":"x","v2":0})"), "s must be a whole number"},
  };
  for (const auto& [unit, reason] : cases) {
    const auto reply = Transact(oneWood + "," + unit);
    EXPECT_EQ(reply.status, 200);
    EXPECT_THAT(Json::parse(reply.body)["message"].get<std::string>(), HasSubstr(reason));
    EXPECT_EQ(SaveText(), "{}");
  }
  EXPECT_FALSE(Transact(Unit("bag", "7", '"' + std::string(9 << 20, 'x') + '"')).IsSuccess());

  // The size limit can only be kept for a body whose length is told in advance and that arrives as it is stored.
  const std::pair<std::string, std::string> unboundedBodies[] = {{"Transfer-Encoding", "chunked"},
                                                                 {"Content-Encoding", "gzip"}};
  for (const auto& [header, value] : unboundedBodies) {
    engine::HttpRequest request =
        engine::HttpRequest::Post(url + "/game/PostTransaction_" + session,
                                  R"({"token":")" + token + R"(","datas":[)" + oneWood + "]}", "application/json");
    request.SetHeader(header, value);
    EXPECT_FALSE(engine::Http::SendBlocking(request).IsSuccess()) << header;
    EXPECT_EQ(SaveText(), "{}") << header;
  }
}

TEST_F(Saving, InjectedFaultsStrikeBeforeOrAfterTheChange) {
  for (const FaultKind kind :
       {FaultKind::DropRequest, FaultKind::Refuse, FaultKind::DropReply, FaultKind::CorruptReply}) {
    LogIn(std::to_string(static_cast<int>(kind)));
    server->Inject({.service = "PostTransaction", .kind = kind});
    const auto reply = Transact(oneWood);

    EXPECT_EQ(reply.IsNetworkError(), kind == FaultKind::DropRequest || kind == FaultKind::DropReply);
    EXPECT_EQ(Json::accept(reply.body), kind == FaultKind::Refuse);
    EXPECT_EQ(SaveText(), kind == FaultKind::DropRequest || kind == FaultKind::Refuse ? "{}" : saveWithOneWood);

    Transact(oneWood);
    EXPECT_EQ(SaveText(), saveWithOneWood);
  }
  EXPECT_EQ(server->RequestCount("PostTransaction"), 8);
}

// Faults by chance share out one draw for each request, so their chances add up, and they strike in runs as well.
TEST_F(Saving, FaultsByChanceSpoilTheirShareOfRequests) {
  constexpr int kRequests = 400;
  server->Inject(
      {.service = "PostTransaction", .kind = FaultKind::Refuse, .times = Fault::kUntilCleared, .chance = 0.1});
  server->Inject({.kind = FaultKind::DropRequest, .times = Fault::kUntilCleared, .chance = 0.1});

  int refused = 0;
  int dropped = 0;
  int longestRun = 0;
  for (int run = 0, i = 0; i < kRequests; ++i) {
    const auto reply = Transact(oneWood);
    const bool isRefused = !reply.IsNetworkError() && !Json::parse(reply.body)["success"].get<bool>();
    refused += isRefused;
    dropped += reply.IsNetworkError();
    run = isRefused || reply.IsNetworkError() ? run + 1 : 0;
    longestRun = std::max(longestRun, run);
  }
  EXPECT_NEAR(refused, kRequests / 10, kRequests / 20);
  EXPECT_NEAR(dropped, kRequests / 10, kRequests / 20);
  EXPECT_GE(longestRun, 2);

  server->ClearFaults();
  EXPECT_FALSE(Transact(oneWood).IsNetworkError());
}

// CI may not mount a file system, so there the backend's seam fails its writes as a full disk does; the next test
// fills a real one where it can.
TEST_F(Saving, AFullDiskAsTheSeamMakesItStoresNothingUntilThereIsRoom) {
  ExpectAFullDiskToRefuseUntilThereIsRoom(
      [&] { server->Inject({.kind = FaultKind::FullDisk, .times = Fault::kUntilCleared}); },
      [&] { server->ClearFaults(); });
}

TEST_F(Saving, ARealFullDiskStoresNothingUntilThereIsRoom) {
  support::SmallDisk disk;
  if (!disk.Mount(folder.Path() + "/small-disk", "4m")) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  settings.dataDir = disk.Path() + "/data";
  Start();
  LogIn();

  ExpectAFullDiskToRefuseUntilThereIsRoom([&] { disk.Fill(); }, [&] { disk.MakeRoom(); });
  server.reset();
}

// Whatever the disk or the save's files refuse, nothing of the change is kept, the reply says in the player's words
// which file it is, what is wrong with it and what to do, and the same change is taken once the fault is gone. CI may
// not mount a disk to break, so here the backend's seam fails the writes with the errno of each real fault; the next
// test shuts a real disk down where it can.
TEST_F(Saving, AWriteThatTheDiskRefusesIsToldInThePlayersWordsAndStoresNothing) {
  const std::string save = settings.dataDir.string() + "/backend.sqlite";
  const struct {
    const char* fault;
    int error;
    std::vector<std::string> words;
  } cases[] = {
      {"full disk",
       ENOSPC,
       {"There is no room left on the disk that holds the save, " + save + ".", "Free some space"}},
      {"full quota", EDQUOT, {"There is no room left on the disk that holds the save, " + save + "."}},
      {"failing disk",
       EIO,
       {"The disk that holds the save " + save + " fails to write it.",
        "Check that disk, and copy the folder " + settings.dataDir.string() + " to another disk"}},
      // What waits is in the running game alone, so the disk is to take writes again; another folder is for a start.
      {"read-only disk",
       EROFS,
       {"The save " + save + " lies on a disk that can only be read. With the game open, make th", " writable again",
        "refuses until it is checked: then what you did since cannot be saved"}},
      {"read-only save", EACCES, {"The save " + save + " is read-only.", "chmod u+w " + save}},
      {"any other", ENXIO, {"The save " + save + " cannot be written (No such device or address)."}},
  };
  Transact(oneWood);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    server->Inject({.kind = FaultKind::FailingWrites, .times = Fault::kUntilCleared, .error = c.error});
    const auto refused = Transact(Unit("story", c.fault, "1"));
    ASSERT_EQ(refused.status, 200);
    const Json reply = Json::parse(refused.body);
    EXPECT_EQ(reply["success"], false);
    EXPECT_EQ(reply["code"], Reply::kNotStoredCode);
    const std::string message = reply["message"];
    for (const std::string& words : c.words) EXPECT_THAT(message, HasSubstr(words));
    EXPECT_THAT(message, Not(HasSubstr("database")));
    EXPECT_EQ(SaveText(), saveWithOneWood);

    server->ClearFaults();
    EXPECT_EQ(Json::parse(Transact(Unit("bag", "7", R"({"n":1})")).body)["success"], true);
  }
  EXPECT_EQ(SaveText(), saveWithOneWood);
}

// A disk that stops taking writes under the running backend, as a failing one or a pulled USB stick does.
TEST_F(Saving, ARealFailingDiskStoresNothingAndKeepsWhatWasConfirmed) {
  support::FailingDisk disk;
  if (!disk.Mount(folder.Path() + "/failing-disk")) GTEST_SKIP() << "No disk can be made to fail here: " << disk.Why();
  settings.dataDir = disk.Path() + "/data";
  Start();
  LogIn();
  Transact(oneWood);

  // Every try is told the disk's fault in the same words, though only the first fails to write: the ones after
  // already fail to read what the disk dropped from its cache.
  disk.ShutDown();
  for (int tries = 0; tries < 3; ++tries) {
    const Json reply = Json::parse(Transact(Unit("story", "a", "1")).body);
    EXPECT_EQ(reply["code"], Reply::kNotStoredCode);
    EXPECT_THAT(reply["message"].get<std::string>(),
                AllOf(HasSubstr("The disk that holds the save " + settings.dataDir.string() + "/backend.sqlite"),
                      HasSubstr("fails to write it"), HasSubstr("Check that disk")));
  }

  server.reset();
  ASSERT_TRUE(disk.MountAgain()) << disk.Why();
  Start();
  LogIn();
  EXPECT_EQ(SaveText(), saveWithOneWood);
  server.reset();
}

TEST_F(Saving, ImportedSaveReplacesTheOldOneAndExportsAlike) {
  Transact(oneWood);
  const std::string save = R"({"role":{"role_data":{"gold":5}},"map":{"1":{"40":3}},"story":{"story_data":{"a":[1]}}})";
  server->ImportSave("anna", save);

  EXPECT_EQ(server->ExportSave("anna"), save);
  EXPECT_EQ(Call("GetMapData", "?map_id=1")["data"]["40"]["Value"], 3);
}

TEST_F(Saving, AcknowledgedTransactionSurvivesAKill) {
  server.reset();
  support::Child program =
      support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir", settings.dataDir.string(),
                             "--content-dir", settings.contentDir.string()});
  // Its start configuration comes once the save is open.
  const std::optional<std::string> configuration = program.ReadLine(std::chrono::seconds(20));
  ASSERT_TRUE(configuration) << "the backend's program did not start";
  url = Json::parse(*configuration)["serverUrl"];

  Transact(oneWood);
  kill(program.Id(), SIGKILL);
  EXPECT_EQ(program.WaitFor(std::chrono::seconds(20)).code, 128 + SIGKILL);

  Start();
  EXPECT_EQ(SaveText(), saveWithOneWood);
}

// A game's data folder keeps its farm in backend/. The backend's own program, given that folder, serves that farm,
// where it made a new save beside it; given one that holds another save beside it as well, it refuses and changes
// nothing.
TEST_F(Saving, TheProgramGivenAGamesDataFolderServesTheFarmInIt) {
  Transact(oneWood);
  server.reset();
  const std::filesystem::path game = folder.Path() + "/game";
  std::filesystem::create_directories(game);
  std::filesystem::rename(settings.dataDir, game / "backend");
  engine::Files::Write(game / "preferences.json", "{}");
  const auto program = [&] {
    return support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir", game.string(),
                                  "--content-dir", settings.contentDir.string()});
  };

  {
    // Named from the folder that it is started in, as a player types it; the words name it whole, for a game started
    // elsewhere.
    support::Child served =
        support::Child::Start({"/usr/bin/env", "-C", folder.Path(), support::BuildFolder() + "/fernhollow-backend",
                               "--data-dir", "game", "--content-dir", settings.contentDir.string()});
    // Its start configuration comes once the save is open; what it says before, on its errors, comes first.
    std::vector<std::string> said;
    std::optional<std::string> line;
    while ((line = served.ReadLine(std::chrono::seconds(20))) && !line->starts_with("{")) said.push_back(*line);
    ASSERT_TRUE(line) << "the backend's program did not start";
    url = Json::parse(*line)["serverUrl"];
    LogIn();
    EXPECT_EQ(SaveText(), saveWithOneWood);
    EXPECT_THAT(said, testing::ElementsAre("fernhollow-backend: " + game.string() +
                                           " is a game's data folder: serving its farm, in " +
                                           (game / "backend").string() + "."));
    kill(served.Id(), SIGTERM);
    EXPECT_EQ(served.WaitFor(std::chrono::seconds(20)).code, 0);
  }
  EXPECT_FALSE(engine::Files::Exists(game / "backend.sqlite"));

  std::filesystem::copy_file(game / "backend" / "backend.sqlite", game / "backend.sqlite");
  const support::Child::Ending refused = program().WaitFor(std::chrono::seconds(20));
  EXPECT_EQ(refused.code, 1);
  EXPECT_EQ(refused.output, "fernhollow-backend: The folder " + game.string() +
                                " is a game's data folder, whose farm is in " + (game / "backend").string() +
                                ", and it holds another save beside it: " + (game / "backend.sqlite").string() +
                                ". Nothing has been changed. To serve the game's farm, name " +
                                (game / "backend").string() +
                                " with --data-dir; to serve the other, move its files into a folder of their own and "
                                "name that.\n");
  EXPECT_FALSE(engine::Files::Exists(game / "backend.sqlite-wal"));

  // The folder above it, given in its place, holds nothing of a save, where a new one would stand beside the farm.
  std::filesystem::remove(game / "backend.sqlite");
  const std::filesystem::path above = folder.Path();
  const support::Child::Ending refusedAbove =
      support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir", above.string(),
                             "--content-dir", settings.contentDir.string()})
          .WaitFor(std::chrono::seconds(20));
  EXPECT_EQ(refusedAbove.code, 1);
  EXPECT_EQ(refusedAbove.output, "fernhollow-backend: The folder " + above.string() +
                                     " holds no save of its own, and holds a game's data folder: " + game.string() +
                                     ", whose farm is in " + (game / "backend").string() +
                                     ". A new save here would stand beside that farm, so nothing has been made or "
                                     "changed. To play on that farm, name its data folder with --data-dir.\n");
  EXPECT_FALSE(engine::Files::Exists(above / "backend.sqlite"));

  // Two games' data folders in it: the words speak of both farms, where they spoke of one.
  const std::filesystem::path second = above / "second";
  std::filesystem::create_directories(second / "backend");
  std::filesystem::copy_file(game / "backend" / "backend.sqlite", second / "backend" / "backend.sqlite");
  const support::Child::Ending refusedAboveTwo =
      support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir", above.string(),
                             "--content-dir", settings.contentDir.string()})
          .WaitFor(std::chrono::seconds(20));
  EXPECT_EQ(refusedAboveTwo.code, 1);
  EXPECT_EQ(refusedAboveTwo.output,
            "fernhollow-backend: The folder " + above.string() +
                " holds no save of its own, and holds games' data folders: " + game.string() + ", whose farm is in " +
                (game / "backend").string() + "; " + second.string() + ", whose farm is in " +
                (second / "backend").string() +
                ". A new save here would stand beside those farms, so nothing has been made or changed. To play on "
                "one of them, name its data folder with --data-dir.\n");
  EXPECT_FALSE(engine::Files::Exists(above / "backend.sqlite"));
}

}  // namespace
}  // namespace backend
