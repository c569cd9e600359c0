/*
 * Holds the typed commands of the developer panel and turns a line of text into a call. The table
 * pairs each token with a caption and a handler, and Numbered gives each entry a text id from its
 * position. Parse looks up the token and reads the numbers after it, but runs nothing; the caller
 * gets the entry, its index and the numbers. Handlers read the numbers by position, and a number
 * that was not typed is 0.
 */
#include "game/debug/panel/GMCommands.h"

#include <algorithm>
#include <array>

#include "game/debug/panel/GMPanelLogic.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/flower/FlowerFestivalItemMissionInfo.h"
#include "game/events/mail/MailModule.h"
#include "game/events/passport/PassportModule.h"
#include "game/events/signin/SignInModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/map/model/MMapInfo.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionModule.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/FunctionOpen.h"
#include "game/staticdata/rows/PassportOpen.h"
#include "game/staticdata/rows/Story.h"
#include "game/story/StoryMoudle.h"
#include "game/transactions/debug/GMTransactionType.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

using Numbers = GMCommand::Numbers;

constexpr int kOpenedText = 370301;
constexpr int kNoSuchSceneText = 370302;
constexpr int kNotEnteredText = 370303;
constexpr int kNotExploringText = 370304;
constexpr int kTimeLeftTooShortText = 370305;
constexpr int kTimeLeftSetText = 370306;
constexpr int kNoSuchMissionText = 370307;
constexpr int kMissionAddedText = 370308;
constexpr int kMissionCompletedText = 370309;
constexpr int kFestivalMissionCompletedText = 370310;
constexpr int kFirstPredecessorText = 370311;
constexpr int kRareChestCountText = 370312;
constexpr int kResetText = 370313;

SceneModule& Scenes() {
  return GameManager::GetSceneModule();
}

void AddItem(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  ItemHelper::GMAddItem(GMTransactionType::AddItem, /*id=*/numbers[0], /*cnt=*/numbers[1]);
}

void AddGift(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  // The type is typed first, unlike AddItem, where the id leads: 2 1001 5 means type 2, id 1001
  // and a count of 5.
  ItemHelper::GMAddItem(GMTransactionType::AddGiftItem, /*id=*/numbers[1], /*cnt=*/numbers[2], /*type=*/numbers[0]);
}

void AddBuilding(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  // A structured binding has to name all four slots, so the last one gets a name though it is not
  // read.
  const auto [resId, row, col, unused] = numbers;
  const Ref<MSpriteInfo> sprite = GameWorld::GetIns().AddSprite(MSpriteType::Building, resId, row, col);
  if (!sprite) return;

  // The sprite has to be on the map before the scene can make a building from it. FirstAddToScene
  // runs only if a building came of it.
  if (const Ref<MapItemFunc> building = Scenes().CurSceneInfo()->AddMapBuilding(sprite)) building->FirstAddToScene();
}

void RemoveResource(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  Scenes().CurSceneInfo()->RemoveResBySpriteID(numbers[0]);
}

void DeleteMapObject(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  ItemHelper::GMAddItem(GMTransactionType::DelInvalidRes, numbers[0]);
}

void ToggleLayer(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  map->setLayerVisible(numbers[0], !map->getLayerVisible(numbers[0]));
}

void OpenScene(GMPanelLogic& panel, const Numbers& numbers) {
  const Ref<PassData> pass = Scenes().FindPassById(numbers[0]);
  // A scene that can already be entered keeps its state, so one being explored is not set back to
  // Open.
  if (!pass || pass->CanEnter()) return;

  pass->SetState(SceneState::Open);
  panel.ShowHint(Localization::Get(kOpenedText));
}

void CloseScene(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  if (const Ref<PassData> pass = Scenes().FindPassById(numbers[0])) pass->SetState(SceneState::Finish);
}

void SwitchScene(GMPanelLogic& panel, const Numbers& numbers) {
  if (!Scenes().FindPassById(numbers[0])) return panel.ShowHint(Localization::Get(kNoSuchSceneText));
  // Reached only for a scene that exists, so this hint means the switch itself was refused.
  if (!Scenes().SwitchScene(numbers[0])) panel.ShowHint(Localization::Get(kNotEnteredText));
}

void SetSceneTimeLeft(GMPanelLogic& panel, const Numbers& numbers) {
  const Ref<PassData> pass = Scenes().FindPassById(numbers[0]);
  const int seconds = numbers[1];
  if (!pass) return;
  // An unknown scene ends silently above, while a wrong state or a time below one second gets a
  // hint. The end time is changed only for a scene being explored.
  if (pass->State() != SceneState::Exploring) return panel.ShowHint(Localization::Get(kNotExploringText));
  if (seconds < 1) return panel.ShowHint(Localization::Get(kTimeLeftTooShortText));

  // The end is stored as a moment in server time, not as a duration: at server time 5000 with 60
  // seconds left it becomes 5060.
  pass->SetStateEndStamp(GameManager::ServerTime() + seconds);
  panel.ShowHint(Localization::Get(kTimeLeftSetText));
}

