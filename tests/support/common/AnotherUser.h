// Runs a piece of a test as a user with no rights of its own, where the test runs as root, who reads and writes every
// file whatever its mode says.
#pragma once

#include <functional>
#include <string>

namespace support {

// The user that has no files and belongs to no group.
inline constexpr unsigned kNobody = 65534;

// What `told` returns, run by a child process that has dropped to kNobody and left root's groups, or by this process
// where it is not root.
// Whatever that user must reach, such as a test folder, is to be handed to it first.
std::string AsAUserWithNoRights(const std::function<std::string()>& told);

}  // namespace support
