// Small values kept on this device between runs. A value asked for as the wrong kind gives the fallback.
#pragma once

#include <string>
#include <system_error>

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

  // Writes the file in one step, if anything has changed. The frame loop does so too, after every frame. A file that
  // cannot be written stays as it was, whole, and the values wait in memory for the next try, which comes only after a
  // pause: a full disk would refuse every frame's alike.
  static void Save();
  // The same without the pause, for the last chance on the way out.
  static void SaveNow();
  // The values are written whole at the next save, changed or not, as into a folder made again without the file.
  static void WriteAgain();
  // Replaces all values by the file's. Until then they are only held in memory. A file that is damaged, or that cannot
  // be read, is set aside whole under a name that says so, and the values start as on a new device.
  static void Load(const std::string& path);

  static const std::string& FilePath();
  // The same file under a new name, as when its folder was moved: the values stay as they are, and are written there.
  static void Follow(const std::string& path);
  // Where this run's load set a damaged file aside; empty when it did not.
  static const std::string& SetAsideFile();
  // Why that file could not be used: is_a_directory for a folder in its place, the system's reason for one that could
  // not be read, and empty for one whose words are damaged.
  static std::error_code SetAsideFault();
  // Why the last write failed, while the values that it held still wait to be written; empty once the file has them.
  static std::error_code WriteFault();

  // While one lives, every write of the file fails as on a disk that is full. For tests, which cannot fill a disk of
  // their own everywhere.
  class FullDisk {
   public:
    FullDisk();
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
  };
};

}  // namespace engine
