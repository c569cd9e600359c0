#pragma once

#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/ui/popups/PopTaskPanel.h"

namespace Tessel {

// A queued message box. obj1 is its description.
class PopTaskMessageBox : public PopTaskPanel {
 public:
  PopTaskMessageBox();

  Ref<MessageBoxInfo> Info() const { return AsObject<MessageBoxInfo>(_params.obj1); }

 private:
  void Open() override;
};

}  // namespace Tessel
