#include "backend/RawJson.h"
#include "backend/Routes.h"
#include "engine/base/Digest.h"

namespace backend {
namespace {

void CheckToken(const Call& call, std::string_view token, const std::string& subject) {
  if (!engine::SecretsMatch(token, engine::Md5Hex(subject + call.settings.salt))) throw Refusal("invalid token");
}

// The time stamp is the device's local time, so its age says nothing.
Reply ProjectAssets(const Call& call) {
  const Request& request = call.request;
  CheckToken(call, request.Parameter("token"), request.Parameter("project") + request.Parameter("timestamp"));

  const std::optional<std::string> list = call.storage.content.ServerList();
  if (!list) throw Refusal("the content has no server list");
  return Reply::Success(*list);
}

Reply ActiveNotices(const Call& call) {
  return Reply::Success(call.storage.content.NoticesAfter(call.request.IntegerParameter("fv")));
}

Reply LoginGame(const Call& call) {
  const std::string account = RawJson::Parse(call.request.body)["custom_id"].AsString();
  if (account.empty()) throw Refusal("custom_id is empty");

  const Login login = call.storage.players.LogIn(account);
  if (login.isFirst) call.storage.mail.SendWelcome(login.player);

  ObjectText data;
  data.String("uid", login.player.Uid()).String("sessionid", login.sessionId).String("openid", account);
  data.Integer("ts", call.storage.clock.Now()).Integer("createtime", login.player.createTime);
  data.Boolean("isnewbie", login.isFirst).Integer("logindays", login.loginDays);
  data.String("entrydata", "").String("entrysource", "").String("paymentserverid", "1");
  data.String("sysopts", call.settings.featureSwitches);
  return Reply::Success(data.Finish());
}

Reply GetUserData(const Call& call) {
  CheckToken(call, call.request.Parameter("token"), call.player.Uid());
  return Reply::Success(call.storage.saves.UserData(call.player));
}

// Conditions are not checked: honest play fails them in many ways, and the game neither resends nor undoes a refused
// transaction, so a refusal could only lose progress.
Reply PostTransaction(const Call& call) {
  const RawJson transaction = RawJson::Parse(call.request.body);
  CheckToken(call, transaction["token"].AsString(), call.player.Uid());

  for (const RawJson& unit : transaction["datas"].Elements()) call.storage.saves.Apply(call.player, unit);
  call.storage.players.NotePlayed(call.player);
  return Reply::Success();
}

Reply GetMapData(const Call& call) {
  const std::string sceneId = std::to_string(call.request.IntegerParameter("map_id"));
  return Reply::Success(call.storage.saves.MapData(call.player, sceneId));
}

Reply Acknowledge(const Call&) {
  return Reply::Success();
}

// Asked every second by a game that runs in another program than the backend, so that it learns as soon as the
// backend's watch does why its changes are refused, in the words that a refused change gets, and what the player is to
// be told of a save written back, which comes with every reply.
Reply SaveNews(const Call& call) {
  const SaveRefusal refusal = call.storage.save.Refusal();
  ObjectText data;
  data.String("refused", refusal.words).Boolean("untilRestart", refusal.isUntilRestart);
  data.Integer("keptAgain", refusal.keptAgain);
  return Reply::Success(data.Finish());
}

Reply ServerTime(const Call& call) {
  return Reply::Success(ObjectText().Integer("ts", call.storage.clock.Now()).Finish());
}

Reply PaymentLog(const Call& call) {
  return Reply::Success(call.storage.ledger.PaymentLog(call.player.account));
}

Reply MaxPay(const Call& call) {
  return Reply::Success(call.storage.ledger.MaxPay(call.player.account, call.request.IntegerParameter("count")));
}

Reply GetMailList(const Call& call) {
  const std::string mails = call.storage.mail.MailsAfter(call.player, call.request.IntegerParameter("start_id"));
  return Reply::Success(ObjectText().Raw("mails", mails).Finish());
}

Reply ReadMail(const Call& call) {
  call.storage.mail.MarkRead(call.player, call.request.IntegerParameter("mail_id"));
  return Reply::Success();
}

Reply MarkMailExtracted(const Call& call) {
  call.storage.mail.MarkExtracted(call.player, call.request.IntegerParameter("mail_id"));
  return Reply::Success();
}

Reply MarkMailDeleted(const Call& call) {
  call.storage.mail.MarkDeleted(call.player, call.request.IntegerParameter("param"));
  return Reply::Success();
}

Reply PostTemplateMail(const Call& call) {
  call.storage.mail.Send(call.player, call.request.IntegerParameter("template_id"));
  return Reply::Success();
}

constexpr Route kRoutes[] = {
    {"GET", "ProjectAssets", Access::Gateway, ProjectAssets},
    {"GET", "ActiveNoties", Access::Gateway, ActiveNotices},
    {"POST", "LoginGame", Access::Gateway, LoginGame},
    {"GET", "GetUserData", Access::Session, GetUserData},
    {"POST", "PostTransaction", Access::Session, PostTransaction},
    {"GET", "EnterMap", Access::Session, Acknowledge},
    {"GET", "GetMapData", Access::Session, GetMapData},
    {"GET", "IsOnline", Access::Session, Acknowledge},
    {"GET", "SaveNews", Access::Session, SaveNews},
    {"GET", "ServerTime", Access::Session, ServerTime},
    {"GET", "PaymentLog", Access::Session, PaymentLog},
    {"GET", "MaxPay", Access::Session, MaxPay},
    {"GET", "GetMailList", Access::Session, GetMailList},
    {"GET", "ReadMail", Access::Session, ReadMail},
    {"GET", "MarkMailExtracted", Access::Session, MarkMailExtracted},
    {"GET", "MarkMailDeleted", Access::Session, MarkMailDeleted},
    {"GET", "PostTemplateMail", Access::Session, PostTemplateMail},
};

}  // namespace

std::span<const Route> GameRoutes() {
  return kRoutes;
}

}  // namespace backend
