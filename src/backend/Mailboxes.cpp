/*
 * Turns mail templates into stored letters and lists them for a player. Deliver fixes the wording
 * and times as JSON when a mail is sent, while the read, extracted and deleted marks live in
 * columns of their own. MailsAfter joins the two again, so marking a mail never rewrites its
 * letter.
 */
#include "backend/Mailboxes.h"

#include <algorithm>

#include "backend/Database.h"
#include "backend/Exchange.h"
#include "backend/PackedContent.h"
#include "backend/Players.h"
#include "backend/RawJson.h"
#include "backend/ServerClock.h"

namespace backend {

void Mailboxes::Send(const Player& player, std::int64_t templateId) {
  const std::vector<MailTemplate>& templates = _content.MailTemplates();
  const auto found = std::ranges::find(templates, templateId, &MailTemplate::id);
  if (found == templates.end()) throw Refusal("unknown mail template");
  Deliver(player, *found);
}

// Sends every template marked as welcome, without looking for earlier copies, so a second call
// would deliver them again; LoginGame calls it on a first login only.
void Mailboxes::SendWelcome(const Player& player) {
  for (const MailTemplate& mail : _content.MailTemplates()) {
    if (mail.isWelcome) Deliver(player, mail);
  }
}

std::string Mailboxes::MailsAfter(const Player& player, std::int64_t mailId) {
  Rows rows = _database.Query(
      "SELECT id, letter, is_read, is_extracted FROM mails WHERE player = ? AND id > ? AND NOT is_deleted ORDER BY id",
      player.id, mailId);
  std::vector<std::string> mails;
  while (rows.Next()) {
    ObjectText mail;
    mail.Integer("mid", rows.Integer(0));
    const std::string letter = rows.Text(1);
    // The letter's members are copied in as raw JSON between the id and the current marks, so
    // their values are not encoded a second time.
    for (const auto& [name, value] : RawJson::Parse(letter).Members()) mail.Raw(name, value.Text());
    mail.Boolean("r", rows.Integer(2) != 0).Boolean("et", rows.Integer(3) != 0);
    mails.push_back(mail.Finish());
  }
  return ArrayText(mails);
}

void Mailboxes::MarkRead(const Player& player, std::int64_t mailId) {
  _database.Run("UPDATE mails SET is_read = 1 WHERE player = ? AND id = ?", player.id, mailId);
}

void Mailboxes::MarkExtracted(const Player& player, std::int64_t mailId) {
  _database.Run("UPDATE mails SET is_extracted = 1 WHERE player = ? AND id = ?", player.id, mailId);
}

// The row stays in the table; only MailsAfter leaves it out.
void Mailboxes::MarkDeleted(const Player& player, std::int64_t mailId) {
  _database.Run("UPDATE mails SET is_deleted = 1 WHERE player = ? AND id = ?", player.id, mailId);
}

void Mailboxes::Deliver(const Player& player, const MailTemplate& mail) {
  const std::int64_t now = _clock.Now();
  const bool expires = mail.lifetimeDays > 0;

  ObjectText letter;
  letter.String("ti", mail.title).String("dec", mail.summary).String("spic", mail.icon).String("cnt1", mail.body);
  letter.String("atms", mail.attachments).Integer("st", now);
  // vt is the moment of expiry, not a duration: 7 days from 1'000'000 gives 1'604'800. A lifetime
  // of zero or less gives open as false and vt as 0.
  letter.Boolean("open", expires).Integer("vt", expires ? now + mail.lifetimeDays * kSecondsPerDay : 0);
  letter.Integer("ty", 0).String("tpic", mail.pictureAbove).String("bpic", mail.pictureBelow).String("fid", "");
  letter.String("play", mail.scene);
  // The id and the marks are left to the table's defaults. is_deleted must not end up NULL,
  // because NOT NULL is not true in SQL and MailsAfter would skip the mail.
  _database.Run("INSERT INTO mails (player, letter) VALUES (?, ?)", player.id, letter.Finish());
}

}  // namespace backend
