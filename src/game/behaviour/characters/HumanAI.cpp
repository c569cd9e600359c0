#include "game/behaviour/characters/HumanAI.h"

#include "game/map/model/sprites/MSpriteInfo.h"

namespace Tessel {

constexpr float kStorySpeed = 0.2f;
constexpr int kStoryScope = 30;
constexpr float kAppearSeconds = 0.4f;

HumanAI::HumanAI(MSpriteInfo& sprite, MMapInfo& map, Action onMoving, Ref<ActionAbility> actions)
    : SpriteAI(sprite, map, getHumanOption(), nullptr, std::move(actions)), _onMoving(std::move(onMoving)) {}

MAIOption HumanAI::getHumanOption() {
  MAIOption option = StrollerOption(kStorySpeed);
  option.MovingScope = kStoryScope;
  return option;
}

// A story's character only ever fades in.
void HumanAI::tweenEffect(EffectType /*type*/, float /*time*/, float /*rate*/, int /*loop*/, float /*start*/) {
  _sprite.As<MSpriteInfo>()->SetResTweenEffect(EffectType::Alpha, kAppearSeconds, /*rate=*/1, /*loop=*/1, /*start=*/0);
}

void HumanAI::autoAlpha() {
  _sprite.As<MSpriteInfo>()->SetTag_Auto_alpha(true);
}

}  // namespace Tessel