void PlayStory(GMPanelLogic& panel, const Numbers& numbers) {
  const Ref<Story> row = StaticDataFactory::findStory(numbers[0]);
  if (!row) return;

  // Forced, but not asked to start right now; the panel is closed straight after, so that it does
  // not cover the story.
  StoryMoudle::Get().PlayStory(*row, /*force=*/true, /*rightNow=*/false);
  panel.OnCloseClick();
}

void PlayConversation(GMPanelLogic& panel, const Numbers& numbers) {
  // The AVG panel is opened by id alone, so the conversation has to be set beforehand.
  GameManager::GetUIDataModule().StartAVGConversationID = numbers[0];
  UICollection::GetIns().OpenUI(UIPanel::AVG, /*anim=*/false);
  panel.OnCloseClick();
}

void StartTutorialStep(GMPanelLogic& panel, const Numbers& numbers) {
  constexpr bool kForced = true;
  // Queued as a popup task marked as forced. The second number is optional and goes along as 0
  // when it is left out.
  PopTaskManager::NewTask(PopTaskType::TaskNewHand, {.pint1 = numbers[0], .pint2 = numbers[1], .obj1 = kForced});
  panel.OnCloseClick();
}

void AddMission(GMPanelLogic& panel, const Numbers& numbers) {
  // The id is looked up in the static data first, so that a forced add never gets a mission that
  // has no row.
  if (!StaticDataFactory::findMission(numbers[0])) return panel.ShowHint(Localization::Get(kNoSuchMissionText));

  GameManager::GetMissionModule().AddMission(numbers[0], /*force=*/true);
  panel.ShowHint(Localization::Get(kMissionAddedText));
}

void ShowMission(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  GameManager::OpenMissionUIByMissionID(numbers[0]);
}

void CompleteMission(GMPanelLogic& panel, const Numbers& numbers) {
  // Works on missions the module can find; an id it does not know is passed over without a hint.
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(numbers[0]);
  if (!mission) return;

  mission->SetState(MissionState::Complete);
  panel.ShowHint(Localization::Get(kMissionCompletedText));
}

void CompleteFlowerMission(GMPanelLogic& panel, const Numbers& numbers) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(numbers[0]);
  // The cast serves only as a check on the kind of mission. The state is then set through the base
  // type, and other missions stay as they are.
  if (!mission.As<FlowerFestivalItemMissionInfo>()) return;

  mission->SetState(MissionState::Complete);
  panel.ShowHint(Localization::Get(kFestivalMissionCompletedText));
}

void FindPreMissions(GMPanelLogic& panel, const Numbers& numbers) {
  std::string chain;
  int last = numbers[0];
  // Walks back from mission to predecessor until the id is 0 or less. If 30 follows 20 and 20
  // follows 10, the chain reads 30>20>10> and last is 10. The variable last is needed because id
  // has already left the chain when the loop ends.
  for (int id = last; id > 0; id = MissionEx::GetPreMissionID(id)) {
    chain += Format("{0}>", id);
    last = id;
  }
  panel.ShowHint(Localization::Get(kFirstPredecessorText, last));
  Debug::LogError(chain);
}

// Counts how often the chest of the best orders holds its rare drop.
void RandomOrderBox(GMPanelLogic& panel, const Numbers& numbers) {
  const int count = numbers[0];
  OrderModule& orders = GameManager::GetOrderModule();
  const Ref<PlayerOrder> order = orders.GetOrdersByIdx(0);
  // The counter is static and would otherwise still hold the result of an earlier run.
  PlayerOrder::RareChestCount = 0;
  // Without a first order the loop does not run, and a count of 0 or less makes no delivery
  // either.
  for (int i = 0; order && i < count; ++i) {
    // Set anew in each round, so that every delivery is made at the special grade, whatever the
    // one before left behind.
    order->SetGrade(OrderType::SpecialGrade);
    orders.GMDelivery(order);
  }
  panel.AddTip(Localization::Get(kRareChestCountText, count, PlayerOrder::RareChestCount));
  Debug::LogError(Format("4阶宝箱循环次数={0}，特殊掉落次数={1}", count, PlayerOrder::RareChestCount));
}

void ShowFunctionUnlock(GMPanelLogic& panel, const Numbers& numbers) {
  const Ref<FunctionOpen> row = StaticDataFactory::findFunctionOpen(numbers[0]);
  // Only rows whose flag is 1 have an unlock animation to show; for the others the panel stays
  // open and nothing is queued.
  if (!row || row->getShowUnlockAnim() != 1) return;

  PopTaskManager::NewTask(PopTaskType::FunctionOpen, {.pint1 = numbers[0]});
  panel.OnCloseClick();
}

