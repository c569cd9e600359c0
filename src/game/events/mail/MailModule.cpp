/*
 * Keeps the held mails in step with the server and the device. DoFrameUpdate deletes expired
 * mails, trims at most one above the limit, and asks for new mails once the period has passed.
 * GetMailAsync filters the reply, makes room, adds, saves and broadcasts. Reading, claiming and
 * deleting change the mail in memory, tell the server, save and broadcast. InitMailLocalData has
 * to run when the session changes, because saving writes whatever _mailList holds under the
 * current session's key.
 */
#include "game/events/mail/MailModule.h"

#include "engine/base/Clock.h"
#include "engine/device/Preferences.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/net/http/HttpHelper.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr float kCheckServerSeconds = 120;
// The device's keys are the session id followed by these.
constexpr char kListKey[] = "Save_Mails_Local";
constexpr char kMaxIdKey[] = "mail_save_MaxMailId";

const ModuleRegistration<MailModule> kRegistration(GameModule::Mail);

// Takes its strings by value: the coroutine can still be suspended after TellServer has returned,
// when references to temporaries would dangle.
Task<> CallService(std::string service, std::string parameters) {
  co_await HttpHelper::GetGameServiceAsync(service, parameters, GameManager::SessionID(), /*hangUp=*/true);
}

// The server is told and not waited for: the change on the device stands whatever it answers.
void TellServer(std::string service, std::string_view parameter, int id) {
  Spawn(nullptr, CallService(std::move(service), Format("{0}={1}", parameter, id)));
}

void SendReadMail(int mailId) {
  TellServer("ReadMail", "mail_id", mailId);
}

void SendGiftMail(int mailId) {
  TellServer("MarkMailExtracted", "mail_id", mailId);
}

void SendDelMail(int mailId) {
  TellServer("MarkMailDeleted", "param", mailId);
}

// Null when the text is damaged.
Ref<JsonNode> Parse(const std::string& text) {
  try {
    return JsonParser(text).Decode();
  } catch (const JsonSyntaxError& error) {
    Debug::LogError("Unreadable mails: ", error.what());
    return nullptr;
  }
}

}  // namespace

MailModule::MailModule() {
  _moduleId = GameModule::Mail;
  _needFrameUpdate = true;
  _active = true;
}

MailModule& MailModule::Get() {
  return *FindModule<MailModule>(GameModule::Mail);
}

void MailModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  // During a login the held mails are still the previous account's, and must not be stored under the new session.
  if (ModuleConst::IsSleeping || !GameManager::HasLoadedData) return;

  CheckDelMails();
  CheckMailsOverMax();
  if (Clock::RealTime() - _lastCheckTime > kCheckServerSeconds) {
    // Stamped when the request is sent, not when it is answered, so a slow or failed request waits
    // out the period instead of being repeated in the next frame.
    _lastCheckTime = Clock::RealTime();
    GetMailsFromServer();
  }
}

void MailModule::InitMailLocalData() {
  _mailList.clear();
  _maxMailId = 0;
  _unreadForGM = 0;
  // The fields are reset first because reading returns early without a session or on damaged text.
  // The highest id then stays 0 and the next request asks with start_id=0.
  ReadMailLocalData();
  BroadcastData(GameEvents::EVENT_MAIL_HAS_UNREAD);
}

void MailModule::GetMailsFromServer() {
  Spawn(this, GetMailAsync());
}

void MailModule::SendTemplateMail(int tempId) {
  TellServer("PostTemplateMail", "template_id", tempId);
}

int MailModule::unRead_mails_count() const {
  return _unreadForGM + std::count_if(_mailList.begin(), _mailList.end(), [](const auto& mail) { return !mail->r; });
}

int MailModule::unReward_mails_count() const {
  return std::count_if(_mailList.begin(), _mailList.end(), [](const auto& mail) { return mail->IsPending(); });
}

void MailModule::SetMailReaded(const Ref<MailInfo>& mail) {
  if (!mail || mail->r) return;

  mail->r = true;
  SendReadMail(mail->mid);
  SaveMailsDataToLocal();
  BroadcastData(GameEvents::EVENT_MAIL_HAS_UNREAD);
}

void MailModule::AddMailReward(const Ref<MailInfo>& mail) {
  if (!mail || mail->et) return;

  // Set before anything is handed out, so a second call for the same mail stops at the check above
  // and gives no second reward.
  mail->et = true;
  SendGiftMail(mail->mid);
  SaveMailsDataToLocal();
  BroadcastData(GameEvents::EVENT_MAIL_HAS_UNREAD);
  if (mail->atms.value_or("").empty()) return;

  ItemHelper::ReceiveMailAward(mail->OnParseOrGetItems());
  PopTaskManager::NewTask(PopTaskType::TaskReward, {.obj2 = mail->OnParseOrGetItems()});
}

void MailModule::DeleteMailById(const Ref<MailInfo>& mail) {
  Debug::Log("删除邮件！！！", mail->mid);
  SendDelMail(mail->mid);
  // Done before the removal: callers pass a reference to a list slot, which can name another mail
  // once the vector has closed the gap. The panel reads this mark to see whether its opened mail
  // is gone.
  mail->de = true;
  RemoveFirst(_mailList, mail);
  SaveMailsDataToLocal();
  BroadcastData(GameEvents::EVENT_MAIL_HAS_UNREAD);
}

