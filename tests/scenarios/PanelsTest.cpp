/*
 * Drives the interface by touch and by direct calls, and checks it by what is on screen and by an
 * ordered log of words. The recording panel's hooks and the message boxes' callbacks append to one
 * shared list, and a test takes that list whole to compare the order of events. The first fixture
 * builds the interface alone, declares its two sample panels before initialising the collection,
 * and gives the popup queue its frame update. The second starts from a saved game, for cases that
 * need a map. Opening, closing and queued boxes take time, so the checks come after frames have
 * run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/BuiltinResources.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleManager.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemBase.h"
#include "game/net/panels/NetHint.h"
#include "game/resources/ResConst.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIItemPool.h"
#include "game/ui/UIPanelDetailedList.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/ui/tips/CommonHintItemLogic.h"
#include "game/ui/widgets/FrameEffectItemLogic.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using testing::ElementsAre;

// Each id ties a class registration below to a template path given in the fixture: 5001 opens
// Samples/KitGallery, and 5002 a path with no template behind it.
constexpr auto kPopPanel = static_cast<UIPanel>(5001);
constexpr auto kBrokenPanel = static_cast<UIPanel>(5002);

// Lives at namespace scope so that lambdas without captures, such as the gold callback and "paid",
// can reach it after the code that made them has returned.
std::vector<std::string> heard;

// Turns each hook into one word, so the order in which the collection calls them can be compared
// as a list. BindCloseButton is made public because a test wires the button from outside.
class RecordingPanel : public BaseUIPanel {
 public:
  using BaseUIPanel::BindCloseButton;

 private:
  // The declaration is kept only once OnInit has run, as the panels of the game expect.
  void OnInit() override { heard.push_back(Config() ? "init with its declaration" : "init"); }
  void OnShow() override {
    heard.push_back("show");
    // The subscription is made again at each show and has to end when the panel closes: a
    // broadcast after the close must add no further "gold".
    RefreshWhileShown({GameEvents::EVENT_UPDATE_GOLD}, [] { heard.push_back("gold"); });
  }
  void OnHide() override { heard.push_back("hide"); }
  void OnCloseUI() override { heard.push_back("close"); }
  void OnInAnim() override { heard.push_back("in"); }
  void OnOutAnim() override { heard.push_back("out"); }
};

// Static objects, so their constructors run before a test opens either id.
const PanelRegistration<RecordingPanel> kPopRegistration(kPopPanel);
const PanelRegistration<RecordingPanel> kBrokenRegistration(kBrokenPanel);

// Passes the virtual clock to the popup queue at each component update. Queued boxes depend on
// this call to move on from one to the next.
class PopupTicker : public Component {
  void OnUpdate() override { PopTaskManager::OnFrameUpdate(VirtualTime::CurTime, VirtualTime::Delta); }
};

// The UI on an empty screen: the packed templates and tables, without the boot, the login or a map.
class Panels : public testing::Test {
 protected:
  Panels() {
    game.Launch();
    // Gone before the frames at the end of this constructor run, which keeps the boot and the
    // login out of these tests.
    engine::Scene::Find("GameEnterance")->DestroyNow();
    TesselGame::Instance().GetNode().AddComponent<PopupTicker>();
    // Walks the ids from 0 up to and including DiscountPro. An id for which the registry creates
    // nothing gives null and is skipped, so the numbering may have gaps; a module numbered above
    // DiscountPro would be left out.
    for (int id = 0; id <= static_cast<int>(GameModule::DiscountPro); ++id) {
      const Ref<IGameModule> module = ModuleRegistry::Create(static_cast<GameModule>(id));
      if (module) TesselGame::GetModuleManager().registerMoudle(module);
    }
    TesselGame::PrepareData();
    GameManager::Init();

    ResConst::UseAllLocalRes = true;
    ModuleConst::Isloading = false;
    const auto tables = Files::Read(Application::PackagedFolder() + "/staticdata/qtk.txt");
    // GoogleTest's fatal assertions cannot be used in a constructor, hence EXPECT: a failed load
    // is reported and the set-up goes on.
    EXPECT_TRUE(StaticDataManager::loadStaticData(tables.value(), StaticDataFactory()));
    Localization::InitLanguageFunc(Localization::LanguageFunc);

    UIPanelDetailedList::InitAllUI();
    UIPanelDetailedList::InitAllItem();
    // The last argument lists the items that come with the panel, so the hint is not in the pool
    // until this panel has opened. The Pop order matters too: the tests expect such a panel to
    // hide the back root while it is open.
    UICollection::AddUIPanel("Samples/KitGallery", kPopPanel, UIOrder::Pop, {UIItem::CommonHintItem});
    UICollection::AddUIPanel("Samples/Absent", kBrokenPanel, UIOrder::Tip);
    ui.Initialize();
    game.RunFrames(2);
  }

  // Each answer logs the box's name and the button's word, so "Second cancel" tells both which box
  // ended and how. The name is captured by value because the callbacks run after this call has
  // returned. Tests replace single fields before they show the box.
  static Ref<MessageBoxInfo> Box(const std::string& name) {
    Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
    box->title = name;
    box->content = "The old mill needs a new wheel. Shall we go and look for some wood?";
    box->showCancel = true;
    box->okCallback = Action([name] { heard.push_back(name + " ok"); });
    box->cancelCallback = Action([name] { heard.push_back(name + " cancel"); });
    box->closeCallback = Action([name] { heard.push_back(name + " close"); });
    return box;
  }

  // Hands over the words and leaves an empty list, so a second call in the same test sees just
  // what happened since the first.
  static std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  support::GameRun game;
  // Bound before the constructor's body runs, and so before Launch. The tests rely on GetIns
  // giving this same object afterwards.
  UICollection& ui = UICollection::GetIns();
};

// Puts the template straight under the top root, without OpenUI or a panel class, so the widgets
// have to work without a panel's hooks.
TEST_F(Panels, KitShowsEveryWidget) {
  BuiltinResources::Load<Template>("samples/KitGallery")->Instantiate(ui.TopRoot().Get());
  game.Tap("KitGallery/Tab[1]");
  game.Screenshot("kit");
}

TEST_F(Panels, HooksComeInOrderAndPopPanelsHideTheHud) {
  ui.OpenUI(kPopPanel, /*anim=*/true);
  // Sent right after OpenUI, before the test runs a frame. That "gold" lands between "show" and
  // "in" proves that the subscription is live before the entry animation reports.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_UPDATE_GOLD);
  game.RunFor(1);
  EXPECT_THAT(Heard(), ElementsAre("init", "show", "gold", "in"));
  EXPECT_FALSE(ui.BackRoot()->IsActiveSelf());

  ui.FindPanel(kPopPanel).As<RecordingPanel>()->BindCloseButton("CloseBtn");
  game.Tap("KitGallery/CloseBtn");
  game.RunFor(1);
  // The closed panel must not hear this one. The list below holds the three words of the closing
  // and no "gold", with "close" and "hide" ahead of the animation's "out".
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_UPDATE_GOLD);
  EXPECT_THAT(Heard(), ElementsAre("close", "hide", "out"));
  EXPECT_TRUE(ui.BackRoot()->IsActiveSelf());
}

