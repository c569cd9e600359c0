/*
 * Developer commands that open single panels and test boxes without the play that would lead to
 * them. Panels are opened by id alone, so their content is put into UIDataModule first and the
 * panel is opened afterwards. Test boxes carry their content in a MessageBoxInfo instead. HideAll
 * goes the other way and takes the interface off the screen.
 */
#include "game/debug/GMFuncClass.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/Localization.h"
#include "game/story/instructions/DialogueInstructions.h"
#include "game/ui/UICollection.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

constexpr int kQuestionText = 112012;
constexpr int kPictureIcon = 500001;
constexpr int kPictureText = 52599;
constexpr char kBoxIcon[] = "UI/bigpic/bigpic-8";
constexpr int kTestBoxTitle = 370340;
constexpr int kTextOnlyBox = 370341;
constexpr int kTextAndButtonBox = 370342;
constexpr int kTextAndIconBox = 370343;
constexpr int kTextButtonAndIconBox = 370344;
constexpr int kThreeLineBox = 370345;
constexpr int kTwoButtonBox = 370346;

// Cancel is offered only together with OK.
enum class Buttons { None, Ok, OkAndCancel };

// Whatever the panel is to show must already be in UIDataModule, because the call passes nothing
// but the id.
void OpenInsteadOfDeveloperPanel(UIPanel panel) {
  UICollection::GetIns().OpenUI(panel, /*anim=*/true);
  UICollection::GetIns().CloseUI(UIPanel::GM, /*anim=*/false);
}

void QueueTestBox(std::string content, Buttons buttons, std::string icon = {}) {
  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kTestBoxTitle);
  box->content = std::move(content);
  box->icon = std::move(icon);
  // None turns both buttons off, Ok turns on the first alone, and OkAndCancel turns on both and
  // makes the cancel button blue.
  box->showOk = buttons != Buttons::None;
  box->showCancel = buttons == Buttons::OkAndCancel;
  box->cancelBlue = box->showCancel;
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

}  // namespace

void GMFuncClass::OpenChoose() {
  const auto choice = MakeRef<InsShowChoosing>();
  choice->ExpressResId = kQuestionText;
  choice->SelTextIds = {1, 2, 3, 4};
  choice->IntroObjectName = "chapter2";
  choice->HideBackGround = true;
  // Must be set before the panel opens, or it would meet the instruction left from earlier.
  GameManager::GetUIDataModule().currInstruction = choice;
  OpenInsteadOfDeveloperPanel(UIPanel::Choose);
}

void GMFuncClass::OpenPIC() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.ShowPicIcon = IconEx::GetIconPathByIconId(kPictureIcon);
  uiData.picTextId = kPictureText;
  OpenInsteadOfDeveloperPanel(UIPanel::ShowPicture);
}

void GMFuncClass::OpenOnline() {
  UICollection::GetIns().OpenUI(UIPanel::OnlineAward, /*anim=*/false);
}

void GMFuncClass::OpenSui() {
  UICollection::GetIns().OpenUI(UIPanel::Important, /*anim=*/true);
}

// Unlike OpenPIC it sets no picture or text, so UIDataModule keeps what it last held.
void GMFuncClass::OpenShowPicUI() {
  UICollection::GetIns().OpenUI(UIPanel::ShowPicture, /*anim=*/false);
}

void GMFuncClass::HideAll() {
  UICollection::GetIns().HideAllUI(UIPanel::Main);
  GameManager::ClearAllMainUIState();
}

void GMFuncClass::TestMessageBox() {
  // Six boxes are requested in one go, from bare text up to an icon with two buttons, so each
  // layout can be looked at in turn.
  QueueTestBox(Localization::Get(kTextOnlyBox), Buttons::None);
  QueueTestBox(Localization::Get(kTextAndButtonBox), Buttons::Ok);
  QueueTestBox(Localization::Get(kTextAndIconBox), Buttons::None, kBoxIcon);
  QueueTestBox(Localization::Get(kTextButtonAndIconBox), Buttons::Ok, kBoxIcon);
  QueueTestBox(Localization::Get(kThreeLineBox), Buttons::Ok, kBoxIcon);
  QueueTestBox(Localization::Get(kTwoButtonBox), Buttons::OkAndCancel, kBoxIcon);
}

}  // namespace Tessel
