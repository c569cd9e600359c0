/*
 * Taps through the in-game developer panel as a player would, then checks game state, the save or
 * the screen. SetUp starts each test as a developer with a known purse. Press and Run both go
 * through OpenPanel, so a test can chain them without caring whether the panel is still up. State
 * carries over within a test, so the order of presses and commands decides the expected numbers.
 * The dial and the analysis recorder are driven directly, without the panel.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/assets/BuiltinResources.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Template.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/debug/GMFuncClass.h"
#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/debug/panel/GMCommands.h"
#include "game/debug/samples/CircleDragLogic.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/inventory/role/RoleModule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"
#include "game/world/camera/CameraControl.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

constexpr int kWood = 201001;
constexpr int kWindmill = 202004;

// The text is decoded first because the range test needs whole code points, not UTF-8 bytes. The
// range also takes in CJK punctuation and kana, so a leftover "。" (U+3002) counts, while
// full-width forms such as U+FF01 lie outside it.
bool HasChinese(std::string_view text) {
  return std::ranges::any_of(engine::DecodeUtf8(text), [](char32_t c) { return c >= U'\u3000' && c <= U'\u9fff'; });
}

class DeveloperTools : public support::Scenario {
 protected:
  void SetUp() override {
    // The flag is set before Start so that the game comes up in developer mode. The sums in the
    // tests build on these 500 gold and 100 diamonds.
    game.isDeveloper = true;
    game.Start(support::Save::AfterTutorial, R"({"role": {"role_data": {"gold": 500, "diamond": 100}}})");
  }

  // Opens without animation and waits for the panel, so the caller can tap in it at once.
  void OpenPanel() {
    if (game.IsOpen(UIPanel::GM)) return;
    UICollection::GetIns().OpenUI(UIPanel::GM, /*anim=*/false);
    game.WaitFor(UIPanel::GM);
  }

  // Finds the button by its place in the cheat table, since the grid's children stand in the same
  // order. The label must equal an OrderStr exactly, whatever language the panel shows.
  void Press(std::string_view label) {
    const auto cheats = GMFuncClass::All();
    const int index = static_cast<int>(std::ranges::find(cheats, label, &GMFunc::OrderStr) - cheats.begin());
    OpenPanel();
    game.Tap("GMPanel/Menu2");
    // Scrolls the button into view before the tap. The normalized position is 1 at the top of the
    // list, so entry 5 of 91 has depth 0.055 and scrolls to about 0.945.
    const float depth = static_cast<float>(index) / static_cast<float>(cheats.size());
    game.Widget("QuickList").GetComponent<ScrollRect>()->SetVerticalNormalizedPosition(1 - depth);
    game.Tap(*game.Widget("QuickGrid").Child(index));
  }

  Handle<InputField> Field() { return game.Widget("GMPanel/InputField").GetComponent<InputField>(); }

  // SetText replaces whatever an earlier command left in the field, so lines never run together.
  void Run(const std::string& line) {
    OpenPanel();
    game.Tap("GMPanel/Menu1");
    Field()->SetText(line);
    game.Tap("GMPanel/ExecuteBtn");
  }

  // The panel's own hint for a command; empty when it shows none.
  std::string HintOf(const std::string& line) {
    // The wait lets the hint of the previous command go away; otherwise a command that shows none
    // would seem to repeat the last one.
    game.RunFor(3);
    Run(line);
    return game.IsShown("GMPanel/CommonHintItem") ? game.TextOf("GMPanel/CommonHintItem") : "";
  }

  void CloseEverything() {
    // Queued pop-ups go before the panels are hidden, so that none is left to open on the emptied
    // screen.
    PopTaskManager::ClearAll();
    UICollection::GetIns().HideAllUI(UIPanel::Main);
    game.RunFor(0.3);
  }
};

