#pragma once

#include "game/Prelude.h"
#include "game/ui/UIIds.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {

class BaseUIItem;
class ISceneTipBinder;
class ISceneTipUI;
class UIAnimTemplateBase;

// What sets one kind of tip apart.
struct SceneTipTraits {
  UIItem item = UIItem::None;
  bool posAdapt = false;  // Stays below the top of the screen.
  bool useAnim = false;
  bool destoryAfterHide = false;
};

// One tip over a map item. It borrows a UI item from the pool, and shows it for as long as its binder wants it.
class SceneTipBase : public Object {
 public:
  void Init(SceneTipType tipType, ISceneTipBinder& binder);
  // Asks the binder whether to show, and follows the answer.
  void RefreshUI();
  void Show();
  // With `onlyHide` the tip is kept, whatever its kind.
  void Hide(bool onlyHide);
  // Asks the binder to leave the state that shows the tip.
  virtual void DataHide() {}

  // Puts the tip in its place now.
  void setPosDirty();
  Vec3 CalculateTargetPos() const;

  bool Valid() const { return _valid; }
  // False gives the tip up for good.
  void SetValid(bool valid);
  bool Visable() const;
  bool IsShowAnim() const { return _isShowAnim; }
  bool IsHideAnim() const { return _isHideAnim; }

  SceneTipType TipType() const { return _tipType; }
  // Still known after the binder is forgotten.
  int BinderUID() const { return _binderUID; }
  Handle<ISceneTipBinder> Binder() const { return _binder; }
  Handle<BaseUIItem> TipUI() const { return _uiLogic; }

  UIItem UIUID() const { return _traits.item; }
  bool PosAdapt() const { return _traits.posAdapt; }
  bool UseAnim() const { return _traits.useAnim; }
  bool DestoryAfterHide() const { return _traits.destoryAfterHide; }
  virtual bool HideOnEdit() const { return true; }
  virtual Handle<Node> UIRoot() const;

 protected:
  virtual void OnInit() {}
  virtual void OnShow() {}
  virtual void OnHide() {}
  virtual void ShowAnim();
  virtual void StopShowAnim();
  virtual void OnShowAnimOver() {}
  virtual void HideAnim(bool destory);
  virtual void StopHideAnim();
  virtual void OnHideAnimOver() {}

  // Null without a UI item.
  ISceneTipUI* View() const;
  void AfterShowAnim();
  void AfterHideAnim(bool destory);

  bool _isShowAnim = false;
  bool _isHideAnim = false;

 private:
  bool IsDroppedWhenHidden() const;
  void DisPose();

  SceneTipType _tipType{};
  SceneTipTraits _traits;
  bool _valid = false;
  int _binderUID = 0;
  Handle<ISceneTipBinder> _binder;
  Handle<BaseUIItem> _uiLogic;
  Ref<UIAnimTemplateBase> _inAnim;
  Ref<UIAnimTemplateBase> _outAnim;
};

}  // namespace Tessel
