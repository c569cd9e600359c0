#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tessel {

// Whole files, by absolute path. Apart from GetByteFromFile, a failure of the file system throws std::runtime_error.
class IOUtils {
 public:
  static bool FileExsit(const std::string& path);

  // UTF-8, converted when a byte-order mark names UTF-16 or UTF-32. Empty for a missing file.
  static std::string GetStringFromFile(const std::string& path);
  // The text without the byte-order mark that some editors put before UTF-8.
  static std::string_view WithoutUtf8Mark(std::string_view text);
  static void SaveStringToFile(const std::string& path, std::string_view text) { SaveByteToFile(path, text); }

  static std::optional<std::string> GetByteFromFile(const std::string& path);
  static void SaveByteToFile(const std::string& path, std::string_view bytes);
  static void AppendByteToFile(const std::string& path, std::string_view bytes);

  // False when there was no file.
  static bool removeFile(const std::string& path);
  // Creates the folder that contains the path, unless the path is a folder itself.
  static void CheckFolder(const std::string& path);
};

}  // namespace Tessel
