/*
 * Gathers the compile-time constants for display objects: option bits, ready-made option sets, and
 * numbers for collisions, tags and stiffness. An option set goes to the constructor of a display
 * object, which tests it for MOUNTABLE.
 */
#pragma once

namespace Tessel {

// The bits that a display object is built with, and the constants that its owners share.
struct OndrelOptions {
  // The nonzero values are single bits and can be joined with |. VISIBLE and MOVEABLE are 0, so
  // they add nothing to a set and cannot be tested with &.
  static constexpr int VISIBLE = 0, MOVEABLE = 0, ASSEMBLE = 1, ANIMATION = 2, MOUNTABLE = 4, INFOBORAD = 8;

  static constexpr int STAND_DISPLAY = ASSEMBLE, MOVABLE_DISPLAY = ASSEMBLE, BULLET_DISPLAY = ASSEMBLE;
  static constexpr int GUN_DISPLAY = ASSEMBLE | MOUNTABLE;
  static constexpr int GENIE_DISPLAY = ASSEMBLE | ANIMATION | INFOBORAD;
  // GENIE_DISPLAY is 1 | 2 | 8 = 11, and MOUNTABLE adds 4 to make 15.
  static constexpr int MONSTER_DISPLAY = GENIE_DISPLAY | MOUNTABLE;
  static constexpr int PLAYER_DISPLAY = MONSTER_DISPLAY;

  static constexpr int COLLISION_GROUP_NONE = 8, COLLISION_GROUP_BARRIER = 9, COLLISION_GROUP_PLAYER = 10,
                       COLLISION_GROUP_PLAYER_SCOPE = 11, COLLISION_GROUP_BULLET = 12, COLLISION_GROUP_SPRITE = 13,
                       COLLISION_GROUP_SPRITE_SCOPE = 14, COLLISION_GROUP_EVENT_TRIGGER = 15;

  // Powers of two, so several events fit into one number: FALLDOWN with BLOCKING is 2 | 16 = 18.
  static constexpr int COLLISION_EVENT_NONE = 0, COLLISION_EVENT_COLLIDE = 1, COLLISION_EVENT_FALLDOWN = 2,
                       COLLISION_EVENT_SCOPEIN = 4, COLLISION_EVENT_SCOPEOUT = 8, COLLISION_EVENT_BLOCKING = 16,
                       COLLISION_EVENT_BLOCKFREE = 32, COLLISION_EVENT_EVENT = 64;

  // Plain numbers with gaps, not bits. MAX_TAG_ID has to follow the greatest tag; a table indexed
  // by tag needs MAX_TAG_ID + 1 = 24 entries.
  static constexpr int TAG_COLLISION = 0, TAG_OWNERID = 2, TAG_TEAMID = 5, TAG_WEAPONID = 7, TAG_SCOPE = 17,
                       TAG_WALL_TYPE = 19, TAG_SPRITE_STUB_ID = 20, TAG_ROLE_STATE = 23, MAX_TAG_ID = TAG_ROLE_STATE;

  static constexpr float STIFF_FACTOR = 0.4f;
  static constexpr int STIFF_DURATION = 200;
};

}  // namespace Tessel
