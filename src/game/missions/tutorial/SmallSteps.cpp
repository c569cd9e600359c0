#include "game/missions/tutorial/SmallSteps.h"

namespace Tessel {
namespace {

// Filled while the program starts, by the names' own definitions, and read after that.
std::vector<NamedSmallStep::Definition>& Registry() {
  static std::vector<NamedSmallStep::Definition> definitions;
  return definitions;
}

}  // namespace

NamedSmallStep::NamedSmallStep(int step, int smallStep, std::source_location where) : SmallStep{step, smallStep} {
  Registry().push_back({*this, where.file_name(), static_cast<int>(where.line())});
}

const std::vector<NamedSmallStep::Definition>& NamedSmallStep::Definitions() {
  return Registry();
}

}  // namespace Tessel
