// The records of the point events: the fields that all share, then each kind's own. Every field is a text.
#pragma once

#include <initializer_list>

#include "game/Prelude.h"

namespace Tessel {

class BasePointData : public Object {
 public:
  // Throws for a field that this kind of record lacks.
  std::string& operator[](const std::string& field) { return _fields.at(field); }
  std::string GetSerializeObject() const;

 protected:
  // The first fields start out as their own names, the others empty.
  BasePointData(std::initializer_list<const char*> namedFields, std::initializer_list<const char*> emptyFields = {});

 private:
  OrderedMap<std::string, std::string> _fields;
};

struct PointData_Login : BasePointData {
  PointData_Login() : BasePointData({"ADUserId", "LoginChannel"}) {}
};

struct PointData_PlayerOut : BasePointData {
  PointData_PlayerOut() : BasePointData({"LogoutChannel"}) {}
};

struct PointData_PlayerLoading : BasePointData {
  PointData_PlayerLoading() : BasePointData({"Loadstep", "Loadid", "time"}) {}
};

struct PointData_Tutorials : BasePointData {
  PointData_Tutorials() : BasePointData({"Tutorialsstep", "Action", "TutorialId"}) {}
};

struct PointData_Revenue : BasePointData {
  PointData_Revenue() : BasePointData({"RevenueUsd", "ProductType", "ProductId", "PayType"}) {}
};

struct PointData_Token : BasePointData {
  PointData_Token() : BasePointData({"Action", "TokenType", "ActionDetail", "Num"}) {}
};

struct PointData_Levelfinish : BasePointData {
  PointData_Levelfinish() : BasePointData({"Result"}, {"Pass"}) {}
};

struct PointData_Levelstart : BasePointData {
  PointData_Levelstart() : BasePointData({}, {"Pass"}) {}
};

struct PointData_Levelup : BasePointData {
  PointData_Levelup() : BasePointData({}, {"Levelup"}) {}
};

struct PointData_Share : BasePointData {
  PointData_Share() : BasePointData({"sharetype", "sharid", "Result"}) {}
};

struct PointData_Reward : BasePointData {
  PointData_Reward() : BasePointData({"id", "rewardid"}) {}
};

struct PointData_Furniturebuy : BasePointData {
  PointData_Furniturebuy() : BasePointData({"id", "cointype", "num"}) {}
};

struct PointData_vote : BasePointData {
  PointData_vote() : BasePointData({}, {"id"}) {}
};

struct PointData_Levelvotewait : BasePointData {
  PointData_Levelvotewait() : BasePointData({}, {"Pass"}) {}
};

}  // namespace Tessel
