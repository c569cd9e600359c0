#pragma once

#include "game/transactions/TransactionBase.h"

namespace Tessel {

class AssistGuideBase;
class BaseMissionInfo;

// Saves a held mission. For any other unique id it carries nothing.
class TransactionMission : public TransactionOf<TransactionCmd::Mission> {
 public:
  void Init(int missionUID);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<BaseMissionInfo> _missionInfo;
};

// Gives the player a mission. With `init` it also saves that the initial missions have been given.
class TransactionAddMission : public TransactionOf<TransactionCmd::AddMission> {
 public:
  void Init(int missionID, bool init);
  void doDataLogic() override;

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _uid = 0;
  int _missionId = 0;
  bool _init = false;
};

class TransactionAddMissionByList : public TransactionOf<TransactionCmd::AddMissionByList> {
 public:
  void Init(std::vector<int> missionIdList) { _missionIdList = std::move(missionIdList); }
  void doDataLogic() override;

 private:
  void _initUnit() override;

  std::vector<int> _missionIdList;
  OrderedMap<int, int> _afterAddDic;
};

// Withdraws the missions of an activity that has ended.
class TransactionRemoveMissionByList : public TransactionOf<TransactionCmd::RemoveMissionByList> {
 public:
  void Init(std::vector<Ref<BaseMissionInfo>> missionList) { _missionList = std::move(missionList); }
  void doDataLogic() override;

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<BaseMissionInfo>> _missionList;
};

// Takes a mission's materials and pays its rewards. The mission is Claimed before either moves.
class TransactionClaimMission : public TransactionOf<TransactionCmd::ClaimMission> {
 public:
  void Init(Ref<BaseMissionInfo> baseMissionInfo, std::string source);
  void beforDoUnitLogic() override;

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<BaseMissionInfo> _baseMissionInfo;
  std::string _source;
};

// Saves how often a guide has been shown.
class TransactionAssistGuide : public TransactionOf<TransactionCmd::AssistGuide> {
 public:
  void Init(Ref<AssistGuideBase> agb) { _agb = std::move(agb); }

 private:
  void _initUnit() override;

  Ref<AssistGuideBase> _agb;
};

}  // namespace Tessel
