/*
 * Fetches the notices periodically and works out which are unread and whether to pop them up.
 * NoticeTask calls OnTick, GetNoticeFormServer applies the reply entry by entry to _noticeList,
 * and MergeDatas then compares the list with the read ids kept on the device. Those ids decide
 * what is read; isRead and _unReadCount are derived from them. InitData loads the ids and starts
 * the task, so it has to run before the first reply is merged, or read notices would count as
 * unread.
 */
#include "game/events/notices/NoticeModule.h"

#include "engine/device/Preferences.h"
#include "engine/http/HttpMessage.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/SimpleTask.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/json/JsonText.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/map/model/MapHelper.h"
#include "game/net/http/HttpHelper.h"
#include "game/net/platform/PlatformLocal.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/wrapper/QLRecords.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kPollPeriodMs = 300000;
constexpr char kNoticeKey[] = "noticeKey";

const ModuleRegistration<NoticeModule> kRegistration(GameModule::Notice);

// Runs an action once a period, for ever.
class NoticeTask : public SimpleTask {
 public:
  // The countdown starts full, so the first run comes one period after the task is added, not at
  // once.
  NoticeTask(Action action, int periodMs) : _action(std::move(action)), _continueT(periodMs), _stepTime(periodMs) {}

  int TaskType() const override { return 1; }
  void Dispose() override {}

  void DoFrameUpdate(int64_t /*time*/, int delta) override {
    _stepTime -= delta;
    if (_stepTime > 0) return;

    // Starts again from the full period without carrying over the excess: with 20 left and a delta
    // of 33, the 13 too many are dropped.
    _stepTime = _continueT;
    _action();
  }

 private:
  Action _action;
  int _continueT;
  int _stepTime;
};

// Null for any other text.
Ref<JsonNode> ParseArray(const std::string& text) {
  try {
    const Ref<JsonNode> node = JsonParser(text).Decode();
    // Valid JSON of another kind, such as an object, is refused too, because the callers walk the
    // children as entries.
    return node->NodeType() == JsonNodeType::ArrayValue ? node : nullptr;
  } catch (const JsonSyntaxError& error) {
    Debug::LogError("Unreadable notices: ", error.what());
    return nullptr;
  }
}

std::string RequestUrl(int maxVersion) {
  const std::string url = Format("{0}/ActiveNoties_sid?fv={1}", ModuleConst::GAME_SERVER_URL, maxVersion);
  const Ref<QLSession> session = LarkSdkManager::GetIns().GetUserSession();
  // The stored user name stands in while there is no session. If that is empty as well, the
  // request goes out without sid.
  const std::string account = session ? session->Lkid : Preferences::GetString(PlatformLocal::kUserNameKey);
  return account.empty() ? url : url + "&sid=" + UrlEncode(account);
}

bool IsGoodMomentForPopup() {
  const UICollection& ui = UICollection::GetIns();
  return !ui.IsUIShow(UIPanel::Loading) && !ui.IsUIShow(UIPanel::NoticePanel) && !MapHelper::GetStoryIsPlaying();
}

}  // namespace

NoticeModule& NoticeModule::Get() {
  return *FindModule<NoticeModule>(GameModule::Notice);
}

void NoticeModule::InitData() {
  TesselGame::TaskManager().AddDataTask(MakeRef<NoticeTask>(Action{this, &NoticeModule::OnTick}, kPollPeriodMs));

  if (const Ref<JsonNode> ids = ParseArray(Preferences::GetString(kNoticeKey))) {
    for (const Ref<JsonNode>& id : ids->Children()) _localNoticeIdList.insert(id->GetStringValue());
  }
}

void NoticeModule::ForceGetDatas() {
  Spawn(this, GetNoticeFormServer());
}

Ref<NoticeInfo> NoticeModule::GetNoticeById(const std::string& id) const {
  for (const Ref<NoticeInfo>& notice : _noticeList) {
    if (notice->noticeId == id) return notice;
  }
  return nullptr;
}

