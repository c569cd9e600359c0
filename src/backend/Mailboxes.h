// Each player's mail. A mail keeps the wording that its template had when it was sent.
#pragma once

#include <cstdint>
#include <string>

namespace backend {

class Database;
class PackedContent;
class ServerClock;
struct MailTemplate;
struct Player;

class Mailboxes {
 public:
  Mailboxes(Database& database, const ServerClock& clock, const PackedContent& content)
      : _database(database), _clock(clock), _content(content) {}

  void Send(const Player& player, std::int64_t templateId);
  void SendWelcome(const Player& player);

  // A JSON array of the undeleted mails with a higher id, oldest first.
  std::string MailsAfter(const Player& player, std::int64_t mailId);

  // These may be repeated, and do nothing to another player's mail.
  void MarkRead(const Player& player, std::int64_t mailId);
  void MarkExtracted(const Player& player, std::int64_t mailId);
  void MarkDeleted(const Player& player, std::int64_t mailId);

 private:
  void Deliver(const Player& player, const MailTemplate& mail);

  Database& _database;
  const ServerClock& _clock;
  const PackedContent& _content;
};

}  // namespace backend