Task<> MailModule::GetMailAsync() {
  const std::string session = GameManager::SessionID();
  if (session.empty()) co_return;

  const Ref<HttpResponse> reply = co_await HttpHelper::GetGameServiceAsync(
      "GetMailList", Format("start_id={0}", _maxMailId), session, /*hangUp=*/true);
  // After another login these may be someone else's mails.
  if (!reply || session != GameManager::SessionID()) co_return;

  const Ref<JsonNode> data = Parse(reply->data);
  const Ref<JsonNode> array = data ? data->FindChildNode("mails") : nullptr;
  if (!array) co_return;

  // Filtered before the trimming below, or a held mail deleted there could return from the same
  // reply as a new one.
  const Mails mails = NewMailsOf(*array);
  CheckMailsMatchMax(Count(mails));
  AddMails(mails);
  SaveMailsDataToLocal();
  BroadcastData(GameEvents::EVENT_MAIL_HAS_UNREAD);
  if (array->ArraySize() > 0) GameManager::PlaySoundByEnum(SoundID::Mail_new);
}

MailModule::Mails MailModule::NewMailsOf(const JsonNode& array) const {
  OrderedSet<int> knownIds;
  for (const Ref<MailInfo>& mail : _mailList) knownIds.insert(mail->mid);

  Mails mails;
  for (int i = 0; i < array.ArraySize(); ++i) {
    const auto mail = MakeRef<MailInfo>(*array.GetArrayItem(i));
    // The insertion fails for an id that is already held and also for one repeated within the
    // array.
    if (knownIds.insert(mail->mid).second) mails.push_back(mail);
  }
  return mails;
}

void MailModule::AddMails(const Mails& mails) {
  for (const Ref<MailInfo>& mail : mails) {
    _maxMailId = std::max(_maxMailId, mail->mid);
    _mailList.push_back(mail);
  }
  std::sort(_mailList.begin(), _mailList.end(), CompareMail);
}

// The newest first.
bool MailModule::CompareMail(const Ref<MailInfo>& a, const Ref<MailInfo>& b) {
  return a->mid > b->mid;
}

void MailModule::CheckDelMails() {
  const int countBefore = Count(_mailList);
  // Runs backwards because DeleteMailById shortens the list; the indexes still to be visited do
  // not move.
  for (int i = countBefore - 1; i >= 0; --i) {
    if (_mailList[i]->open && _mailList[i]->vt < GameManager::ServerTime()) DeleteMailById(_mailList[i]);
  }
  if (Count(_mailList) < countBefore) BroadcastData(GameEvents::EVENT_MAIL_HAS_BEEN_DEL);
}

void MailModule::CheckMailsOverMax() {
  if (Count(_mailList) > _maxMailCount) DeleteOldest();
}

// A list that only becomes too long through the new mails is trimmed in the frames that follow.
void MailModule::CheckMailsMatchMax(int newCount) {
  // Makes room before the new mails are added. With a limit of 10, 10 held and 3 new, three are
  // deleted and the list ends at 10 again. With 8 held and 5 new nothing happens here; the list
  // grows to 13 and loses one mail a frame.
  if (Count(_mailList) != _maxMailCount) return;
  for (int i = 0; i < newCount && !_mailList.empty(); ++i) DeleteOldest();
}

// Mails with unclaimed attachments go last.
void MailModule::DeleteOldest() {
  // The list must not be empty, which both callers ensure. The search starts at the lowest id:
  // with ids 9, 7, 4, 2 and the last two pending, it deletes 7. If every mail is pending, the last
  // one goes after all.
  int index = Count(_mailList) - 1;
  while (index >= 0 && _mailList[index]->IsPending()) --index;
  if (index < 0) index = Count(_mailList) - 1;

  DeleteMailById(_mailList[index]);
  Debug::LogError("Del...over max-->", index);
  BroadcastData(GameEvents::EVENT_MAIL_HAS_BEEN_DEL);
}

// The device keeps each login session's mails apart; without a session there is no key, and nothing is kept.
std::string MailModule::GetHandlerSaveKey() {
  return GameManager::SessionID();
}

void MailModule::ReadMailLocalData() {
  const std::string session = GetHandlerSaveKey();
  if (session.empty()) return;

  // The default is an empty array, so a session with nothing stored is not reported as unreadable.
  const Ref<JsonNode> array = Parse(Preferences::GetString(session + kListKey, "[]"));
  if (!array) return;

  // Read separately, since the newest mails may have been deleted. With 42 stored and 40 the
  // highest mail left, AddMails only ever raises the value, so it stays 42.
  _maxMailId = Preferences::GetInt(session + kMaxIdKey);
  AddMails(NewMailsOf(*array));
}

void MailModule::SaveMailsDataToLocal() const {
  const std::string session = GetHandlerSaveKey();
  if (session.empty()) return;

  const auto json = JsonExporter::NewExporter();
  json->BeginArray();
  for (const Ref<MailInfo>& mail : _mailList) mail->ExportToJson(*json);
  json->EndArray();
  Preferences::SetString(session + kListKey, JsonExporter::PickUpAndReclaim(json));
  Preferences::SetInt(session + kMaxIdKey, _maxMailId);
}

}  // namespace Tessel
