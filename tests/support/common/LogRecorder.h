#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// Collects the errors and exceptions that are logged while it exists, and fails the test for any that is left
// unclaimed.
class LogRecorder {
 public:
  LogRecorder();
  LogRecorder(const LogRecorder&) = delete;
  ~LogRecorder();

  // Claims the records so far that contain the text, and tells how many there were.
  int Take(std::string_view text);
  // Claims such records from now on too.
  void Allow(std::string_view text);

 private:
  void Record(std::string_view message);

  std::mutex _mutex;
  std::vector<std::string> _errors;
  std::vector<std::string> _allowed;
  int _hook;
};

}  // namespace support
