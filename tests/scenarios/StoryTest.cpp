#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "backend/Fault.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionModule.h"
#include "game/missions/MissionTypes.h"
#include "game/missions/actions/MissionActionFactory.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Story.h"
#include "game/staticdata/rows/Talk.h"
#include "game/story/StoryMoudle.h"
#include "game/story/player/OperaEnv.h"
#include "game/story/player/OperaRecoder.h"
#include "game/story/player/StoryNpc.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using backend::Fault;
using backend::FaultKind;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr int kOpening = 1;
constexpr int kFirstOrder = 300002;
constexpr int kBasket = 300003;
constexpr int kExperiment = 300004;
constexpr int kLamp = 300005;
constexpr int kNorthLane = 300006;
// Plus the scene's id.
constexpr int kArrivals = 300010;
constexpr int kGiftTree = 300102;
constexpr int kOldCamp = 293007;
constexpr int kTheLight = 293006;
constexpr int kResinAndNeedles = 10016;
constexpr int kTheFernhollowLight = 10031;
constexpr int kSmokeInTheTrees = 10017;
constexpr int kCampPoint = 290171;
// The captain's line at the camp.
constexpr int kCampAhead = 294080;
constexpr int kPines = 290161;
constexpr int kPinewood = 2;
constexpr char kSeasoned[] = R"(, "role": {"role_data": {"level": 7}})";

class Stories : public support::Scenario {
 protected:
  static StoryMoudle& Module() { return StoryMoudle::Get(); }
  static bool IsPlaying() { return Module().Opera()->IsPlaying(); }

  void StartWithPlayed(const std::string& ids, const std::string& role = {}) {
    game.Start(support::Save::AfterTutorial, R"({"story": {"story_data": {"c": ")" + ids + R"("}})" + role + "}");
  }

  void PlayScript(std::string_view text) {
    Module().Opera()->reset();
    Module().Opera()->Script().Instructions().loadScript(text);
    Module().Opera()->play();
  }

  // Taps through dialogues and bubbles, and takes a picture of the first line; `onLine` sees each line before its tap.
  void ReadUntil(const std::function<bool()>& isDone, std::string picture = {},
                 const std::function<void()>& onLine = {}) {
    constexpr int kMostSteps = 200;
    for (int step = 0; !isDone(); ++step) {
      if (step == kMostSteps) game.Fail("the story does not go on");

      game.RunFor(0.5);
      if (!game.IsShown("NPCTalkPanelNew/ArrowImg") && !game.IsOpen(UIPanel::Conversation)) continue;
      if (!picture.empty()) game.Screenshot("story_" + std::exchange(picture, {}));
      if (onLine) onLine();
      game.TapAt({300, 300});
    }
  }

  // Reads a story through as ReadUntil does and returns the lines it showed, in a bubble or a dialogue, one for each
  // tap that moved it on; takes the picture `story_<picture>` of the first line that holds `pictured`.
  std::vector<std::string> ReadLines(int story, std::string_view pictured = {}, std::string picture = {}) {
    std::vector<std::string> lines;
    const auto note = [&](const char* path) {
      if (!game.IsShown(path)) return;
      // A dialogue writes its line out letter by letter.
      std::string text = game.TextOf(path);
      for (game.RunFor(0.5); game.IsShown(path) && game.TextOf(path) != text; game.RunFor(0.5))
        text = game.TextOf(path);
      if (!pictured.empty() && text.find(pictured) != std::string::npos) {
        game.Screenshot("story_" + std::exchange(picture, {}));
        pictured = {};
      }
      lines.push_back(std::move(text));
    };
    ReadUntil([&] { return Module().GetStoryPlayed(story); }, {},
              [&] {
                note("NPCTalkPanel/Desc");
                note("NPCTalkPanelNew/TalkContentTxt");
              });
    return lines;
  }

  void ReadToTheEnd(int story, std::string picture = {}) {
    ReadUntil([=] { return Module().GetStoryPlayed(story); }, std::move(picture));
  }

  // The sprites that the screen text shows beside its words.
  std::vector<std::string> CardPictures() {
    std::vector<std::string> sprites;
    for (const Handle<Image>& picture : game.Widget("ScreenTextPanel").GetComponentsInChildren<Image>()) {
      if (picture->GetSprite()) sprites.push_back(picture->GetSprite()->Name());
    }
    return sprites;
  }

