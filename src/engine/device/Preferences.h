// Small values kept on this device between runs. A value asked for as the wrong kind gives the fallback.
#pragma once

#include <string>

namespace engine {

class Preferences {
 public:
  static bool HasKey(const std::string& key);
  static int GetInt(const std::string& key, int fallback = 0);
  static std::string GetString(const std::string& key, const std::string& fallback = "");

  static void SetInt(const std::string& key, int value);
  static void SetString(const std::string& key, const std::string& value);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  // Writes the file in one step, if anything has changed. The frame loop does so too, after every frame.
  static void Save();
  // Replaces all values by the file's. Until then they are only held in memory.
  static void Load(const std::string& path);
};

}  // namespace engine
