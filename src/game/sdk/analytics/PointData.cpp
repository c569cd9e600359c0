/*
 * Fills a record with its starting values and writes it out as JSON. The constructor fixes the set
 * of fields, since later access cannot add one: a share record has the 16 common fields and 3 of
 * its own.
 */
#include "game/sdk/analytics/PointData.h"

#include "game/sdk/analytics/BI.h"

namespace Tessel {
namespace {

constexpr const char* kCommonFields[] = {"GameSvrId",    "InstallTime", "Vopenid",        "Network",
                                         "RegChannel",   "DeviceId",    "SystemHardware", "SystemSoftware",
                                         "DtEventTime",  "UserIp",      "ClientVersion",  "ClientResourceVersion",
                                         "ReservedFlag", "Passmax",     "Event",          "Level"};

}  // namespace

BasePointData::BasePointData(std::initializer_list<const char*> namedFields,
                             std::initializer_list<const char*> emptyFields) {
  // These stay "unknown" until someone sets them, as SendPointEvent does with "Event".
  for (const char* field : kCommonFields) _fields[field] = "unknown";
  for (const char* field : namedFields) _fields[field] = field;
  for (const char* field : emptyFields) _fields[field] = "";
}

std::string BasePointData::GetSerializeObject() const {
  BiParams members;
  for (const auto& [field, value] : _fields) members[field] = value;
  return members.ToJson();
}

}  // namespace Tessel
