#pragma once

#include <initializer_list>
#include <type_traits>
#include <utility>
#include <variant>

#include "game/Prelude.h"
#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// One parameter of an analytics event. An enumerator counts as its number.
class BiValue {
 public:
  BiValue() = default;
  BiValue(bool value) : _value(value) {}
  BiValue(double value) : _value(value) {}
  BiValue(const char* value) : _value(std::string(value)) {}
  BiValue(std::string value) : _value(std::move(value)) {}
  template <class T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
  BiValue(T value) : _value(static_cast<int64_t>(value)) {}

  const std::variant<std::string, int64_t, double, bool>& Value() const { return _value; }

 private:
  std::variant<std::string, int64_t, double, bool> _value;
};

// The parameters of an event, in the order they were given: {{BIKey::kMapId, id}, {BIKey::kDuration, seconds}}.
class BiParams {
 public:
  using Entry = std::pair<std::string, BiValue>;

  BiParams() = default;
  BiParams(std::initializer_list<Entry> entries) : _entries(entries) {}

  BiValue& operator[](const std::string& key);
  // Adds the other's entries behind these.
  BiParams& Add(const BiParams& other);
  std::string ToJson() const;

 private:
  std::vector<Entry> _entries;
};

enum class BIUserInfoType { InstallVersion, Payment, MaxMap, LastMission, OnlineTime };

// Sends analytics events, each led by the player's balances and the time. Nothing here waits or retries.
class BI : public XSingleton<BI> {
 public:
  static BiParams ApplyBiDic() { return {}; }
  // "map_type" and "map_id" of the current scene, with which many events begin.
  static BiParams MapInfo(const BiParams& rest = {});

  void TraceEvent(const std::string& eventName, const BiParams& paramDict = {});
  void TraceUserInfo(BIUserInfoType infoType, const BiValue& param = {});
  // Asks the server for the payment history and reports it when it comes.
  void TracePayment();
  void TraceDeviceInfo();

  void TraceAdjust(const std::string& eventToken);
  void TraceFaceBook(const std::string& eventName);
};

}  // namespace Tessel