TEST_F(DeveloperTools, HudButtonOpensTheThreeTabs) {
  game.Tap("FoldBtn");
  game.RunFor(1);  // The HUD takes no second click so soon.
  game.Tap("ForbidBtn");
  // One button for each entry of the cheat table, so adding or removing a cheat changes this
  // number.
  EXPECT_EQ(game.Widget("QuickGrid").ChildCount(), 91);
  game.Screenshot("developer_cheats");

  game.Tap("GMPanel/Menu1");
  game.Tap(*game.Widget("InputGrid").Child(1));
  // Picking a command fills in its name and a trailing space, so typing "2 25" completes it to
  // "#item 2 25". Item 2 is gold here: 500 + 25 = 525.
  EXPECT_EQ(Field()->GetText(), "#item ");
  game.Tap("GMPanel/InputField");
  game.Type("2 25");
  game.Tap("GMPanel/ExecuteBtn");
  EXPECT_EQ(game.Count(kGoldId), 525);
  game.Screenshot("developer_commands");

  game.Tap("GMPanel/Menu3");
  const std::string time = game.TextOf("NormalGrid/GMNormalItem");
  game.RunFor(2);
  // The first line of this tab is a running time, so two seconds are enough to change its text.
  EXPECT_NE(game.TextOf("NormalGrid/GMNormalItem"), time);
  game.Screenshot("developer_info");

  game.Tap("GMPanel/CloseBtn");
  // The panel was closed on its third tab, yet opening it again starts on the cheats.
  game.Tap("ForbidBtn");
  EXPECT_TRUE(game.IsShown("QuickPart"));
  EXPECT_FALSE(game.IsShown("NormalPart"));
}

// Each button's and command's text keeps its place beside it in the table, and every tab reads in the player's
// language.
TEST_F(DeveloperTools, EveryTabReadsInThePlayersLanguage) {
  for (const GMFunc& cheat : GMFuncClass::All())
    EXPECT_EQ(Localization::LanguageFunc("CH", cheat.text), cheat.OrderStr);
  for (const GMCommand& command : GMCommands::All()) {
    EXPECT_EQ(Localization::LanguageFunc("CH", command.text), command.desc);
  }

  OpenPanel();
  for (const char* tab : {"GMPanel/Menu1", "GMPanel/Menu2", "GMPanel/Menu3"}) {
    game.Tap(tab);
    game.RunFor(0.5);
    for (const Handle<Text>& label : game.Widget("GMPanel").GetComponentsInChildren<Text>()) {
      EXPECT_FALSE(HasChinese(label->GetText())) << tab << ": " << label->GetText();
    }
  }
  game.Tap("GMPanel/Menu2");
  EXPECT_EQ(game.TextOf("QuickGrid/GMQuickItem[5]/QuickLbl"), "Spend 1000 diamonds");
  game.Screenshot("developer_cheats_in_english");
}

TEST_F(DeveloperTools, GrantsAndRemovalsAreSaved) {
  const int wood = game.Count(kWood);
  // Only 100 diamonds are there, so spending 1000 is refused and takes nothing, not even the part
  // that could be paid.
  Press("消耗1000钻石");
  EXPECT_EQ(game.Count(kDiamondId), 100);
  Press("添加1M金币");
  Press("消耗1000金币");
  Press("清空钻石");
  Run("#item 201001 7");
  Run("#item 201001 -2");
  Run("#addgift 1 201001 3");
  Run(Format("delinvalidres {0}", kWindmill));

  game.Tap("GMPanel/CloseBtn");
  // Logging in again makes the checks below read what was saved rather than what is still in
  // memory.
  game.LogInAgain();
  // 500 + 100,000,000 - 1,000: the cheat adds a hundred million, and the cost of the next one
  // comes off that.
  EXPECT_EQ(game.Count(kGoldId), 99'999'500);
  EXPECT_EQ(game.Count(kDiamondId), 0);
  // Seven added and two removed by the negative amount leave five more than before.
  EXPECT_EQ(game.Count(kWood), wood + 5);
  EXPECT_EQ(GiftBagModule::Get().GiftCnt(), 1);
  EXPECT_FALSE(game.HasMapObject("windmill"));
}

