#pragma once

#include "game/Prelude.h"
#include "game/ui/UIIds.h"

namespace engine {
class Template;
}

namespace Tessel {

// An item's declaration, and its template once a panel has loaded it.
class UIItemPrefabConfig : public Object {
 public:
  UIItemPrefabConfig(UIItem itemId, std::string path) : _itemID(itemId), _path(std::move(path)) {}

  UIItem ItemId() const { return _itemID; }
  const std::string& Path() const { return _path; }
  const Ref<Template>& Item() const { return _item; }
  void SetItem(Ref<Template> item) { _item = std::move(item); }

 private:
  UIItem _itemID;
  std::string _path;
  Ref<Template> _item;
};

// A panel's declaration. It also loads the panel's template and those of its sub-items.
class UIPanelPrefabConfig : public Object {
 public:
  UIPanelPrefabConfig(UIPanel uiId, std::string path, UIOrder order, std::vector<UIItem> subItems);

  UIPanel UiId() const { return _uiId; }
  const std::string& Path() const { return _path; }
  UIOrder UiOrder() const { return _uiOrder; }
  const std::vector<UIItem>& SubItems() const { return _subItems; }
  // The inactive instance of the template, once that has loaded.
  Handle<Node> PanelRoot() const { return _panelRoot; }
  bool IsLoading() const { return _isLoading; }
  // Whether the last request was to open the panel, which decides what happens when its load ends.
  bool IsShow() const { return _isShow; }
  void SetIsShow(bool isShow) { _isShow = isShow; }

  // `onLoaded` runs when all templates are there, perhaps inside this call, and while `IsLoading` still holds.
  // A load that fails is logged and ends without it, so that a later opening can try again.
  void LoadPanel(Action onLoaded);

 private:
  void LoadOver(const Ref<Template>& loaded);
  void LoadSubItems();
  void ItemLoadOver(UIItemPrefabConfig& item, const Ref<Template>& loaded);
  void AllLoadOverExtuce();

  UIPanel _uiId;
  std::string _path;
  UIOrder _uiOrder;
  std::vector<UIItem> _subItems;
  Handle<Node> _panelRoot;
  Action _callback;
  int _pendingLoads = 0;
  bool _hasFailed = false;
  bool _isLoading = false;
  bool _isShow = false;
};

}  // namespace Tessel
