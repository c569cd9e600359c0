/*
 * Puts a reward's picture and count into a slot, which must have both named children because their
 * pointers are used at once.
 */
#include "game/shop/RewardSlot.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"

namespace Tessel {

void FillRewardSlot(Node& slot, const SuperItem& reward, const std::string& picture) {
  GameManager::SetUISprite(picture.empty() ? reward.Icon() : picture, slot.FindChild("Icon")->FindComponent<Image>());
  slot.FindChild("Count")->GetComponent<Text>()->SetText(ToText(reward.Cnt()));
}

}  // namespace Tessel
