/*
 * Applies moves, turns, borders and visibility to the node of the main model. The node is asked
 * for anew in each call, so a model bound later is picked up without further work. Without a node
 * the moving and turning calls have no effect, while visibility is still remembered.
 */
#include "game/effects/display/DisplayBehavior.h"

#include "game/framework/util/GameUtil.h"
#include "game/framework/util/MathUtils.h"

namespace Tessel {
namespace {

constexpr Vec3 kUp{0, 1, 0};
constexpr Vec3 kForward{0, 0, 1};

}  // namespace

void DisplayBehavior::SetModel(Node* displayObject, Ref<INamedActionPlayer> actionPlayer) {
  _mainModel->BindDisplay(displayObject, std::move(actionPlayer));
  if (displayObject) _mainModel->SetVisible(_visible);
}

void DisplayBehavior::SetBorder(bool enable, uint32_t borderColor, float borderSize) {
  if (!enable) return _mainModel->RemoveBorder();
  _mainModel->SetBorder(borderColor, borderSize);
}

void DisplayBehavior::SetVisible(bool visible) {
  // The exchange stores the new flag even without a display, and the node is touched only when the
  // flag really changes.
  if (std::exchange(_visible, visible) != visible && Display()) Display()->SetActive(visible);
}

Vec3 DisplayBehavior::Forward() const {
  return Display() ? Display()->Rotation() * kForward : kForward;
}

void DisplayBehavior::SetTranslation(Vec3 position) {
  if (Display()) Display()->SetLocalPosition(position);
}

void DisplayBehavior::LerpToAxisRotation(Vec3 axis, float radians, float t) {
  const Handle<Node> root = Display();
  if (!root) return;

  // Only the standing axis is blended by t; the turn below is applied in full. From up (0,1,0)
  // towards axis (1,0,0) with t 0.5, the mix (0.5,0.5,0) becomes about (0.71,0.71,0), a tilt of 45
  // degrees.
  const Vec3 up = Normalized(Lerp(root->Rotation() * kUp, GameUtil::IsZeroVector(axis) ? kUp : axis, t));
  // Opposite directions can cancel out: (0,1,0) and (0,-1,0) at t 0.5 give zero, which has no
  // direction to stand on.
  const Quat standing = up == Vec3(0) ? Quat() : Quat(kUp, up);
  // The right-hand factor acts first, so the model turns about its own up and is then tilted.
  // Swapped, it would turn about the world's up instead.
  root->SetRotation(standing * FromEuler(kUp * MathUtils::RegularDirection(radians) * kRadToDeg));
}

void DisplayBehavior::SetRotation(Vec3 radians) {
  if (Display()) Display()->SetLocalEulerAngles(radians * kRadToDeg);
}

}  // namespace Tessel
