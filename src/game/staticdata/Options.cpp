/*
 * Each getter finds the SysOption row by id and asks it for one typed form of its value, so the
 * same id can be read through any of the three.
 */
#include "game/staticdata/Options.h"

#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/SysOption.h"

namespace Tessel {

int Options::GetIntOption(int optionId, int defaultv) {
  const auto row = StaticDataFactory::findSysOption(optionId);
  return row ? row->getIntValue() : defaultv;
}

float Options::GetFloatOption(int optionId, float defaultv) {
  const auto row = StaticDataFactory::findSysOption(optionId);
  return row ? row->getFloatValue() : defaultv;
}

std::string Options::GetStrOption(int optionId, std::string_view defaultv) {
  const auto row = StaticDataFactory::findSysOption(optionId);
  // The default is copied into a string of its own, so the result does not depend on the caller's
  // view.
  return row ? row->getStrValue() : std::string(defaultv);
}

}  // namespace Tessel