void NoticeModule::MarkNoticeRead(const std::string& id) {
  // An id already in the set was taken off the count before, so a second selection changes
  // nothing.
  if (!_localNoticeIdList.insert(id).second) return;

  // A notice may be withdrawn while its tab is still on screen, and then is no longer counted.
  if (const Ref<NoticeInfo> notice = GetNoticeById(id)) {
    notice->isRead = true;
    SetUnReadCount(_unReadCount - 1);
  }
  Save2Local();
}

bool NoticeModule::NeedShowUI() const {
  return GameManager::HasLogin() && _unReadCount > 0 && _hasImNotice;
}

void NoticeModule::OpenNoticeUI() {
  PopTaskManager::NewTask(PopTaskType::Notice, {.isDistinct = true});
}

void NoticeModule::OnTick() {
  // A tick during a running request is skipped; the next one comes a period later.
  if (!_isGetting) ForceGetDatas();
}

Task<> NoticeModule::GetNoticeFormServer() {
  const std::string url = RequestUrl(_maxVersion);
  _isGetting = true;
  const Ref<HttpResponse> reply = co_await HttpHelper::CreateGetHttpResponseAsync(url);
  _isGetting = false;

  // Without a usable reply the list stays as it is. MergeDatas still runs, so a pop-up held back
  // at a bad moment gets another chance with every poll.
  if (const Ref<JsonNode> entries = reply ? ParseArray(reply->data) : nullptr) {
    for (const Ref<JsonNode>& entry : entries->Children()) {
      // Withdrawn entries raise the version too, as it is read before Apply looks at the state.
      _maxVersion = std::max(_maxVersion, entry->GetAttributeInt("Version"));
      Apply(NoticeServerData(*entry));
    }
    // Stable, so that notices of equal weight keep their order from one poll to the next.
    std::stable_sort(_noticeList.begin(), _noticeList.end(),
                     [](const auto& a, const auto& b) { return a->weight > b->weight; });
    // Waits for the first readable reply; before that the list is empty and every read mark would
    // be dropped.
    if (std::exchange(_firstRun, false)) DropStaleReadMarks();
  }
  MergeDatas();
}

void NoticeModule::Apply(const NoticeServerData& entry) {
  Ref<NoticeInfo> notice = GetNoticeById(entry.noticeId);
  if (entry.isClose) {
    RemoveFirst(_noticeList, notice);
    return;
  }

  if (!notice) notice = _noticeList.emplace_back(MakeRef<NoticeInfo>());
  // A known notice is updated in place, so tabs that hold it refer to the same object.
  notice->ParseServerData(entry);
}

void NoticeModule::DropStaleReadMarks() {
  // The set is emptied into a temporary that the loop walks, which allows the ids still in use to
  // be put back during the loop.
  for (const std::string& id : std::exchange(_localNoticeIdList, {})) {
    if (GetNoticeById(id)) _localNoticeIdList.insert(id);
  }
  Save2Local();
}

void NoticeModule::MergeDatas() {
  int unread = 0;
  for (const Ref<NoticeInfo>& notice : _noticeList) {
    notice->isRead = _localNoticeIdList.contains(notice->noticeId);
    if (notice->isRead) continue;

    ++unread;
    // Only ever raised here; the panel lowers it through MarkNoImNotice when it is hidden, which
    // keeps the same notices from popping up again until the next merge finds an unread important
    // one.
    if (notice->isIm) _hasImNotice = true;
  }
  SetUnReadCount(unread);
  if (NeedShowUI() && IsGoodMomentForPopup()) OpenNoticeUI();
}

void NoticeModule::SetUnReadCount(int count) {
  // The exchange returns the old count, so the event is sent only on a change and its listeners
  // already see the new count.
  if (std::exchange(_unReadCount, count) != count) BroadcastData(GameEvents::EVENT_NOTICE_HAS_UNREAD);
}

void NoticeModule::Save2Local() const {
  std::vector<std::string> quoted;
  // Each id is written as a JSON string of its own, so a and b are stored as ["a","b"], the form
  // InitData reads back.
  for (const std::string& id : _localNoticeIdList) AppendJsonString(quoted.emplace_back(), id);
  Preferences::SetString(kNoticeKey, "[" + Join(quoted, ",") + "]");
  Preferences::Save();
}

}  // namespace Tessel