  // Offers and the like would hold the queue that stories wait in.
  void ClosePopups() {
    for (game.RunFor(1); game.IsShown("CloseBtn"); game.RunFor(1)) game.Tap("CloseBtn");
  }

  void SailTo(int scene) {
    ClosePopups();
    game.OpenIsland(scene);
    if (!GameManager::GetSceneModule().SwitchScene(scene)) game.Tap("OkBtn");
    game.RunFor(1);
    game.WaitForTheMap();
    ClosePopups();
  }
};

TEST_F(Stories, TheOpeningPlaysOnceAndLeavesNothingBehind) {
  StartWithPlayed("");
  game.WaitFor(UIPanel::ScreenText);
  game.Screenshot("story_letter");
  EXPECT_FALSE(UICollection::GetIns().BackRoot()->IsActiveSelf());

  game.WaitFor(UIPanel::Video);
  game.RunFor(1);
  game.Tap("MoviePanel/view");
  game.Screenshot("story_movie");
  game.Tap("MoviePanel/Skip");
  EXPECT_FALSE(game.IsOpen(UIPanel::Video));

  ReadToTheEnd(kOpening, "opening");
  EXPECT_TRUE(UICollection::GetIns().BackRoot()->IsActiveSelf());
  EXPECT_EQ(MapHelper::GetSpriteInfoByTag("main")->RowIndex(), 44);
  for (const auto& [id, sprite] : MapHelper::GetAllSprites()) EXPECT_FALSE(sprite->CreateByStory());

  game.LogInAgain();
  game.RunFor(1);
  EXPECT_FALSE(IsPlaying());
  EXPECT_EQ(Module().ExportToJson(), R"({"c":"1;","lps":0})");
}

// The letter that brings Wren tells of the lamp gone out, and the last card of the light that has not gone out since.
TEST_F(Stories, EachCardShowsTheLighthouseAsItsWordsTellOfIt) {
  StartWithPlayed("");
  game.WaitFor(UIPanel::ScreenText);
  EXPECT_THAT(CardPictures(), AllOf(Contains("lighthouse_ruin_icon"), Not(Contains("lighthouse_icon"))));
  game.WaitFor(UIPanel::Video);
  game.RunFor(1);
  game.Tap("MoviePanel/view");
  game.Tap("MoviePanel/Skip");
  ReadToTheEnd(kOpening);

  Module().PlayStory(kTheLight, /*rightNow=*/true);
  ReadUntil([&] { return game.IsOpen(UIPanel::ScreenText); });
  game.RunFor(1);
  game.Screenshot("story_the_light_card");
  EXPECT_THAT(CardPictures(), AllOf(Contains("lighthouse_icon"), Not(Contains("lighthouse_ruin_icon"))));
  ReadToTheEnd(kTheLight);
}

