#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The server's notices.
// TODO(events)
class NoticeModule : public BaseGameModule {
 public:
  NoticeModule() { _moduleId = GameModule::Notice; }

  void ForceGetDatas() {}
  int UnReadCount() const { return 0; }
  bool NeedShowUI() const { return false; }
  void OpenNoticeUI() {}
  int NoticeCount() const { return 0; }
};

}  // namespace Tessel
