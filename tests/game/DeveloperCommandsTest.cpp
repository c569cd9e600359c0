/*
 * Feeds text lines to GMCommands::Parse and checks the command and four numbers it yields, or that
 * a malformed line yields nothing.
 */
#include <gtest/gtest.h>

#include "game/debug/panel/GMCommands.h"

namespace Tessel {
namespace {

TEST(DeveloperCommands, LineGivesItsCommandAndNumbers) {
  const struct {
    const char* line;
    const char* token;
    GMCommand::Numbers numbers;
  } kCases[] = {
      {"#item 2 -30", "#item", {2, -30, 0, 0}},
      {"#items +2", "#item", {2, 0, 0, 0}},
      {"#build 1 2 3 4 ignored", "#build", {1, 2, 3, 4}},
      {"randomorder 0", "randomorder", {}},
  };
  // Numbers not given stay 0, and text after the fourth is not read.
  for (const auto& [line, token, numbers] : kCases) {
    const auto call = GMCommands::Parse(line);
    ASSERT_TRUE(call) << line;
    EXPECT_EQ(call->command->token, token);
    EXPECT_EQ(call->numbers, numbers) << line;
  }
}

TEST(DeveloperCommands, MalformedLineRunsNothing) {
  // Spacing and case are strict, and a number too large for an int rejects the line.
  for (const char* line :
       {"", "#item", "#Item 2 3", " #item 2", "#item 2 3 ", "#item  2", "#item 2 x", "#item 9999999999"}) {
    EXPECT_FALSE(GMCommands::Parse(line)) << line;
  }
}

}  // namespace
}  // namespace Tessel
