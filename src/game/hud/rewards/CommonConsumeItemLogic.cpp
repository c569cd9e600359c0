/*
 * Floats an icon with a text up or down from where its node stands, and fades it on the way.
 * RefreshUI sets the content, then one of the two Disapper methods starts the movement; both hand
 * the caller's callback on to Fade.
 */
#include "game/hud/rewards/CommonConsumeItemLogic.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/gamemanager/GameManager.h"

namespace Tessel {
namespace {

const ItemRegistration<CommonConsumeItemLogic> kRegistration(UIItem::CommonConsumeItem);

constexpr float kRiseHeight = 100;
constexpr float kRiseSeconds = 0.8f;
constexpr float kRisenScale = 0.8f;
constexpr float kSinkDepth = 80;
constexpr float kSinkSeconds = 0.33f;
constexpr float kSinkFadeDelay = 0.1f;
constexpr float kEndAlpha = 0.2f;

}  // namespace

void CommonConsumeItemLogic::OnInit() {
  Bind(_icon, "Icon");
  Bind(_txt, "Txt");
}

void CommonConsumeItemLogic::RefreshUI(const std::string& iconPic, const std::string& content) {
  GameManager::SetUISprite(iconPic, _icon.Get());
  _txt->SetText(content);
}

void CommonConsumeItemLogic::ShowUpDisapper(Action callback) {
  Node& root = GetNode();
  Tweens::Kill(root);
  // The target is relative to the present position, so a caller that reuses the item has to put it
  // back first.
  Tweens::LocalMoveY(root, root.LocalPosition().y + kRiseHeight, kRiseSeconds);
  root.SetLocalScale(Vec3(1));
  Tweens::Scale(root, kRisenScale, kRiseSeconds);
  Fade(kRiseSeconds, /*delay=*/0, std::move(callback));
}

void CommonConsumeItemLogic::ShowDownDisapper(Action callback) {
  Node& root = GetNode();
  Tweens::Kill(root);
  Tweens::LocalMoveY(root, root.LocalPosition().y - kSinkDepth, kSinkSeconds);
  // The fade starts 0.1 s late and lasts 0.33 - 0.1 = 0.23 s, so it ends together with the move.
  Fade(kSinkSeconds - kSinkFadeDelay, kSinkFadeDelay, std::move(callback));
}

void CommonConsumeItemLogic::Fade(float seconds, float delay, Action callback) {
  CanvasGroup& group = *GetNode().GetOrAddComponent<CanvasGroup>();
  // A reused item still has the alpha at which its last fade stopped.
  group.SetAlpha(1);
  UiTweens::Fade(group, kEndAlpha, seconds).SetDelay(delay).OnComplete(std::move(callback));
}

}  // namespace Tessel
