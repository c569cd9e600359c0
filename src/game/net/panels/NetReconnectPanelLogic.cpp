/*
 * Turns an image while the panel is shown: OnShow starts a rotation that has no end of its own, so
 * OnHide has to kill it.
 */
#include "game/net/panels/NetReconnectPanelLogic.h"

#include "engine/tween/Tweens.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const PanelRegistration<NetReconnectPanelLogic> kRegistration(UIPanel::NetReconnect);

constexpr float kSecondsPerTurn = 2;

}  // namespace

void NetReconnectPanelLogic::OnInit() {
  Bind(_img, "Image");
}

void NetReconnectPanelLogic::OnShow() {
  UIEx::RotateForever(*_img, kSecondsPerTurn, /*reverse=*/false);
}

void NetReconnectPanelLogic::OnHide() {
  Tweens::Kill(*_img);
}

}  // namespace Tessel
