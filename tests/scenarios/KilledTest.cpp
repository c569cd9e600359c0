// The real program, killed without warning and started again on the same data folder.
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "backend/Backend.h"
#include "engine/base/Files.h"
#include "tests/scenarios/Downloads.h"

namespace Tessel {
namespace {

using namespace std::chrono_literals;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

// Runs the built program as a child process, kills it at a chosen request to the backend, and then
// starts twice more on the same data: once as the program, once as the scenario's own game.
class Killed : public Downloads {
 protected:
  // The program looks for its content beside itself.
  void SetUp() override {
    std::filesystem::copy_file(support::BuildFolder() + "/fernhollow", Program());
    // The link points back at the folder that holds it, so the content is found without a second
    // copy.
    std::filesystem::create_symlink(content.Path(), content.Path() + "/content");
  }

  std::string Program() const { return content.Path() + "/fernhollow"; }

  // It plays on the scenario's backend and data folder.
  void RunTheProgramUntil(const std::function<bool()>& isTimeToKill) {
    // Called for its effect alone, before the program is pointed at the data folder.
    game.Backend();
    std::string arguments[] = {Program(), "--headless", "--size=320x200", "--data-dir=" + game.DataFolder(),
                               "--config=" + game.DataFolder() + "/config.json"};
    // posix_spawn takes writable pointers ended by a null. They point into the strings above,
    // which must stay alive and unchanged.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t process = 0;
    ASSERT_EQ(posix_spawn(&process, argv.front(), nullptr, nullptr, argv.data(), environ), 0);
    const auto end = std::chrono::steady_clock::now() + 2min;
    while (!isTimeToKill() && std::chrono::steady_clock::now() < end) {
      // With WNOHANG, waitpid gives 0 while the child still runs.
      ASSERT_EQ(waitpid(process, nullptr, WNOHANG), 0) << "the program ended by itself";
      std::this_thread::sleep_for(1ms);
    }
    // SIGKILL cannot be caught, so the program gets no chance to save or tidy up. The waitpid
    // after it reaps the child.
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
    // Tells a kill at the right moment from one after two minutes of waiting.
    ASSERT_TRUE(isTimeToKill());
  }

  void RunTheProgramForRequests(const std::string& service, int count) {
    // Earlier runs have made requests too: with 5 already counted, a count of 20 kills at 25.
    const int before = game.Backend().RequestCount(service);
    RunTheProgramUntil([&] { return game.Backend().RequestCount(service) >= before + count; });
  }

  void ExpectTheNextStartToReachTheMap() {
    RunTheProgramForRequests("GetMapData", 1);
    EXPECT_THAT(Files::Read(game.DataFolder() + "/fernhollow.log").value(),
                Not(AnyOf(HasSubstr(" error: "), HasSubstr(" exception: "))));

    // Only the scenario's own game can press the start button.
    game.Launch();
    game.WaitFor(UIPanel::EnterGame);
    game.WaitForTheMap();
  }

  nlohmann::json Save() { return nlohmann::json::parse(game.Backend().ExportSave(game.Account())); }
};

TEST_F(Killed, DuringTheFirstDownloadItStartsAgain) {
  OutdateThePackage();
  RunTheProgramForRequests("cdn", 20);
  ExpectTheNextStartToReachTheMap();
}

TEST_F(Killed, WhileSavingItKeepsWhatWasAcknowledged) {
  UseOwnServerList();
  ServeList(packedList);
  game.Backend().ImportSave(game.Account(), R"({"role": {"role_data": {"level": 3, "gold": 777}}})");
  RunTheProgramForRequests("PostTransaction", 2);
  const nlohmann::json acknowledged = Save();
  // The imported save has the single group "role", so a larger size means that groups have been
  // added since.
  EXPECT_GT(acknowledged.size(), 1);

  ExpectTheNextStartToReachTheMap();
  const nlohmann::json later = Save();
  EXPECT_EQ(later["role"]["role_data"]["gold"], 777);
  // Only the groups are compared, since the later start may change their values.
  for (const auto& group : acknowledged.items()) EXPECT_TRUE(later.contains(group.key())) << group.key();
}

}  // namespace
}  // namespace Tessel
