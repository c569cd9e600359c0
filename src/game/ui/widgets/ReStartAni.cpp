#include "engine/scene/Fields.h"
#include "engine/tween/TweenPlayer.h"
#include "game/Prelude.h"

namespace Tessel {
namespace {

// Plays the tweens beside it from their start each time its node comes on.
class ReStartAni : public Component {
  void OnEnable() override {
    for (const Handle<TweenPlayer>& player : GetNode().GetComponents<TweenPlayer>()) player->Restart();
  }
};

const ComponentType<ReStartAni> kType("ReStartAni");

}  // namespace
}  // namespace Tessel
