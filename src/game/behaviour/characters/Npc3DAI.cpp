/*
 * Gives a 3D character its idle pose after an action: res_idle after the three res_ work states,
 * otherwise idle_d.
 */
#include "game/behaviour/characters/Npc3DAI.h"

#include "game/behaviour/AniActConst.h"

namespace Tessel {

const char* Npc3DAI::IdleAfter(const std::string& state) const {
  const bool isWork = state == AniActConst::res_mine || state == AniActConst::res_cut || state == AniActConst::res_dig;
  return isWork ? AniActConst::res_idle : AniActConst::idle_d;
}

}  // namespace Tessel
