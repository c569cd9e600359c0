/*
 * Declares a subsystem that reads and writes device preferences by key; it holds no state and does
 * no work per frame.
 */
#pragma once

#include <string>

#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// Typed access to the device's preferences. Secrets belong in engine::ProtectedStore instead.
class LocalStorageManager : public ISubSystem {
 public:
  // The strings are the keys on the device: changing one would leave the value saved under the old
  // key unread.
  static constexpr char STORAGE_KEY_ACCOUNT[] = "ACCOUNTNAME";
  static constexpr char STORAGE_KEY_PASSWORD[] = "PASSWORD";
  static constexpr char STORAGE_KEY_GROUP_ID[] = "GROUPID";
  static constexpr char STORAGE_KEY_SERVER_ID[] = "SERVERID";
  static constexpr char STORAGE_KEY_RESOURCE_MD5[] = "RESOURCEMD5";

  void InitData() override {}
  void DisposeData() override {}
  void DoFrameUpdate(int64_t /*time*/, int /*delta*/) override {}

  void SetInt(const std::string& key, int value);
  int GetInt(const std::string& key, int fallback = 0) const;
  void SetString(const std::string& key, const std::string& value);
  std::string GetString(const std::string& key, const std::string& fallback = "") const;
  void SetFloat(const std::string& key, float value);
  float GetFloat(const std::string& key, float fallback = 0) const;
  // Stored as an integer, 1 or 0.
  void SetBool(const std::string& key, bool value) { SetInt(key, value); }
  // A fallback of true passes as 1, and any value but 0 reads as true.
  bool GetBool(const std::string& key, bool fallback = false) const { return GetInt(key, fallback) != 0; }

  bool HasKey(const std::string& key) const;
  void DeleteByKey(const std::string& key);
};

}  // namespace Tessel
