/*
 * Reads a sound from text, trying it as a number first and then as one of a few names; text that
 * is neither returns false and leaves the caller's sound unchanged.
 */
#include "game/ui/widgets/SoundField.h"

#include <map>

#include "game/Prelude.h"

namespace Tessel {

bool ParseField(std::string_view text, SoundID& sound) {
  static const std::map<std::string_view, SoundID> kNamed = {
      {"Click_button", SoundID::Click_button},
      {"Click_tag", SoundID::Click_tag},
      {"Click_item", SoundID::Click_item},
      {"Click_treasure_chest", SoundID::Click_treasure_chest},
  };
  const std::optional<int> number = TryParseInt(text);
  if (!number && !kNamed.contains(text)) return false;

  sound = number ? static_cast<SoundID>(*number) : kNamed.at(text);
  return true;
}

}  // namespace Tessel