TEST_F(DeveloperTools, CommandsSteerScenesMissionsAndEvents) {
  // The command logs the chain it walked, from 10002 back to 10001, as an error; it must be
  // allowed or the test would fail on it.
  game.Errors().Allow("10002>10001>");
  EXPECT_EQ(HintOf("#findpremission 10002"), "Earliest predecessor mission: 10001");
  EXPECT_EQ(HintOf("#mission 7"), "No such mission to add!");
  // Mission 10003 has to be added here before the command further down can complete it.
  EXPECT_EQ(HintOf("#mission 10003"), "Mission added.");
  EXPECT_EQ(HintOf("#flowermission 10003"), "");
  EXPECT_EQ(HintOf("#cmission 10003"), "Mission completed.");
  EXPECT_EQ(GameManager::GetMissionModule().FindMissionByID(10003)->State(), MissionState::Complete);

  // An unknown activity is passed over without a hint, while a known one is confirmed.
  EXPECT_EQ(HintOf("#resetactivity 7777"), "");
  EXPECT_EQ(HintOf("#resetactivity 350001"), "Reset.");

  game.Errors().Allow("签到日期重置");
  Run("#lastsigndate 2026 5 3");
  // The export shows what the backend holds, so the new date must have been saved first. It is
  // kept with padded digits: 5 and 3 become 05 and 03.
  game.WaitUntilSaved();
  EXPECT_TRUE(Contains(game.Backend().ExportSave(game.Account()), "2026-05-03"));

  EXPECT_EQ(HintOf("#scene 77"), "No such scene!");
  // Scene 3 goes through its states in order: refused while unexplored, opened once, silent when
  // opened again, and finished after being closed.
  EXPECT_EQ(HintOf("#setslt 3 0"), "The scene is not being explored!");
  EXPECT_EQ(HintOf("#openscene 3"), "Opened.");
  EXPECT_EQ(HintOf("#openscene 3"), "");
  Run("#closescene 3");
  EXPECT_EQ(GameManager::GetSceneModule().FindPassById(3)->State(), SceneState::Finish);
}

TEST_F(DeveloperTools, CommandsBuildAndOpenPanels) {
  const int windmills = game.CurrentScene().GetBuildingCntById(kWindmill);
  Run(Format("#build {0} 40 40", kWindmill));
  EXPECT_EQ(game.CurrentScene().GetBuildingCntById(kWindmill), windmills + 1);

  game.Errors().Allow("4阶宝箱循环次数=3");
  Run("randomorder 3");
  CloseEverything();

  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  Run("#layervisible 0");
  EXPECT_FALSE(map->getLayerVisible(0));

  game.Errors().Allow("通行证坐标不存在");  // The pass is not active, so its icon has nowhere to fly.
  const std::pair<const char*, UIPanel> kOpeners[] = {{"#showfoanim 1", UIPanel::FunctionOpen},
                                                      {"#showpoanim 350001", UIPanel::FunctionOpen},
                                                      {"#npctalk 301010", UIPanel::AVG}};
  // Each command must close the developer panel by itself to make room for what it opens. The
  // clean-up at the end matters too: the first two rows wait for the same panel, and one left open
  // would satisfy the second wait at once.
  for (const auto& [line, panel] : kOpeners) {
    Run(line);
    game.WaitFor(panel);
    EXPECT_FALSE(game.IsOpen(UIPanel::GM)) << line;
    CloseEverything();
  }
}

// No cheat may throw or log an error other than its own report, and the save must still load afterwards.
TEST_F(DeveloperTools, EveryCheatRuns) {
  constexpr std::string_view kResumeTutorial = "恢复新手";
  game.Errors().Allow("Statistics");
  for (const GMFunc& cheat : GMFuncClass::All()) {
    // These two would disturb the cheats that follow them, so they run on their own after the
    // loop.
    if (cheat.OrderStr == "Restart" || cheat.OrderStr == kResumeTutorial) continue;

    SCOPED_TRACE(cheat.OrderStr);
    Press(cheat.OrderStr);
    game.RunFor(0.5);
    CloseEverything();
  }
  game.LogInAgain();

  // The restart is only recorded as a request, so the test goes on and can press another button.
  Press("Restart");
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Restart);

  // Last, since the tutorial's cover may then take every tap.
  Press(kResumeTutorial);
  EXPECT_EQ(Preferences::GetInt("NewHand"), 1);
}

TEST_F(DeveloperTools, TestPanelsAndOverlaysShow) {
  const std::pair<const char*, const char*> kShows[] = {
      {"测试打开Choose", "choice"}, {"测试打开PIC", "picture"}, {"调试模式", "grid"}, {"测试MessageBox", "box"}};
  for (const auto& [label, name] : kShows) {
    Press(label);
    // Some of these cheats close the panel themselves and others leave it open; either way it must
    // not cover the picture.
    if (game.IsOpen(UIPanel::GM)) UICollection::GetIns().CloseUI(UIPanel::GM, /*anim=*/false);
    game.RunFor(4);
    game.Screenshot(std::string("developer_") + name);
    CloseEverything();
  }
}

