/*
 * Binds the widgets of each row in OnInit and fills them later through RefreshUI or InitMes, so
 * those calls need an initialized row. A quick row keeps a copy of its cheat and runs it on a
 * click. An order row only writes its command into the input field it was handed, and running that
 * command is left to the panel. An info row remembers which message it shows and builds the text
 * anew at each refresh.
 */
#include "game/debug/panel/GMItems.h"

#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

const ItemRegistration<GMQuickItemLogic> kQuickRegistration(UIItem::GMQuickItem);
const ItemRegistration<GMOrderItemLogic> kOrderRegistration(UIItem::GMOrderItem);
const ItemRegistration<GMNormalItemLogic> kNormalRegistration(UIItem::GMNormalItem);

constexpr int kActivityLineText = 370314;
constexpr int kServerTimeText = 370315;
constexpr int kRegisteredText = 370316;
constexpr int kDaysText = 370317;

// States other than WaitOpen and Open all read "Close".
std::string_view NameOf(ActivityState state) {
  if (state == ActivityState::WaitOpen) return "WaitOpen";
  return state == ActivityState::Open ? "Open" : "Close";
}

// One line per activity, in index order, with a line break only between them.
std::string ActivityLines() {
  const ActivityModule& activities = GameManager::GetActivityModule();
  std::vector<std::string> lines;
  for (int i = 0; i < activities.ActivityCnt(); ++i) {
    const Ref<ActivityInfo> activity = activities.FindActivityByIndex(i);
    lines.push_back(
        Localization::Get(kActivityLineText, activity->ID(), NameOf(activity->State()), activity->CurScore()));
  }
  return Join(lines, "\n");
}

// There is no default case, so compilers that warn about unhandled enumerators point here when
// GMMessage grows. A value without a case gives an empty text.
std::string TextOf(GMMessage mes) {
  switch (mes) {
    case GMMessage::CurTime: return Localization::Get(kServerTimeText, GameManager::ServerTimeStr());
    case GMMessage::RegDay: return Localization::Get(kRegisteredText, GameManager::RegTimeStr());
    case GMMessage::CurDays: return Localization::Get(kDaysText, GameManager::GetLoginDaySinceReg());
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
  _txt->SetText(Localization::Get(cheat.text));
}

void GMQuickItemLogic::OnClick() {
  // A cheat with an empty `run` makes the click do nothing.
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
  // For a command row `str` also holds the description, so the panel passes the bare token and a
  // space as `realOrder`. A line the user has entered comes without one and is repeated as it
  // stands.
  _order = realOrder.empty() ? str : realOrder;
}

void GMOrderItemLogic::OnBtnClick() {
  _input->SetText(_order);
}

void GMNormalItemLogic::OnInit() {
  _txt = GetNode().GetComponent<Text>();
}

void GMNormalItemLogic::InitMes(GMMessage mes) {
  // Stored first, because RefreshUI reads it to choose the text.
  _curMes = mes;
  RefreshUI();
}

void GMNormalItemLogic::RefreshUI() {
  _txt->SetText(TextOf(_curMes));
  // The new text can need another size, as when the number of activity lines changes.
  Layout::RebuildNow(GetNode());
}

}  // namespace Tessel
