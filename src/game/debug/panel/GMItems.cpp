#include "game/debug/panel/GMItems.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {
namespace {

const ItemRegistration<GMQuickItemLogic> kQuickRegistration(UIItem::GMQuickItem);
const ItemRegistration<GMOrderItemLogic> kOrderRegistration(UIItem::GMOrderItem);
const ItemRegistration<GMNormalItemLogic> kNormalRegistration(UIItem::GMNormalItem);

std::string_view NameOf(ActivityState state) {
  if (state == ActivityState::WaitOpen) return "WaitOpen";
  return state == ActivityState::Open ? "Open" : "Close";
}

std::string ActivityLines() {
  const ActivityModule& activities = GameManager::GetActivityModule();
  std::vector<std::string> lines;
  for (int i = 0; i < activities.ActivityCnt(); ++i) {
    const Ref<ActivityInfo> activity = activities.FindActivityByIndex(i);
    lines.push_back(Format("活动ID={0},当前活动状态={1},当前活动积分={2}", activity->ID(), NameOf(activity->State()),
                           activity->CurScore()));
  }
  return Join(lines, "\n");
}

std::string TextOf(GMMessage mes) {
  switch (mes) {
    case GMMessage::CurTime: return "当前服务器时间  " + GameManager::ServerTimeStr();
    case GMMessage::RegDay: return "注册时间  " + GameManager::RegTimeStr();
    case GMMessage::CurDays: return Format("当前是自注册之日起第  {0}天", GameManager::GetLoginDaySinceReg());
    case GMMessage::CurActivityScore: return ActivityLines();
  }
  return {};
}

}  // namespace

void GMQuickItemLogic::OnInit() {
  Bind(_txt, "QuickLbl");
  GetNode().GetComponent<Button>()->onClick.Add({this, &GMQuickItemLogic::OnClick});
}

void GMQuickItemLogic::RefreshUI(const GMFunc& cheat) {
  _cheat = cheat;
  _txt->SetText(std::string(cheat.OrderStr));
}

void GMQuickItemLogic::OnClick() {
  if (_cheat.run) _cheat.run();
}

void GMOrderItemLogic::OnInit() {
  _txt = GetNode().GetComponent<Text>();
  GetNode().GetComponent<Button>()->onClick.Add({this, &GMOrderItemLogic::OnBtnClick});
}

void GMOrderItemLogic::RefreshUI(const std::string& str, const std::string& realOrder,
                                 const Handle<InputField>& input) {
  _txt->SetText(str);
  _input = input;
  _order = realOrder.empty() ? str : realOrder;
}

void GMOrderItemLogic::OnBtnClick() {
  _input->SetText(_order);
}

void GMNormalItemLogic::OnInit() {
  _txt = GetNode().GetComponent<Text>();
}

void GMNormalItemLogic::InitMes(GMMessage mes) {
  _curMes = mes;
  RefreshUI();
}

void GMNormalItemLogic::RefreshUI() {
  _txt->SetText(TextOf(_curMes));
  Layout::RebuildNow(GetNode());
}

}  // namespace Tessel