// The disk fills at the news of a first start, and the first save after the start button is refused just before the
// opening begins. The box that tells of the disk stays over the opening as it begins, to be answered there; the story
// then goes on, and the sign stands for the box once the story is over.
TEST_F(Stories, AFullDiskToldAsTheOpeningBeginsStaysOverItUntilItIsAnswered) {
  // CI cannot fill a disk of its own, so the backend's seam refuses every save as a full disk does.
  game.Errors().Allow("保存 失败");
  game.Launch();
  game.RunUntil([&] { return game.IsShown("NoticePanel/BackImg/CloseBtn"); });
  game.Tap("NoticePanel/BackImg/CloseBtn");
  game.Backend().Inject({.service = "PostTransaction", .kind = FaultKind::FullDisk, .times = Fault::kUntilCleared});
  game.RunUntil([&] { return game.IsShown("StartBtn_01"); });
  game.Tap("StartBtn_01");
  game.RunUntil([&] { return game.IsShown("MessageBoxPanel"); });
  EXPECT_FALSE(IsPlaying());

  game.WaitFor(UIPanel::ScreenText);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Progress is not being saved");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), HasSubstr("no room left on the disk"));
  game.Screenshot("story_over_save_not_kept");
  game.TapAsAPerson("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));

  game.WaitFor(UIPanel::Video);
  game.RunFor(1);
  game.Tap("MoviePanel/view");
  game.Tap("MoviePanel/Skip");
  ReadToTheEnd(kOpening);
  game.RunFor(3);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_TRUE(UnsavedProgress::IsSignDue());
  EXPECT_FALSE(TransactionManagerNew::IsIdle());
}

// Another program writes a few bytes into the save while the opening's dialogue waits for a tap, as `dd conv=notrunc`
// writes them. The backend sees it within a second or so and writes the save back; the box that says so comes at once,
// over the dialogue, with no tap needed, and takes its own tap: the dialogue stays on its line and goes on after.
TEST_F(Stories, ASaveWrittenIntoWhileADialogueWaitsIsToldOverItAtOnce) {
  StartWithPlayed("");
  game.WaitFor(UIPanel::Video);
  game.RunFor(1);
  game.Tap("MoviePanel/view");
  game.Tap("MoviePanel/Skip");
  game.RunUntil([&] { return game.IsShown("NPCTalkPanelNew/TalkContentTxt"); });
  // A dialogue writes its line out letter by letter.
  std::string line = game.TextOf("NPCTalkPanelNew/TalkContentTxt");
  for (game.RunFor(0.5); game.TextOf("NPCTalkPanelNew/TalkContentTxt") != line; game.RunFor(0.5)) {
    line = game.TextOf("NPCTalkPanelNew/TalkContentTxt");
  }

  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  std::fstream(save, std::ios::binary | std::ios::in | std::ios::out).seekp(4096 + 2000) << "xxxx";
  // The backend's watch keeps its own time, which the game's stepped clock does not hold.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!game.IsShown("MessageBoxPanel") && std::chrono::steady_clock::now() < deadline) {
    game.RunFor(0.04);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(game.IsShown("MessageBoxPanel")) << "No box while the story plays";
  EXPECT_TRUE(IsPlaying());
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "About your save");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr("Another program changed bytes inside the save"), HasSubstr(save.string())));
  game.Screenshot("story_save_written_into");

  game.TapAsAPerson("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_EQ(game.TextOf("NPCTalkPanelNew/TalkContentTxt"), line);
  ReadToTheEnd(kOpening);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
}

TEST_F(Stories, OneThatWaitsInTheQueueSurvivesANewLogin) {
  StartWithPlayed("1;x;;");
  Module().PlayStory(kFirstOrder, /*rightNow=*/false);
  Module().PlayStory(kExperiment, /*rightNow=*/false);
  game.Widget("StoryPaoPaoItem");
  game.RunFor(0.6);
  game.Screenshot("story_icon_bubble");
  ReadToTheEnd(kFirstOrder);
  game.WaitFor(UIPanel::AVG);

  game.LogInAgain();
  ReadToTheEnd(kExperiment, "experiment");
}

TEST_F(Stories, AChoicePaysItsAnswersReward) {
  StartWithPlayed("1;");
  const int gold = game.Count(kGoldId);
  Module().PlayStory(kBasket, /*rightNow=*/true);
  ReadUntil([&] { return game.IsOpen(UIPanel::Choose); });
  game.RunUntil([&] { return game.IsShown("ChoosePanel/Grid"); }, 2);
  game.Screenshot("story_choice");

  game.Tap("ChoosePanel/Grid/lab[0]");
  game.RunFor(1);
  game.Screenshot("story_choice_detail");
  game.Tap("openBtn");
  game.RunFor(1.5);
  game.Screenshot("story_choice_reward");
  ReadToTheEnd(kBasket);

  game.LogInAgain();
  EXPECT_EQ(game.Count(kGoldId), gold + 60);
}

