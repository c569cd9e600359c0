/*
 * Turns game happenings into flat text records and hands them as JSON to the Lark SDK. The helpers
 * for single events fill a record through Send, which passes it to SendPointEvent. That sends at
 * once while a user session exists, and otherwise puts the record in a queue that the next event
 * sent with a session empties first. The queue and the time of the last log line are shared by the
 * whole program and live in memory only.
 */
#include "game/sdk/analytics/BI_AdjustManager.h"

#include <optional>

#include "engine/base/Clock.h"
#include "engine/base/DateTime.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "game/sdk/LarkSdkManager.h"

namespace Tessel {
namespace {

using FieldValues = std::initializer_list<std::pair<const char*, std::string>>;

std::vector<Ref<BasePointData>> delayQueue;
std::optional<int64_t> lastLineTime;

// GetPointData makes a new record at each call, so the static is what lets a finish carry the
// values of an earlier begin. A finish without any begin reports the starting values, the texts
// "sharetype" and "sharid".
Ref<BasePointData> ShareData() {
  static const Ref<PointData_Share> record = BI_AdjustManager::GetPointData<PointData_Share>();
  return record;
}

// The field names must be among those that the record's constructor lists. An unknown one throws
// in the loop, before anything is sent, queued or logged.
void Send(const char* type, const Ref<BasePointData>& data, FieldValues values) {
  for (const auto& [field, value] : values) (*data)[field] = value;
  BI_AdjustManager::SendPointEvent(type, data);
}

}  // namespace

void BI_AdjustManager::SendPointEvent(const std::string& type, const Ref<BasePointData>& data) {
  (*data)["Event"] = type;
  const std::string json = data->GetSerializeObject();

  if (LarkSdkManager::GetIns().GetUserSession()) {
    // The waiting events go out first, so that the receiver gets them in the order in which they
    // were made.
    CheckDelaySendQueue();
    LarkSdkManager::GetIns().TraceEventCare_BI(type, json);
  } else {
    delayQueue.push_back(data);
  }
  // Logs the event whether it was sent or queued. A queued one therefore appears twice in the log,
  // the second time with the prefix that CheckDelaySendQueue adds.
  AddLog(json);
}

// Does not look at the session itself, so call it only when there is one: the queue is emptied in
// any case.
void BI_AdjustManager::CheckDelaySendQueue() {
  // The exchange leaves an empty queue before the first send, so a record queued during the loop
  // neither disturbs it nor is lost.
  for (const Ref<BasePointData>& data : std::exchange(delayQueue, {})) {
    const std::string json = data->GetSerializeObject();
    LarkSdkManager::GetIns().TraceEventCare_BI((*data)["Event"], json);
    AddLog("缓存后发送:" + json);
  }
}

void BI_AdjustManager::AddLog(const std::string& text) {
  const int64_t now = Clock::RealMilliseconds();
  if (!lastLineTime) {
    // Must be set before the nested call, which would otherwise find it empty again and recurse
    // without end.
    lastLineTime = now;
    AddLog("##################### CUT LINE ####################################");
  }

  // The number in angle brackets is the milliseconds since the previous line: after a line at
  // 5000, one at 5250 shows <250>.
  const std::string date = DateTime::Now().ToString("yyyy-MM-dd HH:mm:ss");
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): set above.
  const std::string line = Format("[{0}]:<{1}>{2}\n", date, now - *std::exchange(lastLineTime, now), text);
  Files::Append(Application::PersistentFolder() + "/log/point-events.txt", line);
}

void BI_AdjustManager::SharePoint_Begin(const std::string& type, const std::string& id) {
  Send(Point_Share, ShareData(), {{"sharetype", type}, {"sharid", id}, {"Result", "Begin"}});
}

void BI_AdjustManager::SharePoint_Finished(const std::string& result) {
  Send(Point_Share, ShareData(), {{"Result", result}});
}

void BI_AdjustManager::BuyFurnitureEvent(int type, const std::string& shopId, int cost) {
  Send(Point_Furniturebuy, GetPointData<PointData_Furniturebuy>(),
       {{"id", shopId}, {"cointype", ToText(type)}, {"num", ToText(cost)}});
}

void BI_AdjustManager::TutorialsPointEvent(const std::string& tableId, const std::string& tutorBiId, bool act) {
  Send(Point_Tutorials, GetPointData<PointData_Tutorials>(),
       {{"Tutorialsstep", tableId}, {"TutorialId", tutorBiId}, {"Action", act ? "Actstart" : "Actfinish"}});
}

// The step fills both Loadstep and Loadid. The time is what has passed since startTime: started at
// 3.5 and reported at 5.0, it is 1.5 seconds.
void BI_AdjustManager::LoadingPointEvent(const std::string& step, float startTime) {
  Send(Point_PlayerLoadiing, GetPointData<PointData_PlayerLoading>(),
       {{"Loadstep", step}, {"Loadid", step}, {"time", ToText(Clock::RealTime() - startTime)}});
}

// The direction is told by Action alone; num is sent as given, without a change of sign.
void BI_AdjustManager::Point_TokenEvent(bool act, const std::string& type, const std::string& detail, int num) {
  Send(Point_Token, GetPointData<PointData_Token>(),
       {{"Action", act ? "Add" : "Sub"}, {"TokenType", type}, {"ActionDetail", detail}, {"Num", ToText(num)}});
}

// Takes the second address if there is one, else the first.
std::string BI_AdjustManager::GetIP() {
  const std::vector<std::string> addresses = SystemInfo::HostAddresses();
  return ElementOr(addresses, 1, ElementOr(addresses, 0));
}

std::string BI_AdjustManager::GetNetState() {
  const Reachability reachability = Application::GetReachability();
  if (reachability == Reachability::NotReachable) return "no internet";
  return reachability == Reachability::ViaCarrier ? "Carrier" : "WiFi";
}

}  // namespace Tessel
