#pragma once

#include <array>

#include "game/ui/BaseUIPanel.h"

namespace engine {
class Toggle;
}  // namespace engine

namespace Tessel {

class ActivityPassItemLogic;
class ChapterMes;
class PassItemLogic;
class Scene;

// The chart from which the player travels: one chapter at a time, with the time-limited and activity scenes beside it.
// It also points at the scene of a how-to-get search.
class SwitchMapPanelLogic : public BaseUIPanel {
 public:
  // Milliseconds, at 30 frames a second.
  static int GetTimeByFrame(int frames) { return RoundToInt(static_cast<float>(frames) / 30 * 1000); }

  void OnFrameUpdate(int64_t time, int delta) override;

 private:
  using Slots = std::array<Handle<ActivityPassItemLogic>, 2>;

  void OnInit() override;
  void OnShow() override;
  void OnInAnim() override;
  void OnHide() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _backGround; }

  Slots BindSlots(const std::string& name) const;
  Ref<ChapterMes> ShownChapter() const;
  void RefreshNormalPassItem(bool needShowUnlock);
  void RefreshActivityPassItem();
  static void FillSlots(const Slots& slots, const std::vector<Ref<Scene>>& scenes);
  void RefreshMapState();
  void refreshArrows();
  void ShowItemInAnim() const;
  void HideItemEffect() const;
  void OfferTutorialTarget() const;

  void TurnPage(int step);
  void OnCloseClick();
  void EnterLockPass(int dataId, int64_t sceneId, IShareableData* data);

  void OnPointOut();
  void OnShowArrow(const Scene& scene);
  std::optional<Vec3> ArrowPositionFor(const Scene& scene) const;
  void AutoHideArrow();

  Handle<Node> _backGround;
  Handle<Node> _offset;
  Handle<Text> _titleTxt;
  Handle<Image> _arrowImg;
  Handle<Image> _mapImg;
  Handle<Button> _leftArrows;
  Handle<Button> _rightArrows;
  Handle<Node> _mapItemGrid;
  Handle<Toggle> _menu1;
  Slots _timeLimitSlots;
  Slots _activitySlots;
  std::vector<Handle<PassItemLogic>> _passItems;

  int _curChapterIndex = 0;
  int _arrowleftTime = 0;  // Milliseconds; 0 while it is hidden.
};

}  // namespace Tessel