// Grandpa Alder and Hazel speak in turn, and neither stands over the other.
TEST_F(Stories, TheBasketsSpeakersStandApart) {
  StartWithPlayed("1;");
  Module().PlayStory(kBasket, /*rightNow=*/true);
  int lines = 0;
  for (int step = 0; !game.IsOpen(UIPanel::Choose); ++step) {
    if (step == 100) game.Fail("the story does not come to its choice");
    game.RunFor(0.5);
    if (!game.IsShown("NPCTalkPanelNew/ArrowImg")) continue;

    std::vector<Rect> portraits;
    for (int place = 1; place <= 4; ++place) {
      const Handle<Node> portrait = game.FindWidget(Format("NPCTalkPanelNew/NpcImg{0}", place));
      if (portrait) portraits.push_back(portrait->GetRectTransform()->WorldRect());
    }
    EXPECT_EQ(portraits.size(), 2u) << "line " << lines;
    for (size_t i = 0; i < portraits.size(); ++i) {
      for (size_t j = i + 1; j < portraits.size(); ++j) EXPECT_FALSE(portraits[i].Overlaps(portraits[j])) << lines;
    }
    if (lines++ == 0) game.Screenshot("story_basket");
    game.TapAt({300, 300});
  }
  EXPECT_EQ(lines, 2);
}

// An impatient person taps the gift again and again while it opens: until the story is over, no tap reaches the
// map beneath it.
TEST_F(Stories, TapsOnAnOpeningGiftStayOffTheMapUntilTheStoryEnds) {
  StartWithPlayed("1;");
  Module().PlayStory(kBasket, /*rightNow=*/true);
  ReadUntil([&] { return game.IsOpen(UIPanel::Choose); });
  game.RunUntil([&] { return game.IsShown("ChoosePanel/Grid"); }, 2);
  game.TapAsAPerson("ChoosePanel/Grid/lab[1]");
  // Where the button rests once its panel has grown in.
  game.RunFor(support::GameRun::kLookSeconds);
  const Vec2 gift = game.PlaceOf(game.Widget("openBtn"));

  Object listener;
  int reachedTheMap = 0;
  for (const int id : {GameEvents::EVENT_MAP_TOUCH, GameEvents::EVENT_MAP_CLICK_OBJECT}) {
    TesselGame::GetDataDispatcher().RegisterDataListener(
        id, {&listener, [&](int, int64_t, IShareableData*) { ++reachedTheMap; }});
  }
  game.TapAsAPerson(gift);
  constexpr int kMostTaps = 40;
  for (int tap = 0; !Module().GetStoryPlayed(kBasket); ++tap) {
    if (tap == kMostTaps) game.Fail("the story does not end");
    game.LongPressAt(gift, support::GameRun::kPressSeconds);
    game.RunFor(0.25);
  }
  EXPECT_EQ(reachedTheMap, 0);
}

// Clearing the stump at the mist's edge on the north lane plays its story: the camera goes up the lane and the mist
// draws back. The HUD is away for that time, so a tap where the mission button was goes to the story; once the story
// is over a person's tap on the button opens the missions.
TEST_F(Stories, TheMissionButtonIsAwayDuringTheNorthLaneAndAnswersAfterIt) {
  StartWithPlayed("1;");
  const Vec2 missionButton = game.PlaceOf(game.Widget("MissionBtn"));
  Module().PlayStory(*StaticDataFactory::findStory(kNorthLane), /*force=*/true, /*rightNow=*/false);
  game.Widget("MistHintPanel/IconImg");
  EXPECT_FALSE(game.IsShown("MissionBtn"));
  game.TapAsAPerson(missionButton);
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));

  ReadUntil([] { return !IsPlaying(); });
  game.TapAsAPerson("MissionBtn");
  game.WaitFor(UIPanel::Mission);
}

TEST_F(Stories, PicturesAndHintsComeAndGo) {
  StartWithPlayed("1;");
  Module().PlayStory(kLamp, /*rightNow=*/true);
  game.WaitFor(UIPanel::ShowPicture);
  game.RunFor(1);
  game.Screenshot("story_picture");
  ReadToTheEnd(kLamp);
  EXPECT_FALSE(game.IsOpen(UIPanel::ShowPicture));

  for (int round = 0; round < 2; ++round) {
    Module().PlayStory(*StaticDataFactory::findStory(kNorthLane), /*force=*/true, /*rightNow=*/false);
    game.Widget("MistHintPanel/IconImg");
    game.RunFor(1);
    game.Screenshot("story_mist_hint");
    ReadUntil([] { return !IsPlaying(); });
  }
}

TEST_F(Stories, EachIslandGreetsThePlayer) {
  StartWithPlayed("1;", kSeasoned);
  for (const int scene : {2, 4, 3}) {
    SailTo(scene);
    ReadToTheEnd(kArrivals + scene, Format("arrival_{0}", scene));
  }
}

