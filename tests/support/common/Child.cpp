/*
 * Starts a program with its output led to files or to a pipe, and reads that pipe while waiting
 * for the program to end. ReadLine and WaitFor both fill _unread through Read, so a line taken by
 * one is not returned by the other. A _process of 0 means nothing is left to reap, and a _pipe of
 * -1 nothing to read.
 */
#include "tests/support/common/Child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <thread>
#include <utility>

extern char** environ;

namespace support {
namespace {

using namespace std::chrono_literals;

void SendTo(posix_spawn_file_actions_t& files, int stream, const std::string& file, int pipe) {
  // The copy made by dup2 loses the close-on-exec flag, so the program keeps its stream but
  // neither original end.
  if (file == Child::kToTheTest) {
    posix_spawn_file_actions_adddup2(&files, pipe, stream);
  } else {
    posix_spawn_file_actions_addopen(&files, stream, file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  }
}

}  // namespace

Child Child::Start(const std::vector<std::string>& arguments, const std::string& output, const std::string& errors) {
  // Neither end goes to another child that the test starts, whose pipe would otherwise stay open while it runs.
  int channel[2];
  EXPECT_EQ(pipe2(channel, O_CLOEXEC), 0);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  SendTo(files, STDOUT_FILENO, output, channel[1]);
  SendTo(files, STDERR_FILENO, errors, channel[1]);

  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t process = 0;
  // The first argument must be a path, as posix_spawn does not search PATH.
  EXPECT_EQ(posix_spawn(&process, argv.front(), &files, nullptr, argv.data(), environ), 0) << arguments.front();
  posix_spawn_file_actions_destroy(&files);
  // With this end still open here, the pipe would never report its end.
  close(channel[1]);
  return Child(process, channel[0]);
}

Child::Child(Child&& other) noexcept
    : _process(std::exchange(other._process, 0)),
      _pipe(std::exchange(other._pipe, -1)),
      _code(other._code),
      _unread(std::move(other._unread)) {}

Child::~Child() {
  // Signalling process 0 would hit the test's own group.
  if (_process > 0) Kill();
  if (_pipe >= 0) close(_pipe);
}

std::optional<std::string> Child::ReadLine(std::chrono::milliseconds longest) {
  const auto end = std::chrono::steady_clock::now() + longest;
  while (_unread.find('\n') == std::string::npos) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    // A line begun but not finished stays in _unread for the next call.
    if (left <= 0ms || !Read(left)) return std::nullopt;
  }
  const size_t feed = _unread.find('\n');
  std::string line = _unread.substr(0, feed);
  _unread.erase(0, feed + 1);
  return line;
}

Child::Ending Child::WaitFor(std::chrono::milliseconds longest) {
  const auto end = std::chrono::steady_clock::now() + longest;
  // Reading goes on during the wait, because a child that fills the pipe would block and never
  // end.
  while (_process > 0) {
    int status = 0;
    const pid_t ended = waitpid(_process, &status, WNOHANG);
    if (ended == _process) {
      // A death by signal is given as in a shell: SIGKILL, 9, becomes 137.
      _code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      _process = 0;
    } else if (ended < 0 && errno != EINTR) {
      ADD_FAILURE() << "cannot wait for process " << _process << ": " << std::strerror(errno);
      _process = 0;
    } else if (std::chrono::steady_clock::now() >= end) {
      Kill();
      // After a timeout the code keeps the default of Ending.
      return {.output = std::exchange(_unread, {})};
    } else if (!Read(10ms)) {
      // A pipe that is closed or not there leaves the wait to the clock.
      std::this_thread::sleep_for(10ms);
    }
  }
  // What it wrote just before it ended.
  while (Read(0ms)) {
  }
  return {.code = _code, .output = std::exchange(_unread, {})};
}

bool Child::Read(std::chrono::milliseconds longest) {
  if (_pipe < 0) return false;

  pollfd ready{.fd = _pipe, .events = POLLIN};
  if (poll(&ready, 1, static_cast<int>(longest.count())) <= 0) return false;
  char buffer[4096];
  const ssize_t count = read(_pipe, buffer, sizeof buffer);
  // An interrupted read counts as progress, so the caller tries again.
  if (count < 0 && errno == EINTR) return true;
  if (count <= 0) {
    close(std::exchange(_pipe, -1));
    return false;
  }
  _unread.append(buffer, static_cast<size_t>(count));
  return true;
}

void Child::Kill() {
  kill(_process, SIGKILL);
  // Reaps the child, which would otherwise stay a zombie.
  waitpid(_process, nullptr, 0);
  _process = 0;
}

}  // namespace support
