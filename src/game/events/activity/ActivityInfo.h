#pragma once

#include <map>

#include "game/Prelude.h"

namespace Tessel {

class Activity;
class ActivityBehaviors;
class JsonNode;

enum class ActivityType { None, Mission, Flower };
enum class ActivityState { WaitOpen, Open, Close };
enum class ActivityBehavior { CompleteMission = 1, GetItem = 2 };

// The player's progress in one time-limited event. It opens and closes with a scene, scores while it is open, and pays
// a reward stage for each threshold that the score has passed.
class ActivityInfo : public Object {
 public:
  // The map id of a behaviour that scores wherever the player is.
  static constexpr int kAnyMap = -1;

  explicit ActivityInfo(Ref<Activity> row);

  int ID() const;
  ActivityType AcType() const;
  Ref<Activity> ActivityData() const { return _activityData; }
  bool CheckMap(int mapID) const;
  // The first of its maps that is flagged main, or 0.
  int GetMainMapID() const;

  ActivityState State() const { return _curState; }
  // Saves it, and pays the reached stages into the gift box.
  void SetState(ActivityState state);
  // Takes at most one step.
  void CheckState();

  int CurScore() const { return _curScore; }
  // The score at login.
  int InitScore() const { return _initScore; }
  void UpdateInitScore(int score) { _initScore = score; }
  // Does not save.
  void AddScore(int points);
  void OnBehavior(ActivityBehavior kind, int id, int mapID);
  // The row that scores for this mission or item.
  Ref<ActivityBehaviors> FindBehavior(ActivityBehavior kind, int id) const;

  // The score of each stage, ascending.
  const std::vector<int>& Thresholds() const { return _thresholds; }
  // How many stages have been paid.
  int CurReceiveStage() const { return _curReceiveStage; }
  void SetReceiveStage(int count) { _curReceiveStage = std::max(count, 0); }

  // Once it has closed, its leftover items are exchanged for currencies.

  // Queues the popup that does so, unless the player is still on one of its maps.
  void TryShowItemChange();
  void RefreshChangeDic();
  int ChangeCnt() const { return Count(_changeDic); }
  // The currencies are in ascending order; 0 beyond the last.
  int GetMoneyIDByIndex(int index) const;
  std::vector<int> GetChangeItemByMoneyID(int moneyID) const { return ValueOr(_changeDic, moneyID); }
  std::vector<int> GetChangeItemByIndex(int index) const { return GetChangeItemByMoneyID(GetMoneyIDByIndex(index)); }
  // What all that the player holds of an item is worth.
  static int ChangeValueOf(int itemID);
  bool HasShowItemChange() const { return _hasShowItemChange; }
  void SetHasChangeItem() { _hasShowItemChange = true; }

  std::string ExportToJson() const;
  void ImportFromJson(const JsonNode& node);

 private:
  Ref<Activity> _activityData;
  std::vector<int> _thresholds;
  ActivityState _curState = ActivityState::WaitOpen;
  int _curScore = 0;
  int _initScore = 0;
  int _curReceiveStage = 0;
  bool _hasShowItemChange = false;
  // The held items by the currency that they become.
  std::map<int, std::vector<int>> _changeDic;
};

}  // namespace Tessel