// The pinewood's first mission already points into the mist, so landing there tells, once, how the mist is lifted; the
// claim that makes the camp the way forward only shows the camp, and the next login tells neither again.
TEST_F(Stories, TheMistIsExplainedOnceOnLandingWhereTheFirstMissionPointsIntoIt) {
  constexpr char kRule[] = "The mist lifts where the way is cleared.";
  StartWithPlayed(
      "1;", Format(R"({0}, "mission": {{"mission_list": {{"h": true, "1": {{"u": 1, "i": {1}, "s": 2}}}}}})", kSeasoned,
                   kResinAndNeedles));
  SailTo(kPinewood);
  const std::vector<std::string> onLanding = ReadLines(kArrivals + kPinewood, kRule, "the_mist_lifts");
  EXPECT_THAT(onLanding, Contains(HasSubstr(kRule)).Times(1));

  const Ref<MissionActionBase> pines = MissionActionFactory::CreateMissionCondation(kPines);
  ASSERT_TRUE(pines);
  pines->Hint(/*position=*/{}, /*tipsShow=*/false);
  const Ref<MSpriteInfo> pointed = MapHelper::GetSpriteInfoById(GetWayMoudule::Get().CurFindSpriteSpriteID());
  ASSERT_TRUE(pointed) << "the first mission points at nothing";
  EXPECT_TRUE(GameWorld::GetIns().IsFog(pointed->RowIndex(), pointed->ColIndex())) << "it points into the open";

  MissionModule& missions = GameManager::GetMissionModule();
  missions.FindMissionByID(kResinAndNeedles)->SetState(MissionState::Complete);
  game.TapAsAPerson("MissionBtn");
  game.WaitFor(UIPanel::Mission);
  game.TapAsAPerson("MissionItem/ClaimBtn");
  game.WaitFor(UIPanel::AVG);

  const Ref<MFuncPoint> camp = MapHelper::CurMapData()->FindFuncPointByConfigId(kCampPoint);
  ASSERT_TRUE(camp);
  EXPECT_TRUE(GameWorld::GetIns().IsFog(camp->RowIndex(), camp->ColIndex()));
  EXPECT_TRUE(missions.FindMissionByID(kSmokeInTheTrees));
  const std::vector<std::string> atTheCamp = ReadLines(kOldCamp);
  EXPECT_THAT(atTheCamp, Contains(Localization::Get(kCampAhead)));
  EXPECT_THAT(atTheCamp, Not(Contains(HasSubstr(kRule))));

  // Landing there again tells nothing.
  SailTo(1);
  SailTo(kPinewood);
  game.RunFor(3);
  EXPECT_FALSE(IsPlaying());

  game.LogInAgain();
  game.RunFor(3);
  EXPECT_FALSE(IsPlaying());
  EXPECT_TRUE(Module().GetStoryPlayed(kOldCamp));
}

// The lighthouse is lit while the player is away, and the last scene stands its characters on points of the home
// farm: it waits for the player's return home, across a new login on the way, and plays there whole.
TEST_F(Stories, TheLastSceneWaitsForTheFarmWhereItsCharactersStand) {
  StartWithPlayed(
      "1;", Format(R"({0}, "mission": {{"mission_list": {{"h": true, "1": {{"u": 1, "i": {1}, "s": 2}}}}}})", kSeasoned,
                   kTheFernhollowLight));
  SailTo(kPinewood);
  ReadToTheEnd(kArrivals + kPinewood);

  GameManager::GetMissionModule().FindMissionByID(kTheFernhollowLight)->SetState(MissionState::Complete);
  game.RunFor(3);
  EXPECT_FALSE(IsPlaying()) << "the last scene plays away from home";
  EXPECT_EQ(Module().LastPlayStoryID(), kTheLight);
  game.TapAsAPerson("MissionBtn");
  game.WaitFor(UIPanel::Mission);
  game.TapAsAPerson("MissionItem/ClaimBtn");
  game.RunFor(3);
  EXPECT_FALSE(IsPlaying());
  // A story that plays here meanwhile leaves it waiting.
  Module().PlayStory(kOldCamp, /*rightNow=*/true);
  ReadToTheEnd(kOldCamp);
  EXPECT_EQ(Module().LastPlayStoryID(), kTheLight);

  game.LogInAgain();
  game.RunFor(3);
  EXPECT_FALSE(IsPlaying());
  ASSERT_EQ(GameManager::CurSceneID(), kPinewood);

  SailTo(1);
  ReadUntil([&] { return game.IsOpen(UIPanel::ScreenText); });
  for (const char* name : {"alder", "hazel"}) {
    const Ref<StoryNpc> character = Module().Opera()->Player().findNpc(name);
    EXPECT_TRUE(character && character->Info()) << name << " is not on the map";
  }
  ReadToTheEnd(kTheLight);
  EXPECT_EQ(Module().LastPlayStoryID(), 0);
}

