#include "app/LostDeviceId.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <vector>

#include "backend/Backend.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Preferences.h"
#include "engine/device/ProtectedStore.h"
#include "engine/device/SystemDialog.h"
#include "engine/device/SystemInfo.h"

namespace app {
namespace {

using namespace engine;

// More buttons than this do not fit a box; the farms played longest ago stay in the save, unoffered.
constexpr std::size_t kMostFarmsOffered = 4;
constexpr const char* kQuit = "Quit";

bool IsLost() {
  return SystemInfo::StoredDeviceId().empty();
}

// A folder that never held an id is new, not one that lost it. The id is sealed as soon as it is made, so the key of
// what is sealed tells of it when both of its files were deleted.
bool HadDeviceId() {
  return Files::Exists(SystemInfo::DeviceIdFile()) || Files::Exists(Preferences::FilePath()) ||
         !Preferences::SetAsideFile().empty() || ProtectedStore::HasSealedHere();
}

// The date and the hour, which a box keeps on one line.
std::string When(std::int64_t seconds) {
  const DateTime when = DateTime::Local(seconds);
  return Format("{0}{1}at{1}{2}", when.ToString("yyyy-MM-dd"), kNoBreakSpace, when.ToString("HH:mm"));
}

std::string Describe(const backend::DeviceFarm& farm) {
  const std::string when =
      farm.isDayOnly ? DateTime::Utc(farm.lastPlayed).ToString("yyyy-MM-dd") : When(farm.lastPlayed);
  return Format("level{0}{1}, begun on {2} and last played on {3}", kNoBreakSpace, farm.level, When(farm.started),
                when);
}

// What became of the id's sealed copy, completing "and ...": its preferences missing, set aside as the start found
// them, or read and without it.
std::string WhatOfTheSealedCopy() {
  const std::string& file = Preferences::FilePath();
  const std::string& setAside = Preferences::SetAsideFile();
  const std::error_code fault = Preferences::SetAsideFault();
  if (!setAside.empty() && fault == std::errc::is_a_directory) {
    return Format("a folder stood in the place of {0}, which holds its copy; the folder is kept as it was, as {1}",
                  file, setAside);
  }
  if (!setAside.empty() && fault) {
    return Format("{0}, which holds its copy, cannot be read ({1}); it is kept as it was, as {2}", file,
                  fault.message(), setAside);
  }
  if (!setAside.empty()) {
    return Format("{0}, which holds its copy, is damaged; it is kept as it was, as {1}", file, setAside);
  }
  if (!Files::Exists(file)) return Format("{0}, which holds its copy, is missing too", file);
  return Format("{0} holds no copy of it", file);
}

// Which files are lost, and where a damaged id is kept once the game plays on.
std::string WhatIsLost(std::string_view whenKept) {
  const std::string file = SystemInfo::DeviceIdFile();
  if (!Files::Exists(file)) {
    return Format("This device's id is lost: {0} is missing, and {1}.", file, WhatOfTheSealedCopy());
  }
  return Format("This device's id is lost: {0} is damaged, and {1}. {2} damaged id is kept as it was, as {3}.", file,
                WhatOfTheSealedCopy(), whenKept, Files::SetAsideName(file));
}

// The box's words go to stderr as well, for a player who started the game from a terminal; without a window, to the
// log too.
void Say(const SystemDialog& dialog, bool isHeadless) {
  const std::string text = Replace(dialog.text, kNoBreakSpace, " ");
  std::fprintf(stderr, "fernhollow: %s\n", Replace(text, "\n\n", " ").c_str());
  if (isHeadless) Log::Warning(text);
}

std::string ListOf(const std::vector<backend::DeviceFarm>& farms) {
  std::string list;
  for (std::size_t n = 0; n < farms.size(); ++n) list += Format("\n{0}. A farm at {1}", n + 1, Describe(farms[n]));
  return list;
}

// The box has room for a few: the farm played last, and of the others those that went furthest, since a farm that a
// lost id made anew is played later than the old one but holds less. They are listed as they were played.
std::vector<backend::DeviceFarm> FarmsToOffer(const std::vector<backend::DeviceFarm>& farms) {
  if (farms.size() <= kMostFarmsOffered) return farms;

  std::vector<std::size_t> others(farms.size() - 1);
  std::iota(others.begin(), others.end(), 1);
  std::ranges::stable_sort(others, std::greater(), [&](std::size_t n) { return farms[n].level; });
  others.resize(kMostFarmsOffered - 1);
  std::ranges::sort(others);

  std::vector<backend::DeviceFarm> offered = {farms.front()};
  for (const std::size_t n : others) offered.push_back(farms[n]);
  return offered;
}

// Without a window the farm played last is taken, as it is when the save holds no other. Gives the chosen farm's
// device.
std::optional<std::string> ChooseFarm(const std::vector<backend::DeviceFarm>& farms, const std::string& saveFolder,
                                      bool isHeadless, const AskPlayer& ask) {
  const std::string file = SystemInfo::DeviceIdFile();
  if (farms.size() == 1 || isHeadless) {
    const std::string found =
        farms.size() == 1 ? Format("The save in {0} holds one farm, at {1}.", saveFolder, Describe(farms.front()))
                          : Format("The save in {0} holds {1} farms; the one played last is at {2}.", saveFolder,
                                   farms.size(), Describe(farms.front()));
    const SystemDialog told{.title = "Fernhollow: your farm is found again",
                            .text = Format("{0}\n\n{1} The game signs in to it and writes its id back to {2}.",
                                           WhatIsLost("The"), found, file),
                            .buttons = {"Play"}};
    Say(told, isHeadless);
    if (!isHeadless) ask(told);
    return farms.front().device;
  }

  const std::vector<backend::DeviceFarm> offered = FarmsToOffer(farms);
  std::string text = Format(
      "{0}\n\nThe save in {1} holds {2} farms. Choose yours: the game signs in to it and writes its id back to {3}. "
      "The others stay in the save as they are.\n{4}",
      WhatIsLost("Once you choose, the"), saveFolder, farms.size(), file, ListOf(offered));
  const std::size_t unoffered = farms.size() - offered.size();
  if (unoffered == 1) text += "\n\nOne more farm, played longer ago and no further along, stays in the save as it is.";
  if (unoffered > 1) {
    text +=
        Format("\n\n{0} more farms, played longer ago and no further along, stay in the save as they are.", unoffered);
  }

  SystemDialog question{.title = "Fernhollow: which farm is yours?", .text = text, .buttons = {}};
  for (std::size_t n = 0; n < offered.size(); ++n) question.buttons.push_back(Format("Farm {0}", n + 1));
  question.buttons.push_back(kQuit);
  Say(question, isHeadless);
  const std::optional<int> chosen = ask(question);
  if (!chosen || *chosen < 0 || *chosen >= static_cast<int>(offered.size())) return std::nullopt;
  return offered[static_cast<std::size_t>(*chosen)].device;
}

}  // namespace

bool FindFarmOfLostDeviceId(backend::Backend& backend, const std::string& saveFolder, bool isHeadless,
                            const AskPlayer& ask) {
  if (!IsLost()) return true;
  const std::vector<backend::DeviceFarm> farms = backend.DeviceFarms();
  // A new player, and told so when the id is made.
  if (farms.empty()) return true;

  const std::optional<std::string> chosen = ChooseFarm(farms, saveFolder, isHeadless, ask);
  if (!chosen) return false;
  SystemInfo::RestoreDeviceId(*chosen);
  return true;
}

bool TellFarmOfLostDeviceIdIsOutOfReach(const std::string& configFile, bool isHeadless, const AskPlayer& ask) {
  if (!IsLost() || !HadDeviceId()) return true;

  const std::string text = Format(
      "{0}\n\nThe servers that {1} names know your farm by that id alone, so it cannot be reached from this device: "
      "the game would sign in there as a new player, and your farm stays on the server as it was.\n\nTo have it back, "
      "quit and put the old id, 32 digits and letters a to f on one line, in {2} again, from a copy of this folder, "
      "then start the game again.",
      WhatIsLost("If you play on, the"), configFile, SystemInfo::DeviceIdFile());
  const SystemDialog question{
      .title = "Fernhollow: your farm cannot be reached", .text = text, .buttons = {"Play as a new player", kQuit}};
  Say(question, isHeadless);
  return isHeadless || ask(question) == 0;
}

}  // namespace app
