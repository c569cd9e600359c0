/*
 * Fills one mail row and turns a press of its button into an event. RefreshUI must run before
 * ReadMail, which uses the mail stored there. ReadMail has the mailbox mark the mail, leaves this
 * row in CurrReadMail and broadcasts; the panel then takes the row from there to open its mail.
 */
#include "game/events/mail/MailItemLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/mail/MailModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<MailItemLogic> kRegistration(UIItem::MailItem);

}  // namespace

void MailItemLogic::OnInit() {
  Bind(_title, "mailTitle");
  Bind(_age, "mailData");
  Bind(_ageRoot, "mailpub");
  Bind(_desc, "mailDesc");
  Bind(_newTag, "newTag");
  Bind(_smallIcon, "smallIcon");
  Bind(_giftIcon, "giftIcon");
  BindButton("ReadBtn", {this, &MailItemLogic::ReadMail});
}

void MailItemLogic::RefreshUI(const Ref<MailInfo>& mail) {
  _mail = mail;
  const std::string age = mail->GetMailTime();
  _age->SetText(age);
  _ageRoot->SetActive(!age.empty());
  _title->SetText(mail->ti);
  _desc->SetText(mail->dec);
  _giftIcon->SetActive(mail->CanClaim());
  _newTag->SetActive(!mail->r);

  UIEx::SetActiveEx(_smallIcon, !mail->spic.empty());
  if (!mail->spic.empty()) GameManager::SetUISprite(MailSprite(mail->spic), _smallIcon.Get());
}

void MailItemLogic::ReadMail() {
  MailModule::Get().SetMailReaded(_mail);
  // Set before the broadcast, since the event carries no data and its listener looks here for the
  // row.
  GameManager::GetUIDataModule().CurrReadMail = this;
  _newTag->SetActive(!_mail->r);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MAIL_ReadMail);
}

}  // namespace Tessel
