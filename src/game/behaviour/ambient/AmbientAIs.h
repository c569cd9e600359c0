#pragma once

#include "game/behaviour/core/SpriteAI.h"

namespace Tessel {

// A gull, which circles its point.
class BirdAI : public SpriteAI {
 public:
  BirdAI(MBaseSpriteInfo& sprite, MMapInfo& map);
};

// Flies smaller loops.
class ButterflyAI : public SpriteAI {
 public:
  ButterflyAI(MBaseSpriteInfo& sprite, MMapInfo& map);
};

// Scuttles out and back in the direction of its point's tag: "#left", "#right", "#up" or "#down".
class CrabAI : public SpriteAI {
 public:
  CrabAI(MBaseSpriteInfo& sprite, MMapInfo& map);
  int getAttribute(std::string_view name) const override;
};

// Struts out and back along a row or a column, whatever stands there.
class CockAI : public SpriteAI {
 public:
  CockAI(MBaseSpriteInfo& sprite, MMapInfo& map);
};

}  // namespace Tessel
