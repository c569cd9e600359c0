#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {

enum class OperaAction { NONE, POS, RESID, STORYVIS, Remove, Add };

// A sprite as it was before a change.
struct RecoderData {
  OperaAction ty = OperaAction::NONE;
  int spriteId = 0;
  MSpriteType spType = MSpriteType::None;
  int row = 0;
  int col = 0;
  int resId = 0;
  int16_t index = 0;
  bool vis = false;
  std::string tag = {};
};

// Takes back a script's changes to the map. The game records none, since what a story does is meant to last.
class OperaRecoder {
 public:
  // Undoes and forgets every record, the newest first.
  static void RecoderBack();
  static void TakeOffTheMap(MSpriteInfo& sprite);

  static inline std::vector<RecoderData> recData;
};

}  // namespace Tessel
