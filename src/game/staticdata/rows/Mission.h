/*
 * Holds one row of mission data as plain fields that are filled through DeclareColumns and
 * afterwards only read through const getters. Missions form chains: a row names its successors,
 * and a row with an empty trigger waits for its predecessor. List columns can be read whole, by
 * count or by element.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A mission: when it is given, what it asks for and what it pays.
class Mission final : public AbstractStaticData {
 public:
  // The same number is available without an object through DATA_TYPE and from a base reference
  // through the virtual DataType().
  static constexpr int DATA_TYPE = 10;
  int DataType() const override { return DATA_TYPE; }

  // A MissionType.
  int getMissionType() const { return _missionType; }

  int getScene() const { return _scene; }

  // [MissionTrigger, level or map point]; empty: given when its predecessor completes.
  const std::vector<int>& getTrigger() const { return _trigger; }
  // 0 means the mission is started by its predecessor; otherwise getTrigger(0) is the kind of
  // event and getTrigger(1) its level or map point.
  int getTriggerCount() const { return CountOf(_trigger); }
  int getTrigger(int idx) const { return ElementOf(_trigger, idx); }

  // The missions that follow this one.
  const std::vector<int>& getNextMissionArr() const { return _nextMissionArr; }
  // More than one successor is possible; 0 ends the chain here.
  int getNextMissionArrCount() const { return CountOf(_nextMissionArr); }
  int getNextMissionArr(int idx) const { return ElementOf(_nextMissionArr, idx); }

  int getMissionName() const { return _missionName; }

  // The Npc shown with it.
  int getMissionNpc() const { return _missionNpc; }

  int getMissionDesc() const { return _missionDesc; }

  // MissionCondition rows in display order.
  const std::vector<int>& getMissionCondation() const { return _missionCondation; }
  int getMissionCondationCount() const { return CountOf(_missionCondation); }
  int getMissionCondation(int idx) const { return ElementOf(_missionCondation, idx); }

  // The digit in the name picks one of four separate lists and idx an element within it:
  // getReward2(0) is the first number of the second list.
  const std::vector<int>& getReward1() const { return _reward1; }
  int getReward1Count() const { return CountOf(_reward1); }
  int getReward1(int idx) const { return ElementOf(_reward1, idx); }

  const std::vector<int>& getReward2() const { return _reward2; }
  int getReward2Count() const { return CountOf(_reward2); }
  int getReward2(int idx) const { return ElementOf(_reward2, idx); }

  const std::vector<int>& getReward3() const { return _reward3; }
  int getReward3Count() const { return CountOf(_reward3); }
  int getReward3(int idx) const { return ElementOf(_reward3, idx); }

  const std::vector<int>& getReward4() const { return _reward4; }
  int getReward4Count() const { return CountOf(_reward4); }
  int getReward4(int idx) const { return ElementOf(_reward4, idx); }

  const std::string& get_desc() const { return _note; }

 private:
  // Ties each column name to the field that receives it, so a new column needs a field, a getter
  // and a line here.
  void DeclareColumns(ColumnList& column) override {
    column("missionType", _missionType);
    column("scene", _scene);
    column("trigger", _trigger);
    column("nextMissionArr", _nextMissionArr);
    column("missionName", _missionName, Refers::Text);
    column("missionNpc", _missionNpc);
    column("missionDesc", _missionDesc, Refers::Text);
    // The spelling "missionCondation" is part of the column name, so it can't be corrected here
    // alone.
    column("missionCondation", _missionCondation);
    column("reward1", _reward1, Refers::Reward);
    column("reward2", _reward2, Refers::Reward);
    column("reward3", _reward3, Refers::Reward);
    column("reward4", _reward4, Refers::Reward);
    // Free text kept apart from missionDesc, which is the number of a text.
    column("_desc", _note);
  }

  int _missionType = 0;
  int _scene = 0;
  // Stays empty if nothing fills it, which reads as "given when its predecessor completes".
  std::vector<int> _trigger;
  std::vector<int> _nextMissionArr;
  int _missionName = 0;
  int _missionNpc = 0;
  int _missionDesc = 0;
  std::vector<int> _missionCondation;
  std::vector<int> _reward1;
  std::vector<int> _reward2;
  std::vector<int> _reward3;
  std::vector<int> _reward4;
  std::string _note;
};

}  // namespace Tessel