TEST_F(Stories, WhatAStoryReplacesStaysReplaced) {
  const auto hasTree = [] {
    const auto isTree = [](const auto& entry) { return entry.second->ResId() == kGiftTree; };
    return std::ranges::any_of(MapHelper::GetAllSprites(), isTree);
  };
  StartWithPlayed("1;", kSeasoned);
  SailTo(6);
  EXPECT_FALSE(hasTree());
  ReadToTheEnd(kArrivals + 6, "talk_bubble");
  EXPECT_TRUE(hasTree());

  SailTo(5);
  ReadUntil([] { return GameManager::GetUIDataModule().WaitForClick; });
  game.RunFor(2);
  game.Screenshot("story_find");
  EXPECT_FALSE(hasTree());
  game.TapMapObject("parcel");
  ReadToTheEnd(kArrivals + 5);

  game.LogInAgain();
  EXPECT_TRUE(hasTree());
}

TEST_F(Stories, ADamagedScriptLeavesItsStoryUnfinished) {
  StartWithPlayed("1;");
  TesselGame::GetResourceExplorer().GetBaseResource("story/first_order.st")->AttachWWWContent(std::string(R"([{"t":)"));
  Module().PlayStory(kFirstOrder, /*rightNow=*/true);
  game.RunFor(1);
  EXPECT_TRUE(UICollection::GetIns().BackRoot()->IsActiveSelf());
  EXPECT_EQ(game.Errors().Take("is damaged"), 1);
  EXPECT_FALSE(Module().GetStoryPlayed(kFirstOrder));

  game.LogInAgain();
  ReadToTheEnd(kFirstOrder);
}

TEST_F(Stories, SenselessInstructionsDoNotHoldTheScript) {
  StartWithPlayed("1;");
  PlayScript(R"([{"t":8,"nname":"main","pin_id":300004,"speed":0},{"t":23,"nname":"main","tx":9},{"t":7,"nname":"who"},
                 {"t":13,"convid":-5},{"t":29,"convid":-5},{"t":22,"objid":"what"},{"t":28,"mn":"../arrival.mp4"}])");
  game.RunFor(1);
  EXPECT_FALSE(IsPlaying());
  EXPECT_FALSE(game.IsOpen(UIPanel::Video));
  EXPECT_EQ(MapHelper::GetSpriteInfoByTag("main")->RowIndex(), 47);
  EXPECT_EQ(game.Errors().Take("outside the package"), 1);

  PlayScript(R"([{"t":14}])");
  game.RunFrames(2);
  GameManager::GetUIDataModule().currInstruction = nullptr;
  UICollection::GetIns().OpenUI(UIPanel::Choose, /*anim=*/false);
  game.RunUntil([] { return !IsPlaying(); }, 2);
  EXPECT_EQ(game.Errors().Take("数据有误"), 1);
}

TEST_F(Stories, StoppingBringsEveryMoveToItsEnd) {
  StartWithPlayed("1;");
  PlayScript(R"([{"t":4,"dt":9000,"ex":true},{"t":7,"nname":"main","pin_id":300003}])");
  game.RunFrames(5);
  Module().Opera()->Stop(/*complete=*/false);
  EXPECT_FALSE(IsPlaying());
  EXPECT_EQ(MapHelper::GetSpriteInfoByTag("main")->RowIndex(), 52);
}

