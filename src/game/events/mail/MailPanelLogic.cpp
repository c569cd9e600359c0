/*
 * Shows the mailbox as two views of one panel, the list and the opened mail, with _reading telling
 * which mail is open. A row's button reaches ReadMailClick through an event, and RefreshContent
 * then fills the reading view and hides the list. Deletions made by MailModule arrive as another
 * event, which redraws the rows and leaves the reading view if its own mail has gone. Rows and
 * panel work on the mailbox's own MailInfo objects, so a claim or a deletion mark is visible to
 * them without copying.
 */
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/events/mail/MailItemLogic.h"
#include "game/events/mail/MailModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Scene.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIItemList.h"

namespace Tessel {
namespace {

// An empty name hides the image and requests no sprite.
void ShowPicture(const Handle<Image>& image, const std::string& name) {
  UIEx::SetActiveEx(image, !name.empty());
  if (!name.empty()) GameManager::SetUISprite(MailSprite(name), image.Get());
}

// The mailbox: a list of the mails, or one of them opened.
class MailPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_background, "BackGround");
    Bind(_offset, "Offset");
    BindButton("BackGround", {this, &MailPanelLogic::OnCloseClick});
    BindButton("CloseBtn", {this, &MailPanelLogic::OnCloseClick});

    Bind(_listView, "mainMail");
    Bind(_noMail, "noMail");
    Bind(_mailList, "mailList");
    _rows.Init(UIItem::MailItem, GetUIGameObject("ItemGrid"));
    for (const char* community : {"facebook", "instagram", "vk"})
      BindButton(community, {this, &MailPanelLogic::OnCommunityClick});

    Bind(_readingView, "mailContent");
    Bind(_scroll, "mailInfo");
    Bind(_title, "TitleOfMail");
    Bind(_body, "mailText");
    Bind(_imageBefore, "Imagebefore");
    Bind(_imageAfter, "Imageafter");
    Bind(_deleteTime, "deleteTime");
    Bind(_deleteTimeTxt, "maildelTime");
    Bind(_playBtn, "Play");
    Bind(_giftBtn, "giftBtn");
    BindButton("returnBtn", {this, &MailPanelLogic::OnReturnClick});
    BindButton("Play", {this, &MailPanelLogic::OnGotoClick});
    BindButton("giftBtn", {this, &MailPanelLogic::OnGetGiftClick});
  }

  void OnShow() override {
    RefreshWhileShown({GameEvents::EVENT_MAIL_ReadMail}, {this, &MailPanelLogic::ReadMailClick});
    RefreshWhileShown({GameEvents::EVENT_MAIL_HAS_BEEN_DEL}, {this, &MailPanelLogic::OnMailDeleted});
    // Used as a reset: a panel that is shown again starts with the list and no opened mail.
    OnReturnClick();
    RefreshView();
  }

  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override {
    if (!_reading || !_reading->open) return;

    // Capped before the cast, as the 64-bit difference may not fit an int; values below 1 become
    // dashes and are never cast. A vt 90 above the server time gives 90, and one equal to it gives
    // dashes.
    const int64_t seconds = std::min<int64_t>(_reading->vt - GameManager::ServerTime(), INT32_MAX);
    _deleteTimeTxt->SetText(seconds < 1 ? "--" : ComUtils::SecondsToString(static_cast<int>(seconds)));
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _background; }

  void RefreshView() {
    const MailModule::Mails& mails = MailModule::Get().mailList();
    _mailList->SetActive(!mails.empty());
    _noMail->SetActive(mails.empty());
    RefreshList(mails);
  }

  // Rows made before are used again, in list order.
  void RefreshList(const MailModule::Mails& mails) {
    _rows.HideAll();
    for (const Ref<MailInfo>& mail : mails) _rows.ShowNext().RefreshUI(mail);
  }

  void ReadMailClick() {
    // Takes the row and clears the field in one step, so a later event without a new row opens
    // nothing.
    const Handle<MailItemLogic> row = std::exchange(GameManager::GetUIDataModule().CurrReadMail, nullptr);
    if (row) RefreshContent(row->ItemMailInfo());
  }

  void RefreshContent(const Ref<MailInfo>& mail) {
    _reading = mail;
    _readingView->SetActive(true);
    _listView->SetActive(false);

    _title->SetText(mail->ti);
    // The text carries line breaks and tabs as a backslash and a letter, which are turned into the
    // real characters here.
    _body->SetText(Replace(Replace(mail->cnt1, "\\n", "\n"), "\\t", "\t"));
    ShowPicture(_imageBefore, mail->tpic);
    ShowPicture(_imageAfter, mail->bpic);
    // 1 is the top, so a mail does not open at the place where the previous one was left.
    _scroll->SetVerticalNormalizedPosition(1);

    _playBtn->SetActive(!mail->play.value_or("").empty());
    _deleteTime->SetActive(mail->open);
    RefreshGiftTag();
  }

  // Needs an opened mail; both callers have made sure of one.
  void RefreshGiftTag() { _giftBtn->SetActive(_reading->CanClaim()); }

  void OnGetGiftClick() {
    if (!_reading) return;

    MailModule::Get().AddMailReward(_reading);
    // Redraws the hidden list as well, so the row's gift icon is up to date when the player
    // returns. Both refreshes follow the claim because they read the state it changes.
    RefreshView();
    RefreshGiftTag();
  }

  void OnGotoClick() {
    // An absent, empty or non-numeric target gives no id, and an id without a scene in the static
    // data is ignored too.
    const std::optional<int> sceneId = _reading ? TryParseInt(_reading->play.value_or("")) : std::nullopt;
    if (!sceneId || !StaticDataFactory::findScene(*sceneId)) return;

    // The panel stays open when no way is found.
    if (GetWayMoudule::Get().FindWays(WayType::SwitchMap, *sceneId, /*dataId=*/0)) OnCloseClick();
  }

  // The community buttons answer nothing, on a phone as on a computer: no page is linked to them.
  void OnCommunityClick() {}

  void OnReturnClick() {
    _reading = nullptr;
    _readingView->SetActive(false);
    _listView->SetActive(true);
  }

  void OnCloseClick() {
    _reading = nullptr;
    CloseSelf();
  }

  void OnMailDeleted() {
    // DeleteMailById sets the mark before the event is sent. If a different mail was deleted, the
    // opened one stays on screen and just the list behind it is redrawn.
    if (_reading && _reading->de) OnReturnClick();
    RefreshView();
  }

  Handle<Node> _background;
  Handle<Node> _offset;

  Handle<Node> _listView;
  Handle<Node> _noMail;
  Handle<Node> _mailList;
  UIItemList<MailItemLogic> _rows;

  Handle<Node> _readingView;
  Handle<ScrollRect> _scroll;
  Handle<Text> _title;
  Handle<Text> _body;
  Handle<Image> _imageBefore;
  Handle<Image> _imageAfter;
  Handle<Node> _deleteTime;
  Handle<Text> _deleteTimeTxt;
  Handle<Node> _playBtn;
  Handle<Node> _giftBtn;
  // The mail and not its row, which shows another once an earlier mail is deleted.
  Ref<MailInfo> _reading;
};

const PanelRegistration<MailPanelLogic> kRegistration(UIPanel::Mail);

}  // namespace
}  // namespace Tessel
