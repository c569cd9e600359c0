/*
 * Builds the pop-up animations for the icon, ring and badge of a scene's cell. Each one hides its
 * node, queues a named wait whose callback shows the node again, adds scale steps, and starts only
 * with the final Play. Consecutive scale steps share their end and start values, so the size
 * doesn't jump between them, and the last step ends at the natural size of 1.
 */
#include "game/world/chapters/PassItemAnims.h"

#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

// The appear animation is timed in frames of a thirtieth of a second.
constexpr int kWaitFrames = 6;
// Four frames after the icon and ring: 10 frames, or 333 ms, against their 200 ms.
constexpr int kBadgeWaitFrames = kWaitFrames + 4;
constexpr char kWaitAction[] = "wait";

// Converts to whole milliseconds: 3 frames give 100 and 1 frame gives 33.
int GetTimeByFrame(int frames) {
  return RoundToInt(static_cast<float>(frames) / 30 * 1000);
}

// Hides the node until the wait is over; the caller adds what follows.
Ref<UIAnimLogic> AppearAfter(Node& node, int frames) {
  node.SetActive(false);
  const auto show = [](const std::string& name, UIAnimLogic& anim) {
    // The callback is told the action's name, and only the wait may show the node; the scale and
    // fade actions carry no such name.
    if (name == kWaitAction) UIEx::SetActiveEx(anim.Sprite(), true);
  };
  Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(node, show);
  anim->AddAction(UIAnimAction::Wait, GetTimeByFrame(frames)).SetName(kWaitAction);
  return anim;
}

// Scales x and y only, with z held at 1. The action is returned so that the caller can set further
// options on it.
UIAnimActionBase& AddScale(UIAnimLogic& anim, int frames, Vec2 from, Vec2 to) {
  return anim.AddAction(UIAnimAction::ScaleV, GetTimeByFrame(frames))
      .SetPara(UIAnimParaKey::StartScaleV, Vec3(from, 1))
      .SetPara(UIAnimParaKey::TarScaleV, Vec3(to, 1));
}

}  // namespace

void PassItemAnims::AnimateIcon(Node& icon) {
  const Ref<UIAnimLogic> anim = AppearAfter(icon, kWaitFrames);
  AddScale(*anim, 3, {0.9f, 0.95f}, {0.97f, 1.03f}).SetExcuteNext();
  anim->AddAction(UIAnimAction::Fade, GetTimeByFrame(3))
      .SetPara(UIAnimParaKey::StartAlpha, 0.4f)
      .SetPara(UIAnimParaKey::TarAlpha, 1.0f)
      .SetExtraAction();
  AddScale(*anim, 3, {0.97f, 1.03f}, {1.05f, 0.98f});
  AddScale(*anim, 2, {1.05f, 0.98f}, {1, 1});
  anim->Play();
}

void PassItemAnims::AnimateRing(Node& ring) {
  const Ref<UIAnimLogic> anim = AppearAfter(ring, kWaitFrames);
  AddScale(*anim, 3, {0.89f, 0.92f}, {0.92f, 0.95f});
  AddScale(*anim, 4, {0.92f, 0.95f}, {1.02f, 1.07f});
  AddScale(*anim, 3, {1.02f, 1.07f}, {1, 1});
  anim->Play();
}

void PassItemAnims::AnimateBadge(Node& badge) {
  const Ref<UIAnimLogic> anim = AppearAfter(badge, kBadgeWaitFrames);
  AddScale(*anim, 1, {1.03f, 1.03f}, {0.97f, 0.97f});
  AddScale(*anim, 1, {0.97f, 0.97f}, {1, 1});
  anim->Play();
}

}  // namespace Tessel
