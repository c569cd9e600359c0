/*
 * Forks a child that gives up root, runs the piece and sends its words back through a pipe, which
 * Child reads until the end.
 */
#include "tests/support/common/AnotherUser.h"

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>

#include "tests/support/common/Child.h"

namespace support {

std::string AsAUserWithNoRights(const std::function<std::string()>& told) {
  if (geteuid() != 0) return told();

  int channel[2];
  EXPECT_EQ(pipe2(channel, O_CLOEXEC), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    // The user goes last: without root the groups could no longer be changed.
    const bool isDropped = setgroups(0, nullptr) == 0 && setgid(kNobody) == 0 && setuid(kNobody) == 0;
    const std::string words = isDropped ? told() : "cannot drop to another user";
    const bool isWritten = write(channel[1], words.data(), words.size()) == static_cast<ssize_t>(words.size());
    // Leaves without the exit handlers and buffered output copied from the test.
    _exit(isWritten ? 0 : 1);
  }
  close(channel[1]);
  const Child::Ending ended = Child(child, channel[0]).WaitFor(std::chrono::seconds(60));
  EXPECT_EQ(ended.code, 0) << "the piece run as a user with no rights did not end well within a minute";
  return ended.output;
}

}  // namespace support
