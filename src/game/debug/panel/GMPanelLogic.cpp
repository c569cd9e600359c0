/*
 * Builds the rows of the developer panel once, then reacts to toggles, buttons and the frame tick.
 * An entered line goes from OnExcuteClick through GMCommands::Parse to ExtuceCommond, which runs
 * the table entry with this panel as its argument. The menu toggles choose the visible part
 * through ShowPart. The info rows are refreshed on show, on the refresh event and by a countdown
 * in OnFrameUpdate.
 */
#include "game/debug/panel/GMPanelLogic.h"

#include "engine/ui/InputField.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/debug/GMFuncClass.h"
#include "game/debug/panel/GMCommands.h"
#include "game/debug/panel/GMItems.h"
#include "game/effects/quality/QualitySetting.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kDeviceLevelText = 370318;

const PanelRegistration<GMPanelLogic> kRegistration(UIPanel::GM);

}  // namespace

void GMPanelLogic::OnInit() {
  Bind(_inputPart, "InputPart");
  Bind(_quickPart, "QuickPart");
  Bind(_normalPart, "NormalPart");
  Bind(_menu2, "UpMenu/Menu2");
  Bind(_inputList, "InputList");
  Bind(_inputGrid, "InputGrid");
  Bind(_inputField, "InputField");
  Bind(_quickGrid, "QuickList/QuickGrid");
  Bind(_normalGrid, "NormalList/NormalGrid");
  Bind(_fps, "CloseBtn/FPS");

  GetUIComponet<Toggle>("UpMenu/Menu1")->onValueChanged.Add({this, &GMPanelLogic::OnMenu1Change});
  // Unlike the other two toggles this one is kept in a member, because RefreshUI switches it on.
  _menu2->onValueChanged.Add({this, &GMPanelLogic::OnMenu2Change});
  GetUIComponet<Toggle>("UpMenu/Menu3")->onValueChanged.Add({this, &GMPanelLogic::OnMenu3Change});
  BindButton("ExecuteBtn", {this, &GMPanelLogic::OnExcuteClick});
  BindButton("CloseBtn", {this, &GMPanelLogic::OnCloseClick});

  // Must follow the bindings: the rows are created under the bound grids, and each order row is
  // given `_inputField`.
  InitAllOrder();
  InitAllMes();
}

void GMPanelLogic::InitAllOrder() {
  // Passed without a separate command, so a click enters this text itself.
  AddTip(Localization::Get(kDeviceLevelText, QualityLevelName(QualitySetting::DeviceLevel())));
  for (const GMFunc& cheat : GMFuncClass::All()) {
    UIManager().GetItem<GMQuickItemLogic>(UIItem::GMQuickItem, _quickGrid)->RefreshUI(cheat);
  }
  for (const GMCommand& command : GMCommands::All()) {
    // The trailing space lets the user type the first number right after a click. A token "abc" is
    // listed as "abc", four spaces and its description, but enters "abc ".
    AddTip(Format("{0}    {1}", command.token, Localization::Get(command.text)), Format("{0} ", command.token));
  }
}

void GMPanelLogic::InitAllMes() {
  using enum GMMessage;
  for (const GMMessage mes : {CurTime, RegDay, CurDays, CurActivityScore}) {
    // The handle is kept so that RefreshAllMes can reach the row again.
    _allmes.push_back(UIManager().GetItem<GMNormalItemLogic>(UIItem::GMNormalItem, _normalGrid));
    _allmes.back()->InitMes(mes);
  }
  // Done once after the loop, when all rows have their text.
  Layout::RebuildNow(*_normalGrid);
}

void GMPanelLogic::OnShow() {
  RefreshUI();
  RefreshWhileShown({GameEvents::EVENT_REFRESH_GM_UI}, {this, &GMPanelLogic::RefreshUI});
}

void GMPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  _fps->SetText(ToText(VirtualTime::FPS(), "f0"));
  // Counts down in the units of `delta`. With steps of 400 it goes 1000, 600, 200, -200 and
  // refreshes on the last. The overshoot is dropped, since the next round starts from the full
  // gap.
  _refreshLeft -= delta;
  if (_refreshLeft >= 0) return;

  _refreshLeft = kRefreshGap;
  RefreshAllMes();
}

void GMPanelLogic::RefreshUI() {
  // Also runs on EVENT_REFRESH_GM_UI, so that event switches this toggle on whichever tab was
  // open.
  _menu2->SetOn(true);
  RefreshAllMes();
}

void GMPanelLogic::RefreshAllMes() {
  for (const Handle<GMNormalItemLogic>& line : _allmes) line->RefreshUI();
}

void GMPanelLogic::OnMenu1Change(bool isOn) {
  // The toggle reports being switched off as well, and reacting to that would bring back the part
  // just left.
  if (!isOn) return;

  ShowPart(_inputPart);
  _inputField->Focus();
}

void GMPanelLogic::OnMenu2Change(bool isOn) {
  if (isOn) ShowPart(_quickPart);
}

void GMPanelLogic::OnMenu3Change(bool isOn) {
  if (isOn) ShowPart(_normalPart);
}

void GMPanelLogic::ShowPart(const Handle<Node>& shown) {
  // One pass shows the chosen part and hides the others. `shown` has to be one of these three
  // handles, or all of them end up hidden.
  for (const Handle<Node>& part : {_inputPart, _quickPart, _normalPart}) part->SetActive(part == shown);
}

void GMPanelLogic::AddTip(const std::string& tip, const std::string& realOrder) {
  UIManager().GetItem<GMOrderItemLogic>(UIItem::GMOrderItem, _inputGrid)->RefreshUI(tip, realOrder, _inputField);
}

void GMPanelLogic::ShowHint(const std::string& text) {
  // The previous hint is passed in and the result replaces it, so successive hints go through one
  // handle.
  _hint = GameManager::ShowCommonHint(_hint, _rootObj.Get(), Vec3(0), text);
}

void GMPanelLogic::OnExcuteClick() {
  const std::string line = _inputField->GetText();
  // Added before parsing, so a line that Parse rejects is listed too and can be clicked to correct
  // it.
  AddTip(line);
  _inputList->SetVerticalNormalizedPosition(1);
  const std::optional<GMCommands::Call> call = GMCommands::Parse(line);
  if (!call) return;

  // A token followed by 5 and 2 arrives here as 5, 2, 0, 0.
  const auto& [value, count, third, fourth] = call->numbers;
  ExtuceCommond(call->index, value, count, third, fourth);
}

void GMPanelLogic::ExtuceCommond(int index, int value, int count, int third, int fourth) {
  const std::span<const GMCommand> commands = GMCommands::All();
  // This method is public, so the index may come from elsewhere; one outside the table is ignored.
  // All four numbers are handed to the command.
  if (IsIndexOf(commands, index)) commands[index].run(*this, {value, count, third, fourth});
}

}  // namespace Tessel
