/*
 * Answers for a gift's looks through the reward it wraps. An unknown type gives empty texts and
 * ignores the fly position; money takes its name from the game manager instead.
 */
#include "game/inventory/giftbag/GiftItemInfo.h"

#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {

GiftItemInfo::GiftItemInfo(const std::vector<int>& data) {
  if (!data.empty()) _content = SuperItem(data);
}

std::string GiftItemInfo::Icon() const {
  return IsKnown(Type()) ? _content.Icon() : "";
}

std::string GiftItemInfo::Name() const {
  if (Type() == GiftType::Money) return GameManager::GetMoneyName(ID());
  return IsKnown(Type()) ? _content.Name() : "";
}

void GiftItemInfo::SetFlyStartPos(Vec3 position) const {
  if (IsKnown(Type())) _content.SetFlyStartPos(position);
}

}  // namespace Tessel
