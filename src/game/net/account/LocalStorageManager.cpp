/*
 * Passes typed reads and writes on to Preferences, keeping floats as text.
 */
#include "game/net/account/LocalStorageManager.h"

#include "engine/device/Preferences.h"
#include "game/Prelude.h"

namespace Tessel {

void LocalStorageManager::SetInt(const std::string& key, int value) {
  Preferences::SetInt(key, value);
}

int LocalStorageManager::GetInt(const std::string& key, int fallback) const {
  return Preferences::GetInt(key, fallback);
}

void LocalStorageManager::SetString(const std::string& key, const std::string& value) {
  Preferences::SetString(key, value);
}

std::string LocalStorageManager::GetString(const std::string& key, const std::string& fallback) const {
  return Preferences::GetString(key, fallback);
}

void LocalStorageManager::SetFloat(const std::string& key, float value) {
  // A float is kept as a string, so it has to be read with GetFloat; GetInt would look for an
  // integer under that key.
  SetString(key, ToText(value));
}

float LocalStorageManager::GetFloat(const std::string& key, float fallback) const {
  // A missing key yields GetString's own default, and the parser gets the numeric fallback.
  return ParseFloat(GetString(key), fallback);
}

bool LocalStorageManager::HasKey(const std::string& key) const {
  return Preferences::HasKey(key);
}

void LocalStorageManager::DeleteByKey(const std::string& key) {
  Preferences::DeleteKey(key);
}

}  // namespace Tessel
