#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/framework/core/SubSystemAdapter.h"
#include "game/ui/IUIManager.h"

namespace engine {
class Camera;
class Canvas;
}  // namespace engine

namespace Tessel {

class BaseUIItem;
class BaseUIPanel;
class UIAnimManager;
class UIItemPrefabConfig;
class UIPanelPrefabConfig;

// The UI manager. It holds the declarations, the five layers and every panel created so far, opens and closes panels
// by id, makes items, and gives the visible panels and the UI animations their frames.
class UICollection : public SubSystemAdapter, public IUIManager {
 public:
  // The first call installs it as the UI service.
  static UICollection& GetIns();

  // The first declaration of an id holds.
  static void AddUIPanel(std::string path, UIPanel uiId, UIOrder order, std::vector<UIItem> subItems = {});
  static void AddUIItem(std::string path, UIItem itemId);
  static Ref<UIPanelPrefabConfig> GetUIPanelConfig(UIPanel uiId);
  static Ref<UIItemPrefabConfig> GetUIItemConfig(UIItem itemId);

  static UIAnimManager& AnimManager();

  // Builds the UI root. Called once, after the declarations.
  void Initialize() override;

  // The first opening loads the panel, so it may show some frames later. A visible panel is hidden and shown again.
  void OpenUI(UIPanel id, bool anim) override;
  // With `anim` the panel stays visible until its animation ends.
  void CloseUI(UIPanel id, bool anim) override;
  // Also spares the map's overlay, the flying items and the two network panels.
  void HideAllUI(UIPanel excludeId) override { HideAllUI(excludeId, excludeId); }
  void HideAllUI(UIPanel excludeId, UIPanel alsoSpared);
  // Withdraws the opening of every panel still loading, but `excludeId` and those that a hide-all spares, so that
  // none comes up later over what opens next.
  void CancelLoadingUI(UIPanel excludeId);
  void ShowUIRoot(UIOrder order) override { SetLayerActive(order, true); }
  void HideUIRoot(UIOrder order) override { SetLayerActive(order, false); }

  bool IsUIShow(UIPanel id) const;
  bool IsUIOutAnim(UIPanel id) const;
  bool IsUILoading(UIPanel id) const;
  // Any of the three.
  bool IsUIExist(UIPanel id) const;
  int GetOpenCount() const;
  // More is open than the three panels that always are.
  bool HaveUIShow() const;
  // Empty until the panel's first opening has loaded it.
  Ref<BaseUIPanel> FindPanel(UIPanel id) const;

  // A new item. Empty until a panel that lists it among its sub-items has loaded. `UIItemPool` reuses items.
  Handle<BaseUIItem> GetItem(UIItem itemId, const Handle<Node>& parent = nullptr);
  template <class T>
  Handle<T> GetItem(UIItem itemId, const Handle<Node>& parent = nullptr) {
    return GetItem(itemId, parent).template As<T>();
  }

  Handle<Canvas> UICanvas() const { return _uiCanvas; }
  Handle<Camera> GetCamera() const;
  Handle<Node> MapRoot() const { return LayerRoot(UIOrder::Map); }
  Handle<Node> BackRoot() const { return LayerRoot(UIOrder::Back); }
  Handle<Node> PopRoot() const { return LayerRoot(UIOrder::Pop); }
  Handle<Node> TopRoot() const { return LayerRoot(UIOrder::Top); }
  Handle<Node> LayerRoot(UIOrder order) const { return _roots.at(static_cast<size_t>(order)); }

 protected:
  void _doFrameUpdate(int64_t time, int delta) override;
  void _doLateFrame(int64_t time, int delta) override;

 private:
  void InitUIRoot();
  void InstantiateUIPanle(UIPanelPrefabConfig& config, bool anim);
  Ref<BaseUIPanel> OnInitPanel(UIPanelPrefabConfig& config);
  void RealOpenUI(BaseUIPanel& panel, bool anim);
  void CheckHasPop();
  void CheckTop();
  void SetLayerActive(UIOrder order, bool active);

  Handle<Canvas> _uiCanvas;
  std::array<Handle<Node>, static_cast<size_t>(UIOrder::Top) + 1> _roots;
  // In the order in which their loads ended. Hooks may add to it, so it is walked by index.
  std::vector<Ref<BaseUIPanel>> _panels;
};

}  // namespace Tessel