TEST_F(DeveloperTools, SlidersTuneTheCamera) {
  const CameraControl::ViewSize before = CameraControl::GetIns().viewSize();
  Press("调试摄像机");
  game.WaitFor(UIPanel::CAMERA_GM);
  UICollection::GetIns().CloseUI(UIPanel::GM, /*anim=*/false);
  // Opening the camera panel must not change the speed before a slider is touched.
  EXPECT_EQ(MMapConst::CameraFollowSpeed, 6.2f);

  game.Tap("CameraFollowSpeed_Slider");
  game.Tap("CameraSize_Slider");
  EXPECT_NEAR(MMapConst::CameraFollowSpeed, 25, 0.3);
  EXPECT_NEAR(CameraControl::GetIns().viewSize().cameraMaxSize(), 12, 0.2);
  // The size slider changes the largest camera size and must leave the width limit alone.
  EXPECT_EQ(CameraControl::GetIns().viewSize().viewWidthMax, before.viewWidthMax);
  game.Screenshot("developer_camera");
}

TEST_F(DeveloperTools, DialSettlesOnAStop) {
  BuiltinResources::Load<Template>("samples/Dial")->Instantiate(UICollection::GetIns().TopRoot().Get());
  game.Tap("Dial/RefreshBtn");
  EXPECT_EQ(game.Widget("Dial/Center").ChildCount(), 5);

  const Handle<CircleDragLogic> dial = game.Widget("Dial/Grip").GetComponent<CircleDragLogic>();
  const auto angleAfterDrag = [&](float pixels, double seconds) {
    game.Drag({300, 350}, {300, 350 + pixels}, seconds);
    game.RunFor(1.5);
    return RoundToInt(dial->CurAngle());
  };
  // The stops are 30 degrees apart and each drag starts from where the last one ended. A slow drag
  // of 40 pixels springs back to 0, but the same 40 in 0.2 seconds is a flick and moves one stop.
  // A slow drag of 130 reaches the next stop by distance, and a flick the other way returns to 30.
  EXPECT_EQ(angleAfterDrag(40, 1), 0);
  EXPECT_EQ(angleAfterDrag(40, 0.2), 30);
  EXPECT_EQ(angleAfterDrag(130, 1), 60);
  EXPECT_EQ(angleAfterDrag(-40, 0.2), 30);
}

TEST_F(DeveloperTools, RecorderWritesItsFileOnlyInABuildMadeForIt) {
  const std::string folder = game.DataFolder() + "/analysisData";
  Files::MakeFolders(game.DataFolder() + "/run");
  const std::filesystem::path home = std::filesystem::current_path();
  // The recorder's folder appears beside the working directory, so running from "run" puts
  // analysisData inside this test's data folder. The working directory belongs to the whole
  // process and is put back after the recording.
  std::filesystem::current_path(game.DataFolder() + "/run");
  const auto recordHunt = [] {
    GameAnalysisUtils::Start();
    GameAnalysisUtils::Analysis_Hunting(7, kGoldId, 30);
    GameAnalysisUtils::Stop();
  };

  recordHunt();
  EXPECT_TRUE(Files::List(folder).empty());
  GameAnalysisUtils::IsBuiltForRecording = true;
  recordHunt();
  std::filesystem::current_path(home);

  const std::vector<std::string> lines =
      Split(Files::Read(Path::Join(folder, Files::List(folder).at(0))).value(), '\n');
  // The header, the one recorded row, and what follows the last line break. The assertion stops
  // the test before the lines are indexed.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_TRUE(lines[0].ends_with("currSceneId,"));
  EXPECT_TRUE(Contains(lines[1], ",Hunting,7,0,0,0,30,0,0,0,0,0,")) << lines[1];
  // The row closes with the gold and diamonds from SetUp and then the current scene, 1, under the
  // header's currSceneId.
  EXPECT_TRUE(lines[1].ends_with(",500,100,1,")) << lines[1];
}

}  // namespace
}  // namespace Tessel
