/*
 * Brings the game from a stored or empty save to an uncovered map, and back there through another
 * login, by running it until its own flags and panels show the wanted state. Start hands the save
 * to the backend before launching, while LogInAgain waits for pending changes to be saved before
 * it leaves the world. Both end in WaitForTheMap, which also gets past the start button.
 */
#include "tests/support/GameDriver.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/ui/EventSystem.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/boot/stages/StageManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/net/NetManager.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/UICollection.h"

namespace support {
namespace {

using namespace Tessel;
using Json = nlohmann::ordered_json;

constexpr int kTutorialOff = 2;
constexpr double kLongestLoadSeconds = 120;

Json ReadSave(const std::string& name) {
  const std::string folder = SourceFolder() + "/tests/scenarios/saves/" + name;
  Json save = Json::object();
  // A merge patch joins objects member by member, but a later file replaces arrays and plain
  // values of an earlier one, and a null removes the member.
  for (const std::string& file : Files::List(folder))
    save.merge_patch(Json::parse(*Files::Read(Path::Join(folder, file))));
  return save;
}

}  // namespace

void GameDriver::Start(Save save, std::string_view changes, Caller caller) {
  Json content = save == Save::New ? Json::object() : ReadSave("after-tutorial");
  content.merge_patch(Json::parse(changes));
  const std::string account = Account();
  // Save::New with the default changes leaves an empty object, so nothing is imported; with a
  // change such as a bag entry, a new game gets a save holding just that.
  if (!content.empty()) Backend().ImportSave(account, content.dump());
  if (save != Save::New && !content.contains("new_hand")) Preferences::SetInt("NewHand", kTutorialOff);

  Launch();
  RunUntil([] { return GameManager::HasLoadedData; }, kLongestLoadSeconds, caller);
  WaitForTheMap(caller);
}

void GameDriver::LogInAgain(Caller caller) {
  WaitUntilSaved(caller);
  // Counted before the stage changes: after one request, the wait below ends at the second.
  // Without it, the old map, still loaded, could satisfy WaitForTheMap at once.
  const int logins = Backend().RequestCount("GetMapData");
  TesselGame::GetStageManager().EnterStage(StageConst::STAGE_LOGIN);
  RunUntil([&] { return Backend().RequestCount("GetMapData") > logins; }, kLongestLoadSeconds, caller);
  WaitForTheMap(caller);
}

void GameDriver::WaitForTheMap(Caller caller) {
  const auto isLoaded = [this] { return !ModuleConst::Isloading && !IsOpen(UIPanel::Loading); };
  RunUntil([&] { return isLoaded() || IsOpen(UIPanel::EnterGame); }, kLongestLoadSeconds, caller);
  if (!isLoaded()) {
    // Unread notices open over the start button as the loading screen goes.
    RunUntil([this] { return !IsOpen(UIPanel::Loading); }, kLongestLoadSeconds, caller);
    if (UICollection::GetIns().IsUIExist(UIPanel::NoticePanel)) Tap("NoticePanel/CloseBtn", caller);
    Tap("StartBtn", caller);
  }

  RunUntil([&] { return isLoaded() && !IsOpen(UIPanel::Dark); }, kLongestLoadSeconds, caller);
}

void GameDriver::WaitUntilSaved(Caller caller) {
  RunFrames(1);
  // Tries rather than fails, so that the message below can tell the network state and what covers
  // the screen.
  if (TryRunUntil(TransactionManagerNew::IsIdle, kLongestLoadSeconds)) return;

  const Handle<Node> cover = EventSystem::Raycast(Screen::Size() / 2.0f);
  Fail(Format("the changes were not saved in {0} s, with the network {1} and {2} in the middle of the screen",
              kLongestLoadSeconds, NetManager::NetClose ? "closed" : "open", cover ? cover->FullPath() : "nothing"),
       caller);
}

int GameDriver::Count(int itemId) const {
  return GameManager::GetItemCnt(itemId);
}

bool GameDriver::IsOpen(UIPanel panel) const {
  return UICollection::GetIns().IsUIShow(panel);
}

void GameDriver::WaitFor(UIPanel panel, Caller caller) {
  constexpr double kPatienceSeconds = 30;
  if (!TryRunUntil([&] { return IsOpen(panel); }, kPatienceSeconds))
    Fail(Format("waited for panel {0}", panel), caller);
}

}  // namespace support