TEST_F(Panels, PanelOpenedWhileItFadesStaysAtFullSize) {
  ui.OpenUI(kPopPanel, /*anim=*/false);
  ui.CloseUI(kPopPanel, /*anim=*/true);
  // Five frames put the fade partway, so the next OpenUI interrupts it. The expected words show
  // the consequences: no second "init", since the same panel is used again, and no "out", since
  // the cut-off fade must not report its end. The second that follows gives a fade still running
  // the time to spoil the scale.
  game.RunFrames(5);
  ui.OpenUI(kPopPanel, /*anim=*/false);
  game.RunFor(1);

  EXPECT_THAT(Heard(), ElementsAre("init", "show", "close", "hide", "show"));
  EXPECT_EQ(game.Widget("KitGallery").LocalScale(), Vec3(1));
}

TEST_F(Panels, MissingTemplatesAndChildrenAreNamed) {
  ui.OpenUI(kBrokenPanel, /*anim=*/false);
  EXPECT_EQ(game.Errors().Take("Samples/Absent路径文件不存在"), 1);
  EXPECT_FALSE(ui.IsUIExist(kBrokenPanel));
  // The count is ignored here; what the test pins down is the message above, which names the path
  // as it was declared.
  game.Errors().Take("samples/absent");

  ui.OpenUI(kPopPanel, /*anim=*/false);
  // A child that exists is returned without a complaint. One that does not gives null and logs a
  // single error with the template's path and the child's.
  EXPECT_TRUE(ui.FindPanel(kPopPanel)->GetUIGameObject("Tabs/Checkmark"));
  EXPECT_FALSE(ui.FindPanel(kPopPanel)->GetUIGameObject("Tabs/CloseBtn"));
  EXPECT_EQ(game.Errors().Take("Samples/KitGallery has no Node named \"Tabs/CloseBtn\""), 1);
}