void ShowPassportUnlock(GMPanelLogic& panel, const Numbers& numbers) {
  constexpr int kMarksPassport = 1;
  const Ref<PassportOpen> row = StaticDataFactory::findPassportOpen(numbers[0]);
  if (!row || row->getShowUnlockAnim() != 1) return;

  // Marked before the task is queued, so that the flag is in place when the popup runs.
  GameManager::GetPassportModule().SetIsShowUnlockAnim(numbers[0], true);
  // Shares its task type with ShowFunctionUnlock. The 1 in pint2 tells the passport apart, as the
  // id alone could mean either table.
  PopTaskManager::NewTask(PopTaskType::FunctionOpen, {.pint1 = numbers[0], .pint2 = kMarksPassport});
  panel.OnCloseClick();
}

void ResetActivity(GMPanelLogic& panel, const Numbers& numbers) {
  ActivityModule& activities = GameManager::GetActivityModule();
  // An unknown activity gets neither a reset nor a hint.
  if (!activities.FindActivityByID(numbers[0])) return;

  activities.ResetActivity(numbers[0]);
  panel.ShowHint(Localization::Get(kResetText));
}

void SetMailLimit(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  MailModule::SetMaxMailCount(numbers[0]);
}

// Sign-in compares dates as padded text.
void SetLastSignDate(GMPanelLogic& /*panel*/, const Numbers& numbers) {
  // The numbers 2020 9 5 become 2020-09-05. Without the padding, 2020-9-5 would sort after
  // 2020-10-01, since 9 is greater than 1 as a character.
  GameManager::GetSignInModule().ResetExportData(Format("{0}-{1:d2}-{2:d2}", numbers[0], numbers[1], numbers[2]));
}

// The commands' texts follow one another from here, in the order of the commands.
constexpr int kFirstCommandText = 370200;

// Takes the table by value, so it can fill in the ids at compile time and return the finished
// copy. The first command gets 370200, the second 370201.
template <size_t N>
constexpr std::array<GMCommand, N> Numbered(std::array<GMCommand, N> commands) {
  for (size_t i = 0; i < N; ++i) commands[i].text = kFirstCommandText + static_cast<int>(i);
  return commands;
}

// The position of an entry fixes its text id, so a command put in the middle shifts the texts of
// all that follow. Parse takes the first token that the line starts with, so a token that begins
// another one must stand after the longer one.
constexpr auto kCommands = Numbered(std::to_array<GMCommand>({
    {"#item", "添加物品", AddItem},
    {"#build", "添加建筑", AddBuilding},
    {"#story", "触发剧情", PlayStory},
    {"#mission", "接取任务", AddMission},
    {"#openscene", "开启场景", OpenScene},
    {"#closescene", "关闭场景", CloseScene},
    {"#scene", "场景跳转", SwitchScene},
    {"#mail", "邮件上限", SetMailLimit},
    {"#newhand", "新手引导", StartTutorialStep},
    {"#removeres", "删除指定SpriteID的资源", RemoveResource},
    {"randomorder", "看板订单四阶宝箱", RandomOrderBox},
    {"#mhint", "提示完成任务面板", ShowMission},
    {"#cmission", "强制完成某个任务", CompleteMission},
    {"#npctalk", "播放剧情对话", PlayConversation},
    {"#setslt", "设置场景剩余时间(场景ID 剩余时间(秒))", SetSceneTimeLeft},
    {"#layervisible", "图层隐藏/显示", ToggleLayer},
    {"#showfoanim", "展示功能解锁动画（功能ID）", ShowFunctionUnlock},
    {"#addgift", "添加物品到礼物盒", AddGift},
    {"#resetactivity", "重置活动状态（活动ID）", ResetActivity},
    {"#findpremission", "查询前置任务", FindPreMissions},
    {"#showpoanim", "展示通行证解锁动画（ID）", ShowPassportUnlock},
    {"delinvalidres", "删除无效建筑或资源（ID）", DeleteMapObject},
    {"#flowermission", "强制完成花环节任务", CompleteFlowerMission},
    {"#lastsigndate", "上次签到时间格式:2020 10 28", SetLastSignDate},
}));

}  // namespace

std::span<const GMCommand> GMCommands::All() {
  // The table is a constant that lasts as long as the program, so the span may be kept.
  return kCommands;
}

std::optional<GMCommands::Call> GMCommands::Parse(std::string_view line) {
  const auto command =
      std::ranges::find_if(kCommands, [&](const GMCommand& each) { return line.starts_with(each.token); });
  const std::vector<std::string> words = Split(line, ' ');
  // A command needs at least one word after its token. The check against the end must also come
  // before the entry is dereferenced below.
  if (command == kCommands.end() || words.size() < 2) return std::nullopt;

  // The empty braces set the numbers to 0, which is what handlers see for those left out.
  Call call{&*command, static_cast<int>(command - kCommands.begin()), {}};
  // Stops at the last slot or the last word, whichever comes first. The line #item 1001 5 has
  // three words and fills slots 0 and 1; words beyond the slots are ignored.
  for (size_t i = 0; i < call.numbers.size() && i + 1 < words.size(); ++i) {
    const std::optional<int> number = TryParseInt(words[i + 1]);
    // One word that is not a number rejects the whole line, so no handler runs with half of its
    // input.
    if (!number) return std::nullopt;
    call.numbers[i] = *number;
  }
  return call;
}

}  // namespace Tessel
