// A start configuration named with --config, checked before the game opens its window. The game itself reads a missing
// or mistyped member as its default, which for another server's file only shows much later as a box that retries for
// ever; so a file that the game could not play with stops it here, with the file, the line and what is wrong.
#pragma once

#include <string>

namespace app {

// Throws std::runtime_error in the player's words: the file cannot be read, is not JSON, lacks a member that the game
// needs or holds one of the wrong kind.
void CheckStartConfiguration(const std::string& file);

// Throws std::runtime_error naming the address that was tried when one of the servers that the file names does not
// answer at all. Any answer, even an HTTP error, counts: the game's own boxes deal with those.
void CheckServersAnswer(const std::string& file);

}  // namespace app
