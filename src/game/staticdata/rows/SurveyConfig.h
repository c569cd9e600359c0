#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A survey and its reward.
class SurveyConfig final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 38;
  int DataType() const override { return DATA_TYPE; }

  // Its group, a SurveyType.
  int getEnv() const { return _env; }

  const std::string& getName() const { return _name; }

  // [mode, days]: 0 on exactly that login day, 1 from that day on.
  const std::vector<int>& getLoginDays() const { return _loginDays; }
  int getLoginDaysCount() const { return CountOf(_loginDays); }
  int getLoginDays(int idx) const { return ElementOf(_loginDays, idx); }

  // The lowest player level.
  int getLevel() const { return _level; }

  // A mission that must be over; below 1: none.
  int getNeedFinishTaskID() const { return _needFinishTaskID; }

  const std::vector<int>& getAward() const { return _award; }
  int getAwardCount() const { return CountOf(_award); }
  int getAward(int idx) const { return ElementOf(_award, idx); }

  // Its key at the publisher's service.
  const std::string& getHashcode() const { return _hashcode; }

  int getTittle() const { return _tittle; }
  int getContent() const { return _content; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("env", _env);
    column("name", _name);
    column("loginDays", _loginDays);
    column("level", _level);
    column("needFinishTaskID", _needFinishTaskID);
    column("award", _award, Refers::Reward);
    column("hashcode", _hashcode);
    column("tittle", _tittle, Refers::Text);
    column("content", _content, Refers::Text);
  }

  int _env = 0;
  std::string _name;
  std::vector<int> _loginDays;
  int _level = 0;
  int _needFinishTaskID = 0;
  std::vector<int> _award;
  std::string _hashcode;
  int _tittle = 0;
  int _content = 0;
};

}  // namespace Tessel
