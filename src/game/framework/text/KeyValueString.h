#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Small settings in one line, "a=1;b=2". There is no escaping, so keys and values hold neither ";" nor "=".
// Objects are pooled; a local one serves as well for a few lookups.
class KeyValueString : public Object {
 public:
  using Pairs = OrderedMap<std::string, std::string>;

  static Ref<KeyValueString> Get();
  static void Recyle(const Ref<KeyValueString>& kv);

  // Both add to the pairs already held; a later value replaces an earlier one in its place.
  void LoadString(std::string_view text);
  void LoadData(const Pairs& pairs);
  void Clear() { _datas.clear(); }

  // A number is stored in decimal, a truth value as "True" or "False".
  void SetValue(const std::string& key, const FormatArg& value) { _datas[key] = value.ToText(); }

  // The default also stands in for a value of another kind.
  std::string GetStrValue(const std::string& key, std::string defaultValue = {}) const;
  int GetIntValue(const std::string& key, int defaultValue = 0) const;
  bool GetBoolValue(const std::string& key, bool defaultValue = false) const;

  int Cnt() const { return Count(_datas); }
  std::string ToString() const;

 private:
  Pairs _datas;
};

}  // namespace Tessel
