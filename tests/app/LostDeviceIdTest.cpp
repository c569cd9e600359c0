// The box that a device which lost its id meets in a window, answered as the player would answer it.
#include "app/LostDeviceId.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"
#include "tests/support/common/TestFolders.h"

namespace app {
namespace {

using engine::Files;
using testing::HasSubstr;

constexpr std::int64_t kNoon = 1'700'049'600;  // 2023-11-15 12:00:00 UTC
constexpr std::int64_t kDay = 24 * 60 * 60;

class LostDeviceIdBox : public testing::Test {
 protected:
  // The data folder as the game opens it, and the save in its backend/.
  void Open(const std::string& name) {
    data = folder.Path() + "/" + name;
    engine::Application::Configure({.persistentFolder = data});
    server.reset();
    server.emplace(backend::Settings{.dataDir = data + "/backend", .contentDir = support::SourceFolder() + "/content"});
  }

  // A farm at that level, begun and played that many days after the first.
  void Play(const std::string& device, int level, int day) {
    server->SetTime(kNoon + day * kDay);
    server->ImportSave(server->GuestAccount(device),
                       R"({"role":{"role_data":{"level":)" + std::to_string(level) + "}}}");
  }

  // Both of the id's copies gone, as the box finds them.
  void LoseTheId() {
    Files::Delete(engine::SystemInfo::DeviceIdFile());
    engine::Preferences::DeleteAll();
  }

  // Answers the box with that button, or closes it, and keeps what it said.
  bool FindFarm(std::optional<int> answer) {
    return FindFarmOfLostDeviceId(*server, data + "/backend", /*isHeadless=*/false,
                                  [&](const engine::SystemDialog& box) {
                                    asked = box;
                                    return answer;
                                  });
  }

  // The level of each farm that the box lists, in its order.
  std::vector<int> ListedLevels() const {
    std::vector<int> levels;
    const std::regex line(R"(\n\d\. A farm at level[^0-9]+(\d+),)");
    for (std::sregex_iterator found(asked.text.begin(), asked.text.end(), line), end; found != end; ++found) {
      levels.push_back(std::stoi((*found)[1]));
    }
    return levels;
  }

