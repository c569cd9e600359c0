#include <gmock/gmock.h>

#include "backend/Saves.h"
#include "game/transactions/units/TransactionGroup.h"

namespace Tessel {
namespace {

using testing::Contains;

// The game sends whole blocks for some groups and only the changed members for others, and the backend must know
// which: a group that it merged by mistake would keep what the game removed.
TEST(SaveGroups, TheBackendKeepsEveryGroupOfTheGameAndNoOther) {
  for (const std::string_view group : TransactionGroup::kAll) {
    EXPECT_TRUE(backend::Saves::KeepingOf(group).has_value()) << group;
  }
  for (const std::string_view group : backend::Saves::KnownGroups())
    EXPECT_THAT(TransactionGroup::kAll, Contains(group));
}

}  // namespace
}  // namespace Tessel
