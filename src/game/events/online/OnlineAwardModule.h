#pragma once

#include "game/events/welfare/WelfareReward.h"
#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class JsonNode;

// Of one grade. As the status of the whole series, Drawed means that every grade has been claimed.
enum class OnlineAwardStatus { None, WaitDraw, CanDraw, Drawed };

struct OnlineItemInfo : WelfareReward {
  explicit OnlineItemInfo(const WelfareActivities& row);

  int grade;
  // Minutes of play after the previous grade's claim.
  int lefttime;
};

// Pays a series of rewards for time spent playing. The save holds the seconds still to go, so time away does not count.
class OnlineAwardModule : public BaseGameModule {
 public:
  OnlineAwardModule();

  void Dispose() override;
  void DoFrameUpdate(int64_t currentTime, int delta) override;

  void ImportFromJson(const JsonNode* group);
  std::string ExportToJson() const;

  int CurGrade() const { return _curGrade; }
  OnlineAwardStatus GetAwardStatus(int grade) const;
  // Seconds until the current grade can be claimed.
  int GetLeftTime() const;
  bool HasDrawed() const { return _status == OnlineAwardStatus::Drawed; }
  bool ActivitiesValid() const;
  // The current grade's row; null after the last.
  Ref<WelfareActivities> GetDataInfo() const;

  // Only grades that the panel has listed can be claimed.
  void ClearInfos() { _infos.clear(); }
  void AddInfo(OnlineItemInfo info) { _infos.push_back(std::move(info)); }
  // Closes the panel, and claims the current grade if its time has come.
  bool DrawAward();

 private:
  static constexpr int kFirstGrade = 1;

  void StartNextGrade();

  int _curGrade = kFirstGrade;
  OnlineAwardStatus _status = OnlineAwardStatus::None;
  int64_t _endtime = 0;
  int64_t _nextCheckTime = 0;
  // Until the save is in, a periodic save would overwrite it with the start values.
  bool _isLoaded = false;
  std::vector<OnlineItemInfo> _infos;
};

}  // namespace Tessel