// A level-up or a sign-in hides everything, but the player must still be able to answer the network's boxes.
TEST_F(Panels, HidingAllSparesTheNetworkPanelsAndTheExcludedOne) {
  ShowNetHint({});
  ui.OpenUI(UIPanel::NetReconnect, /*anim=*/false);
  ui.OpenUI(kPopPanel, /*anim=*/false);
  GameManager::ShowMessageBox(Box("Hidden"), /*popTask=*/false);
  game.RunFor(1);
  EXPECT_TRUE(ui.HaveUIShow());

  ui.HideAllUI(kPopPanel);
  for (const UIPanel spared : {UIPanel::NetHint, UIPanel::NetReconnect, kPopPanel}) EXPECT_TRUE(ui.IsUIShow(spared));
  EXPECT_FALSE(ui.IsUIShow(UIPanel::MessageBox));
  // Three panels are still on screen here, yet HaveUIShow gives false: the network panels and the
  // excluded one do not count after HideAllUI. Before the call the message box was open as well.
  // Hiding that box runs its close callback, whereas the recording panel logs no "hide" because it
  // was left alone.
  EXPECT_FALSE(ui.HaveUIShow());
  EXPECT_THAT(Heard(), ElementsAre("init", "show", "Hidden close"));
}

TEST_F(Panels, QueuedBoxesComeOneAtATimeAndReportTheirAnswer) {
  for (const char* name : {"Old Mill", "Second", "Third"}) GameManager::ShowMessageBox(Box(name), /*popTask=*/true);

  game.RunFor(1);
  game.Screenshot("message-box");
  // All three boxes use the same panel, so the widget path stays the same and the queue decides
  // whose button it is: OkBtn answers "Old Mill", CancelBtn "Second" and CloseBtn "Third". The
  // second after each tap lets the next box come up.
  for (const char* button : {"OkBtn", "CancelBtn", "CloseBtn"}) {
    game.Tap(std::string("MessageBoxPanel/") + button);
    game.RunFor(1);
  }
  EXPECT_THAT(Heard(), ElementsAre("Old Mill ok", "Second cancel", "Third close"));
  EXPECT_FALSE(PopTaskManager::Current());
}

TEST_F(Panels, QueuedBoxThatReplacesAnotherStillWaitsForItsAnswer) {
  GameManager::ShowMessageBox(Box("Direct"), /*popTask=*/false);
  GameManager::ShowMessageBox(Box("Queued"), /*popTask=*/true);
  GameManager::ShowMessageBox(Box("Last"), /*popTask=*/true);
  // "Queued" takes the place of "Direct", which runs the close callback of "Direct". If the queue
  // took that closing for the answer to "Queued", it would go on to "Last", and the title below
  // would be wrong.
  game.RunFor(2);

  EXPECT_THAT(Heard(), ElementsAre("Direct close"));
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Queued");
}

TEST_F(Panels, CallbackMayShowTheNextBoxAtOnce) {
  const Ref<MessageBoxInfo> first = Box("First");
  // This replaces the callback that logs "First ok", so only "Next ok" can reach the list. The new
  // box opens from within the answer to the old one; if the old box's closing then took the panel
  // down, the second tap would find no button.
  first->okCallback = [] { GameManager::ShowMessageBox(Box("Next"), /*popTask=*/false); };
  GameManager::ShowMessageBox(first, /*popTask=*/true);

  for (int box = 0; box < 2; ++box) {
    game.Tap("MessageBoxPanel/OkBtn");
    game.RunFor(1);
  }
  EXPECT_THAT(Heard(), ElementsAre("Next ok"));
  EXPECT_FALSE(PopTaskManager::Current());
}

