// A process that a test starts, such as a second backend or game that ought to be refused. Every wait on it has a time
// limit, so a refusal that breaks fails the test rather than blocking it, and whatever path the test takes, the process
// does not outlive its object: one that still runs is killed with it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace support {

class Child {
 public:
  // For a stream that goes to the test, which reads it through the child.
  static constexpr const char* kToTheTest = "";

  // Starts `arguments`, the program first, with its output and its errors going to the test or into the file named.
  static Child Start(const std::vector<std::string>& arguments, const std::string& output = kToTheTest,
                     const std::string& errors = kToTheTest);
  // Takes over a process that the test started itself, and the reading end of the pipe that it writes to, if any.
  explicit Child(pid_t process, int pipe = -1) : _process(process), _pipe(pipe) {}
  Child(Child&& other) noexcept;
  Child& operator=(Child&&) = delete;
  ~Child();

  pid_t Id() const { return _process; }

  // The next line that it writes to the test within `longest`, without its line feed. Nothing when it ends first, or
  // stays silent for that long.
  std::optional<std::string> ReadLine(std::chrono::milliseconds longest);

  struct Ending {
    // Its exit status; 128 and the signal's number for a process that a signal ended. Nothing when it still ran at
    // the limit and was killed then, or never started.
    std::optional<int> code;
    // All that it wrote to the test and was not read as a line.
    std::string output;
  };
  // Waits at most `longest` for it to end, reading what it writes to the test meanwhile.
  Ending WaitFor(std::chrono::milliseconds longest);

 private:
  // Takes what the pipe holds, waiting at most `longest` for some. False once the pipe is closed or gave nothing.
  bool Read(std::chrono::milliseconds longest);
  void Kill();

  pid_t _process = 0;  // 0 once it has been waited for, or when it could not be started.
  int _pipe = -1;
  std::optional<int> _code;  // Once it ended by itself.
  std::string _unread;
};

}  // namespace support
