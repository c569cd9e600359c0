#pragma once

#include "engine/base/Task.h"
#include "game/events/notices/NoticeInfo.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// Polls the server's notices. They are fetched anew in every run; the device only remembers which have been read.
class NoticeModule : public BaseGameModule {
 public:
  NoticeModule() { _moduleId = GameModule::Notice; }
  static NoticeModule& Get();

  void InitData() override;
  void ForceGetDatas();

  // The notices are ordered by weight, highest first.
  int NoticeCount() const { return Count(_noticeList); }
  Ref<NoticeInfo> GetNoticeAt(int index) const { return ElementOr(_noticeList, index); }
  Ref<NoticeInfo> GetNoticeById(const std::string& id) const;

  int UnReadCount() const { return _unReadCount; }
  void MarkNoticeRead(const std::string& id);

  bool NeedShowUI() const;
  void OpenNoticeUI();
  void MarkNoImNotice() { _hasImNotice = false; }

  Task<> GetNoticeFormServer();

 private:
  void OnTick();
  void Apply(const NoticeServerData& entry);
  void DropStaleReadMarks();
  void MergeDatas();
  void SetUnReadCount(int count);
  void Save2Local() const;

  std::vector<Ref<NoticeInfo>> _noticeList;
  // The ids that have been read.
  OrderedSet<std::string> _localNoticeIdList;
  int _unReadCount = 0;
  bool _hasImNotice = false;
  int _maxVersion = 0;
  bool _isGetting = false;
  bool _firstRun = true;
};

}  // namespace Tessel