  support::TemporaryFolder folder;
  std::string data;
  std::optional<backend::Backend> server;
  engine::SystemDialog asked;
};

std::string Device(char letter) {
  return std::string(32, letter);
}

// The farm that the lost id made anew is played last and holds least, so the box offers it beside the farms that went
// furthest, and each button signs in to the farm listed under its number.
TEST_F(LostDeviceIdBox, OffersTheFarmPlayedLastBesideThoseThatWentFurthestAndSignsInToTheOneChosen) {
  Open("data");
  const struct {
    char device;
    int level;
  } farms[] = {{'a', 9}, {'b', 2}, {'c', 6}, {'d', 1}, {'e', 4}, {'f', 1}};
  for (const auto& farm : farms) Play(Device(farm.device), farm.level, static_cast<int>(&farm - farms));
  const auto deviceAtLevel = [&](int level) {
    for (const auto& farm : farms) {
      if (farm.level == level && farm.device != 'f') return Device(farm.device);
    }
    return Device('f');
  };

  LoseTheId();
  ASSERT_FALSE(FindFarm(std::nullopt));
  EXPECT_EQ(asked.title, "Fernhollow: which farm is yours?");
  EXPECT_THAT(asked.buttons, testing::ElementsAre("Farm 1", "Farm 2", "Farm 3", "Farm 4", "Quit"));
  // Listed as they were played, the one played last first.
  const std::vector<int> listed = ListedLevels();
  EXPECT_THAT(listed, testing::ElementsAre(1, 4, 6, 9));
  EXPECT_THAT(asked.text, HasSubstr("The save in " + data + "/backend holds 6 farms."));
  EXPECT_THAT(asked.text, HasSubstr("2 more farms, played longer ago and no further along, stay in the save"));
  ASSERT_EQ(listed.size(), 4);

  for (int button = 0; button < 4; ++button) {
    SCOPED_TRACE(asked.buttons[static_cast<std::size_t>(button)]);
    LoseTheId();
    EXPECT_TRUE(FindFarm(button));
    const std::string expected = button == 0 ? Device('f') : deviceAtLevel(listed[static_cast<std::size_t>(button)]);
    EXPECT_EQ(engine::SystemInfo::StoredDeviceId(), expected);
    EXPECT_EQ(Files::Read(engine::SystemInfo::DeviceIdFile()), expected + "\n");
  }

  LoseTheId();
  EXPECT_FALSE(FindFarm(4)) << "Quit";
  EXPECT_FALSE(Files::Exists(engine::SystemInfo::DeviceIdFile()));
  EXPECT_EQ(server->DeviceFarms().size(), 6);

  // Without a window there is no one to ask: the farm played last is taken.
  EXPECT_TRUE(FindFarmOfLostDeviceId(*server, data + "/backend", /*isHeadless=*/true,
                                     [](const engine::SystemDialog&) -> std::optional<int> {
                                       ADD_FAILURE() << "asked without a window";
                                       return std::nullopt;
                                     }));
  EXPECT_EQ(engine::SystemInfo::StoredDeviceId(), Device('f'));
}

// On servers elsewhere the farm cannot be looked for: the player plays on as a new player there, or quits.
TEST_F(LostDeviceIdBox, OutOfReachPlaysOnAsANewPlayerOnlyWhenThePlayerSaysSo) {
  Open("data");
  Files::Write(engine::SystemInfo::DeviceIdFile(), "not an id\n");
  const struct {
    std::optional<int> answer;
    bool playsOn;
  } answers[] = {{0, true}, {1, false}, {std::nullopt, false}};
  for (const auto& a : answers) {
    engine::SystemDialog shown;
    EXPECT_EQ(TellFarmOfLostDeviceIdIsOutOfReach("servers.json", /*isHeadless=*/false,
                                                 [&](const engine::SystemDialog& box) {
                                                   shown = box;
                                                   return a.answer;
                                                 }),
              a.playsOn);
    EXPECT_THAT(shown.buttons, testing::ElementsAre("Play as a new player", "Quit"));
    EXPECT_EQ(Files::Read(engine::SystemInfo::DeviceIdFile()), "not an id\n");
  }
}

// The id is sealed among the preferences too, so the box says what became of that copy as well.
TEST_F(LostDeviceIdBox, SaysWhatBecameOfThePreferencesThatHeldTheIdsCopy) {
  const struct {
    const char* preferences;
    std::function<void(const std::string& file)> make;
    const char* told;  // "@" for the file, "#" for where it is kept.
  } cases[] = {
      {"missing", [](const std::string&) {}, "@, which holds its copy, is missing too"},
      {"damaged", [](const std::string& file) { Files::Write(file, "{\"lastMap\": 3"); },
       "@, which holds its copy, is damaged; it is kept as it was, as #"},
      {"a folder", [](const std::string& file) { std::filesystem::create_directories(file + "/inside"); },
       "a folder stood in the place of @, which holds its copy; the folder is kept as it was, as #"},
      {"read, without the id", [](const std::string& file) { Files::Write(file, "{}"); }, "@ holds no copy of it"},
  };
  for (const auto& c : cases) {
    for (const bool isIdDamaged : {false, true}) {
      SCOPED_TRACE(std::string(c.preferences) + (isIdDamaged ? ", the id damaged" : ", the id missing"));
      const std::string name = std::to_string(&c - cases) + (isIdDamaged ? "-damaged" : "-missing");
      const std::string preferences = folder.Path() + "/" + name + "/preferences.json";
      const std::string idFile = folder.Path() + "/" + name + "/device-id";
      std::filesystem::create_directories(folder.Path() + "/" + name);
      c.make(preferences);
      if (isIdDamaged) Files::Write(idFile, "not an id\n");
      Open(name);
      Play(Device('a'), 3, 0);

      EXPECT_TRUE(FindFarm(0));
      std::string told = std::regex_replace(c.told, std::regex("@"), preferences);
      told = std::regex_replace(told, std::regex("#"), folder.Path() + "/" + name + "/preferences.damaged-1.json");
      const std::string id = isIdDamaged ? idFile + " is damaged, and " : idFile + " is missing, and ";
      EXPECT_THAT(asked.text, HasSubstr("This device's id is lost: " + id + told + "."));
      if (isIdDamaged) {
        EXPECT_THAT(asked.text, HasSubstr("The damaged id is kept as it was, as " + idFile + ".damaged-1."));
      }
      EXPECT_EQ(engine::SystemInfo::StoredDeviceId(), Device('a'));
    }
  }
}

}  // namespace
}  // namespace app
