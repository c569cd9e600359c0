#pragma once

#include <initializer_list>

#include "game/framework/core/Registry.h"
#include "game/framework/core/ShareableData.h"
#include "game/ui/IUIPanel.h"
#include "game/ui/UIView.h"

namespace Tessel {

class UIAnimTemplateBase;
class UICollection;
class UIPanelPrefabConfig;

// The base of every panel: its root, visibility and animations. A panel is created by its first opening and lives for
// the rest of the run. docs/panels.md shows how to write one, and the order of the hooks.
class BaseUIPanel : public IUIPanel, public UIView {
 public:
  // Runs OnInit, with the root under its layer but still inactive, then keeps the declaration as `Config`.
  void Init(Node& rootObj, const UIPanelPrefabConfig& config);

  UIPanel UIId() const final { return _uiId; }
  // The panel's declaration. There is none yet during OnInit.
  const Ref<const UIPanelPrefabConfig>& Config() const { return _config; }
  static UICollection& UIManager();
  bool Visible() const final { return _visable; }
  bool IsInAnim() const { return _isInAnim; }
  bool IsOutAnim() const final { return _isOutAnim; }
  bool IsUIReady() const { return _isUIReady; }

  // These are the UI manager's. Everyone else opens and closes a panel through `UICollection`.
  void Show(bool isModel) final;
  void Hide() final;
  void CloseUI() final { OnCloseUI(); }
  void Destroy() final;
  void VisableChange() final { OnVisableChange(); }
  void ShowInAnim() final;
  void ShowOutAnim() final;
  void AdaptPoScreen() final;

  // While visible, even in a hidden layer.
  void OnFrameUpdate(int64_t /*time*/, int /*delta*/) override {}
  void OnLateFrame(int64_t /*time*/, int /*delta*/) override {}
  virtual bool OnEvent(std::string_view /*action*/, const Ref<Object>& /*param*/) { return true; }
  // Any panel was opened or closed.
  virtual void CheckTop(const std::vector<Ref<BaseUIPanel>>& /*panels*/) {}
  // True keeps the root inside the screen's safe area.
  bool NeedAdapt() const override { return false; }

 protected:
  virtual void OnInit() {}
  virtual void OnUIReady() {}
  virtual void OnShow() {}
  // Also runs for a panel that was closed while it loaded, and so never shown.
  virtual void OnHide() {}
  virtual void OnCloseUI() {}
  virtual void OnDestroy() {}
  // The panel's layer was shown or hidden.
  virtual void OnVisableChange() {}
  // The animation has ended. OnOutAnim follows OnHide.
  virtual void OnInAnim() {}
  virtual void OnOutAnim() {}
  virtual void AfterAdapt() {}

  // What the animations scale and fade, and the backdrop behind it.
  virtual Handle<Node> AnimTran() const { return _rootObj; }
  virtual Handle<Node> MaskTran() const { return nullptr; }

  static int PostCommand(int commandId, int64_t param, IShareableData* data);
  // Leaves the backdrop white and opaque.
  void AfterMaskAnimIn() const;

  // Closes this panel through the UI manager.
  void CloseSelf(bool anim = true);
  // Makes a button close this panel.
  Handle<Button> BindCloseButton(std::string_view name, bool anim = true);
  // For a box that comes by itself, maybe under a finger on its way to what the box now covers: a tap on its backdrop
  // or on one of its buttons while the box is still coming in was meant for that, and does nothing.
  Handle<Button> BindOnceIn(std::string_view name, Action onClick);

  // For OnShow: these listen to data events until the panel hides.
  void ListenWhileShown(int dataId, ShareableDataListener listener);
  void RefreshWhileShown(std::initializer_list<int> dataIds, const Action& refresh);

  // Gives the root a canvas of its own, drawn and hit in this order whatever its layer.
  void SetSortingOrder(int order);

  // Animates as a tip: quicker and without the bounce.
  bool _isTip = false;
  bool _showInAnim = true;
  bool _showOutAnim = true;
  bool _animFadeIncludeInactive = false;

 private:
  struct Subscription {
    int dataId;
    ShareableDataListener listener;
  };

  void AfterInAnim();
  void AfterOutAnim();
  void StopListening();

  UIPanel _uiId{};
  Ref<const UIPanelPrefabConfig> _config;
  bool _visable = false;
  bool _isInAnim = false;
  bool _isOutAnim = false;
  bool _isUIReady = false;
  Ref<UIAnimTemplateBase> _inAnim;
  Ref<UIAnimTemplateBase> _outAnim;
  Rect _lastSafeArea;
  std::vector<Subscription> _subscriptions;
};

using PanelRegistry = Registry<UIPanel, BaseUIPanel>;

// Names the class of a declared panel. In the panel's source file:
//
//   const PanelRegistration<BagPanelLogic> kRegistration(UIPanel::Bag);
template <class T>
using PanelRegistration = PanelRegistry::Entry<T>;

}  // namespace Tessel
