/*
 * A mail list row that keeps the mail it shows, so the panel can ask the pressed row for it.
 */
#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

struct MailInfo;

// One row of the mail list.
class MailItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const Ref<MailInfo>& mail);
  const Ref<MailInfo>& ItemMailInfo() const { return _mail; }

 private:
  void OnInit() override;
  void ReadMail();

  Handle<Text> _title;
  Handle<Text> _age;
  Handle<Node> _ageRoot;
  Handle<Text> _desc;
  Handle<Node> _newTag;
  Handle<Image> _smallIcon;
  Handle<Node> _giftIcon;
  // Empty until the first RefreshUI.
  Ref<MailInfo> _mail;
};

}  // namespace Tessel