// From 350 to 10 degrees is a turn of 20, of which 12 come before the shift. A decimal "sd" is no sound.
TEST_F(Stories, AFreeMoveTurnsTheShortWayAndEndsOnItsMark) {
  StartWithPlayed("1;");
  const Ref<MSpriteInfo> hero = MapHelper::GetSpriteInfoByTag("main");
  PlayScript(R"([{"t":23,"nname":"main","sd":350.0,"td":10.0,"apd":5.0,"tx":30.0,"spd":30.0,"rspd":1.0}])");
  game.RunFor(0.5);
  EXPECT_GT(hero->RotateAngle(), 355);
  EXPECT_LT(hero->RotateAngle(), 367);
  EXPECT_GT(hero->OffsetX(), 0);

  game.RunUntil([] { return !IsPlaying(); }, /*seconds=*/3);
  EXPECT_FLOAT_EQ(hero->RotateAngle(), 15);
  EXPECT_FLOAT_EQ(hero->OffsetX(), 30);
  EXPECT_FLOAT_EQ(hero->OffsetY(), 0);
}

TEST_F(Stories, APictureThatReplacesAnotherKeepsItsOwnCaption) {
  StartWithPlayed("1;");
  PlayScript(R"([{"t":31,"vis":true,"icon":201001,"tid":291001},{"t":4,"dt":500,"ex":true},
                 {"t":31,"vis":true,"icon":201002,"tid":291002}])");
  game.RunFor(0.4);
  const std::string first = game.TextOf("ShowPicturePanel/text");
  game.RunFor(1);
  EXPECT_NE(game.TextOf("ShowPicturePanel/text"), first);
}

TEST_F(Stories, AMovieClosesAtItsEndAndTheLightStaysOn) {
  StartWithPlayed("1;");
  PlayScript(R"([{"t":28,"mn":"arrival.mp4"},{"t":5,"v":true,"nn":"main","ft":true,"rid":250}])");
  game.WaitFor(UIPanel::Video);
  game.RunUntil([&] { return !game.IsOpen(UIPanel::Video); });
  EXPECT_FALSE(IsPlaying());
  game.Screenshot("story_light");
}

TEST_F(Stories, RecordedChangesAreUndoneNewestFirst) {
  StartWithPlayed("1;");
  const Ref<MSpriteInfo> hero = MapHelper::GetSpriteInfoByTag("main");
  for (const int row : {47, 52}) {
    OperaRecoder::recData.push_back(
        {.ty = OperaAction::POS, .spriteId = hero->SpriteId(), .row = row, .col = hero->ColIndex()});
  }
  PlayScript("[]");
  EXPECT_EQ(hero->RowIndex(), 47);
}

TEST_F(Stories, EveryInstructionEndsWithoutItsKeys) {
  constexpr int kTypeCount = 32;
  constexpr int kChoice = 14;
  StartWithPlayed("1;");
  for (int type = -1; type <= kTypeCount; ++type) {
    if (type == kChoice) continue;

    PlayScript(Format(R"([{{"t":{0}}}])", type));
    EXPECT_TRUE(game.TryRunUntil([] { return !IsPlaying(); }, 2)) << type;
  }
  EXPECT_EQ(game.Errors().Take("目标没有找到"), 1);
  EXPECT_EQ(game.Errors().Take("当前使用的转换点"), 1);
}

TEST_F(Stories, ADialogueThatStaysOpenLetsTheNextOneBeRead) {
  StartWithPlayed("1;");
  const int talk = StaticDataManager::getSheetDatas<Talk>().front()->getId();
  PlayScript(Format(R"([{{"t":29,"convid":{0},"cui":true,"na":true,"nfo":true,"ex":true}},{{"t":4,"dt":500,"ex":true}},
                        {{"t":29,"convid":{0},"nm":true,"nfi":true}}])",
                    talk));
  ReadUntil(
      [] { return !GameManager::GetUIDataModule().ShowAVGConversation && GameManager::GetUIDataModule().ContinueUI; });
  EXPECT_TRUE(game.IsOpen(UIPanel::AVG));

  game.RunFor(3);
  EXPECT_TRUE(IsPlaying());
  ReadUntil([] { return !IsPlaying(); });
  EXPECT_FALSE(game.IsOpen(UIPanel::AVG));
}

}  // namespace
}  // namespace Tessel