// Each box shown at once replaces the one on screen, including one that a replaced box's callback shows.
TEST_F(Panels, BoxShownAtOnceStaysWhenTheReplacedBoxShowsAnother) {
  const Ref<MessageBoxInfo> first = Box("First");
  first->closeCallback = [] {
    heard.push_back("First close");
    GameManager::ShowMessageBox(Box("Follow-up"), /*popTask=*/false);
  };
  GameManager::ShowMessageBox(first, /*popTask=*/false);
  game.RunFor(1);
  // Showing "Urgent" closes "First", whose callback shows "Follow-up" in the middle of this call.
  // "Follow-up" must then be closed as well, so the words come as "First close", "Follow-up
  // close", and "Urgent" is left on screen.
  GameManager::ShowMessageBox(Box("Urgent"), /*popTask=*/false);
  game.RunFor(1);

  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Urgent");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  EXPECT_THAT(Heard(), ElementsAre("First close", "Follow-up close", "Urgent ok"));
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
}

// The same for a queued box: it must be the one shown, or its task would wait for an answer that never comes.
TEST_F(Panels, QueuedBoxStartsWhenTheReplacedBoxShowsAnother) {
  const Ref<MessageBoxInfo> first = Box("First");
  first->closeCallback = [] { GameManager::ShowMessageBox(Box("Follow-up"), /*popTask=*/false); };
  GameManager::ShowMessageBox(first, /*popTask=*/false);
  // Replaces "First", whose callback puts up "Follow-up" without a word of its own; the list
  // therefore starts with "Follow-up close". "Later" has to stay in the queue until "Queued" is
  // answered.
  GameManager::ShowMessageBox(Box("Queued"), /*popTask=*/true);
  GameManager::ShowMessageBox(Box("Later"), /*popTask=*/true);
  game.RunFor(1);

  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Queued");
  for (int box = 0; box < 2; ++box) {
    game.Tap("MessageBoxPanel/OkBtn");
    game.RunFor(1);
  }
  EXPECT_THAT(Heard(), ElementsAre("Follow-up close", "Queued ok", "Later ok"));
  EXPECT_FALSE(PopTaskManager::Current());
}

TEST_F(Panels, PriceButtonFollowsAFallingPrice) {
  game.Errors().Allow("资源无配置");  // The currency needs no picture here.
  const Ref<MessageBoxInfo> box = Box("Hurry");
  box->icon = "ui/kit/lock";
  box->showOk = box->showCancel = false;
  box->showConsumeBtn = box->frameRefreshConsume = true;
  // Each call lowers the price: the first gives 12, the second 11. The text "11" after a second
  // and a half therefore means two calls, one at the opening and one refresh, and not one call per
  // frame.
  box->consumeCntFunc = Callback<int()>([price = 12]() mutable { return price--; });
  box->consumeCallback = [] { heard.push_back("paid"); };
  GameManager::ShowMessageBox(box, /*popTask=*/false);

  game.RunFor(1.5);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/NeedPriceTxt"), "11");
  game.Screenshot("message-box-price");
  game.Tap("MessageBoxPanel/IconBtn");
  game.RunFor(1);
  EXPECT_THAT(Heard(), ElementsAre("paid"));
}

TEST_F(Panels, HintLoadsWithItsPanelAndDropsTextsWhileItFloats) {
  EXPECT_FALSE(UIItemPool::Get(UIItem::CommonHintItem));
  ui.OpenUI(kPopPanel, /*anim=*/false);
  const auto hint = ui.GetItem<CommonHintItemLogic>(UIItem::CommonHintItem, ui.TopRoot());

  hint->RefreshUI("Not enough wood", 44);
  game.RunFor(1);
  // The first text is still floating, so this one is dropped, not queued: the label keeps the old
  // words, and a second later the hint is gone.
  hint->RefreshUI("Too soon", 44);
  EXPECT_EQ(game.TextOf("CommonHintItem/Text"), "Not enough wood");
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("CommonHintItem"));

  UIItemPool::Recyle(hint);
  // Recycling twice must store the hint once. Were it stored twice, both calls of Get below would
  // return it, and two users would share one object.
  UIItemPool::Recyle(hint);
  EXPECT_EQ(UIItemPool::Get(UIItem::CommonHintItem), hint);
  EXPECT_NE(UIItemPool::Get(UIItem::CommonHintItem), hint);
}

TEST_F(Panels, TipTurnsOverNearTheTopAndClosesAfterItsTime) {
  GameManager::ShowCommonTip("Planks", "Sawn from logs at the sawmill.", ui.TopRoot()->ToWorld({0, 300, 0}),
                             /*showTime=*/1500, /*showLock=*/true, "Opens at level 4");
  // The show time is in milliseconds: at 1 second the tip of 1500 is still up, and at 2 seconds it
  // has left the collection.
  game.RunFor(1);
  EXPECT_TRUE(game.IsShown("CommonTipPanel/LeftBackImg1"));
  EXPECT_FALSE(game.IsShown("CommonTipPanel/LeftBackImg"));
  game.Screenshot("common-tip");

  game.RunFor(1);
  EXPECT_FALSE(ui.IsUIExist(UIPanel::CommonTip));
}

