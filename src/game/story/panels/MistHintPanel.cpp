/*
 * Shows a hint icon when EVENT_OPERA_MIST_SHOW arrives and takes it away when its time is up.
 * OnShowMist copies the icon's place and duration out of UIDataModule, and OnFrameUpdate then
 * converts the world position to a UI position in every frame, so the icon stays over its place
 * when the view moves.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapUtils.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

// Is open during a story, and keeps an icon over a place on the map for as long as a hint lasts.
class MistHintPanel : public BaseUIPanel {
 public:
  void OnFrameUpdate(int64_t time, int /*delta*/) override {
    if (!_isStarted) return;
    // The limit itself still counts as shown: with a start at 10000 and a _hintTime of 3000, the
    // icon is there at 13000 and goes at 13001.
    if (time - _startTime > _hintTime) return SetStarted(false);

    PlaceIcon();
  }

 private:
  void OnInit() override { Bind(_icon, "IconImg"); }

  void OnShow() override {
    RefreshWhileShown({GameEvents::EVENT_OPERA_MIST_SHOW}, {this, &MistHintPanel::OnShowMist});
    SetStarted(false);
  }

  void OnShowMist() {
    const UIDataModule& ui = GameManager::GetUIDataModule();
    SetStarted(true);
    // A new event during a hint starts the time again.
    _startTime = VirtualTime::CurTime;
    _hintTime = ui.MistLastTime;
    _worldPos = ui.MistPos;
    GameManager::SetUISprite(ui.MistIcon, _icon.Get(), /*nativeSize=*/true);
    PlaceIcon();
  }

  void SetStarted(bool isStarted) {
    _isStarted = isStarted;
    _icon->GetNode().SetActive(isStarted);
  }

  void PlaceIcon() {
    Node& icon = _icon->GetNode();
    icon.SetLocalPosition(MapUtils::MapWorldPos2UIPos(_worldPos, icon.Parent().Get()));
  }

  Handle<Image> _icon;
  Vec3 _worldPos{0};
  bool _isStarted = false;
  int64_t _startTime = 0;
  int _hintTime = 0;
};

const PanelRegistration<MistHintPanel> kRegistration(UIPanel::MistHint);

}  // namespace
}  // namespace Tessel
