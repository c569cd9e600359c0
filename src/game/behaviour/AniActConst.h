/*
 * Holds the clip names for map objects in one place, so that callers share constants instead of
 * repeating literals. The flat names mostly end in a direction letter, while those for 3D figures
 * carry none. FacingTheViewer works on the idle names alone and swaps two of them for others.
 */
#pragma once

#include <string>

namespace Tessel {

// The names of the animation clips of map objects.
class AniActConst {
 public:
  // The idle clip that stands in for one that faces away. Other names pass.
  static std::string FacingTheViewer(const std::string& clip) {
    // Compares the text, not the pointers, so a name built at run time matches too. "idle_l" gives
    // "idle_d" and "idle_u" gives "idle_r", while "walk_l" comes back unchanged. The result is a
    // new string in each case.
    if (clip == idle_l) return idle_d;
    return clip == idle_u ? idle_r : clip;
  }

  static constexpr const char* None = "";
  static constexpr const char* b_work = "b_work";
  static constexpr const char* b_idle = "b_idle";
  static constexpr const char* b_cd = "b_cd";
  static constexpr const char* b_fade = "b_fade";
  // All four directions exist here, but FacingTheViewer only ever lets the d and r forms through.
  static constexpr const char* idle_d = "idle_d";
  static constexpr const char* idle_r = "idle_r";
  static constexpr const char* idle_u = "idle_u";
  static constexpr const char* idle_l = "idle_l";
  // Walking has all four directions, and FacingTheViewer does not touch them.
  static constexpr const char* walk_u = "walk_u";
  static constexpr const char* walk_d = "walk_d";
  static constexpr const char* walk_l = "walk_l";
  static constexpr const char* walk_r = "walk_r";
  // From here to `dig_r` there are only d and r forms, so a name put together with u or l would
  // match no constant.
  static constexpr const char* eat_d = "eat_d";
  static constexpr const char* eat_r = "eat_r";
  static constexpr const char* mine_d = "mine_d";
  static constexpr const char* mine_r = "mine_r";
  static constexpr const char* cut_d = "cut_d";
  static constexpr const char* cut_r = "cut_r";
  static constexpr const char* dig_d = "dig_d";
  static constexpr const char* dig_r = "dig_r";
  // Four directions again, as for idling and walking.
  static constexpr const char* random_u = "random_u";
  static constexpr const char* random_d = "random_d";
  static constexpr const char* random_l = "random_l";
  static constexpr const char* random_r = "random_r";
  static constexpr const char* partner_interactive = "partner_interactive";
  static constexpr const char* flying = "flying";
  static constexpr const char* gliding = "gliding";
  static constexpr const char* swaying = "swaying";

  // Of 3D figures.
  static constexpr const char* res_idle = "res_idle";
  // No direction letter here or in the names below, so a facing cannot be read from the clip's
  // name.
  static constexpr const char* res_walk = "res_walk";
  static constexpr const char* res_dig = "res_dig";
  static constexpr const char* res_cut = "res_cut";
  static constexpr const char* res_mine = "res_mine";
  static constexpr const char* res_swim = "res_swim";
  static constexpr const char* res_swimidle = "res_swimidle";
  static constexpr const char* res_random01 = "res_random01";
  static constexpr const char* res_think = "res_think";
  static constexpr const char* res_run = "res_run";
  static constexpr const char* res_happy = "res_happy";
  static constexpr const char* res_talk = "res_talk";
  static constexpr const char* res_clap = "res_clap";
  static constexpr const char* res_levelup = "res_levelup";
  static constexpr const char* res_random02 = "res_random02";
  static constexpr const char* res_random = "res_random";
  static constexpr const char* res_weak = "res_weak";
  static constexpr const char* res_jog = "res_jog";
  static constexpr const char* res_eat = "res_eat";
};

}  // namespace Tessel
