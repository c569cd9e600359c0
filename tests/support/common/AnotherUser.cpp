#include "tests/support/common/AnotherUser.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

std::string AsAUserWithNoRights(const std::function<std::string()>& told) {
  if (geteuid() != 0) return told();

  int channel[2];
  EXPECT_EQ(pipe(channel), 0);
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    const std::string words = setgid(kNobody) == 0 && setuid(kNobody) == 0 ? told() : "cannot drop to another user";
    const bool isWritten = write(channel[1], words.data(), words.size()) == static_cast<ssize_t>(words.size());
    _exit(isWritten ? 0 : 1);
  }
  close(channel[1]);
  std::string words;
  char buffer[4096];
  for (ssize_t count; (count = read(channel[0], buffer, sizeof buffer)) > 0;) words.append(buffer, count);
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return words;
}

}  // namespace support
