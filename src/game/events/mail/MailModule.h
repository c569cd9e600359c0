#pragma once

#include "engine/base/Task.h"
#include "game/events/mail/MailInfo.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The player's mailbox. It polls the server, keeps the newest mails and a copy of them on the device, and reports each
// reading, claim and deletion without waiting for the answer.
class MailModule : public BaseGameModule {
 public:
  using Mails = std::vector<Ref<MailInfo>>;

  MailModule();
  static MailModule& Get();

  void DoFrameUpdate(int64_t currentTime, int delta) override;
  // Replaces the held mails by the device's copy for this login session.
  void InitMailLocalData();
  void GetMailsFromServer();
  void SendTemplateMail(int tempId);

  // Newest first.
  const Mails& mailList() const { return _mailList; }
  int unRead_mails_count() const;
  int unReward_mails_count() const;

  void SetMailReaded(const Ref<MailInfo>& mail);
  void AddMailReward(const Ref<MailInfo>& mail);
  void DeleteMailById(const Ref<MailInfo>& mail);

  static int MailMaxCount() { return _maxMailCount; }
  static void SetMaxMailCount(int count) { _maxMailCount = std::max(count, 0); }
  // For the developer panel: changes the number shown, and no mail.
  void AddUnreadForGM(int change) { _unreadForGM += change; }

 private:
  Task<> GetMailAsync();
  // The mails of a JSON array that are not held yet.
  Mails NewMailsOf(const JsonNode& array) const;
  void AddMails(const Mails& mails);

  void CheckDelMails();
  static std::string GetHandlerSaveKey();
  static bool CompareMail(const Ref<MailInfo>& a, const Ref<MailInfo>& b);
  void CheckMailsOverMax();
  void CheckMailsMatchMax(int newCount);
  void DeleteOldest();

  void ReadMailLocalData();
  void SaveMailsDataToLocal() const;

  static inline int _maxMailCount = 10;

  Mails _mailList;
  // The largest id seen in this session; deleting does not lower it.
  int _maxMailId = 0;
  float _lastCheckTime = 0;
  int _unreadForGM = 0;
};

}  // namespace Tessel