// What needs the sprite table or a map.
class PanelsInTheWorld : public support::Scenario {
 protected:
  void SetUp() override { game.Start(support::Save::AfterTutorial); }
};

TEST_F(PanelsInTheWorld, BoxesShowTheirItemsAndIcons) {
  constexpr int kWood = 201001;
  GameManager::ShowDiamondBuyItem({MakeRef<SuperItem>(MissionRewardType::Item, kWood, 900)}, 3, {}, {}, {});
  // Both boxes are asked for at once, but the item grid of the first is the one on screen; the
  // second has to wait until the first is closed. They share one panel, so the grid must be off
  // again by then.
  GameManager::ShowFunCloseBox();
  game.Widget("MessageBoxPanel/ItemGrid/MaterialItem");
  game.RunFor(1);
  game.Screenshot("message-box-items");

  game.Tap("MessageBoxPanel/CloseBtn");
  game.RunFor(2);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel/ItemGrid"));
  game.Screenshot("message-box-closed-function");
}

TEST_F(PanelsInTheWorld, TheMissionPanelComesBackAfterALevelUpHidIt) {
  UICollection& ui = UICollection::GetIns();
  ui.OpenUI(UIPanel::Mission, /*anim=*/true);
  game.WaitFor(UIPanel::Mission);

  // Only the level-up is asked for here. The test does not reopen the mission panel itself, so its
  // return after the tap comes from the game.
  PopTaskManager::NewTask(PopTaskType::TaskLevelUp);
  game.WaitFor(UIPanel::LevelUp);
  EXPECT_FALSE(ui.IsUIShow(UIPanel::Mission));
  game.RunFor(1);

  game.Tap("LevelUpPanel/SellBtn");
  game.WaitFor(UIPanel::Mission);
  game.RunFor(1);
  EXPECT_FALSE(PopTaskManager::Current());
}

TEST_F(PanelsInTheWorld, AFrameEffectEndsInThePoolUnlessItLoops) {
  constexpr int kSparkle = 320001;
  constexpr int kEndlessSparkle = 320002;
  Node* layer = UICollection::GetIns().TopRoot().Get();
  const auto once = GameManager::ShowFrameUIEffect(kSparkle, layer, /*recyle=*/true);
  const auto endless = GameManager::ShowFrameUIEffect(kEndlessSparkle, layer, /*recyle=*/true);
  game.RunFor(1);
  // Both effects were shown with recycling on, so what tells them apart is the effect itself.
  // After a second the one that plays once is back in the pool, and Get hands out that same
  // object.
  EXPECT_EQ(UIItemPool::Get<FrameEffectItemLogic>(UIItem::FrameEffectItem), once);

  std::set<std::string> frames;
  // Thirty frames of the other effect must show four different sprites, which proves that it is
  // still playing after the first has ended.
  for (int i = 0; i < 30; ++i) {
    game.RunFrames(1);
    frames.insert(endless->GetNode().GetComponent<Image>()->GetSprite()->Name());
  }
  EXPECT_EQ(frames.size(), 4);
}

TEST_F(PanelsInTheWorld, AHintKeepsItsPlaceOverItsObjectWhileTheMapIsDragged) {
  const support::GameDriver::MapItem farmhouse = game.MapObject("farmhouse");
  const Vec2 finger = game.PlaceOfMapObject(farmhouse) + Vec2(0, -200);
  game.PressAt(finger);
  // This first move gets the drag going before the hint appears. The later one goes from 60 to
  // 200, 140 further, so a hint that follows its object passes the 100 asked for with some room to
  // spare.
  game.MoveFingerTo(finger + Vec2(60, 0), 0.1);
  const auto hint = GameManager::ShowCommonHint(nullptr, farmhouse, "Too tired", 44);
  const float start = game.PlaceOf(hint->GetNode()).x;

  game.MoveFingerTo(finger + Vec2(200, 0));
  EXPECT_GT(game.PlaceOf(hint->GetNode()).x, start + 100);
  game.Screenshot("hint-over-object");
}

}  // namespace
}  // namespace Tessel
