/*
 * Turns a one-line settings text into ordered pairs and back. Loading ends in SetValue, the typed
 * getters parse the stored text anew on each read, and ToString joins the pairs in the map's
 * order.
 */
#include "game/framework/text/KeyValueString.h"

#include "game/framework/containers/ObjectPool.h"
#include "game/framework/util/AsstUtils.h"

namespace Tessel {

Ref<KeyValueString> KeyValueString::Get() {
  return ObjectPool<KeyValueString>::Shared().Get();
}

void KeyValueString::Recyle(const Ref<KeyValueString>& kv) {
  // Cleared before it returns to the pool, so that a later Get does not hand out old pairs.
  if (kv) kv->Clear();
  ObjectPool<KeyValueString>::Shared().Recyle(kv);
}

void KeyValueString::LoadString(std::string_view text) {
  for (const std::string& piece : Split(text, ';')) {
    const std::vector<std::string> parts = Split(piece, '=');
    // A piece without "=" is skipped, and whatever follows a second one is dropped: "a=1=2" stores
    // "1" under "a".
    if (parts.size() >= 2) SetValue(parts[0], parts[1]);
  }
}

void KeyValueString::LoadData(const Pairs& pairs) {
  for (const auto& [key, value] : pairs) SetValue(key, value);
}

std::string KeyValueString::GetStrValue(const std::string& key, std::string defaultValue) const {
  return ValueOr(_datas, key, std::move(defaultValue));
}

int KeyValueString::GetIntValue(const std::string& key, int defaultValue) const {
  return ParseInt(GetStrValue(key), defaultValue);
}

bool KeyValueString::GetBoolValue(const std::string& key, bool defaultValue) const {
  return AsstUtils::StrToBool(GetStrValue(key), defaultValue);
}

std::string KeyValueString::ToString() const {
  std::vector<std::string> pieces;
  for (const auto& [key, value] : _datas) pieces.push_back(key + '=' + value);
  return Join(pieces, ";");
}

}  // namespace Tessel
