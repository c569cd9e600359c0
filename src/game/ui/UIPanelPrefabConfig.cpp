/*
 * Loads a panel's template, makes an inactive root from it, then requests the templates of its
 * sub-items and reports once all have arrived. The steps are chained by callbacks, from LoadPanel
 * through LoadOver and LoadSubItems to AllLoadOverExtuce, where a counter decides when the load is
 * over. A panel has one callback and one counter, so LoadPanel must not be called again while
 * IsLoading holds.
 */
#include "game/ui/UIPanelPrefabConfig.h"

#include "engine/base/Log.h"
#include "engine/scene/Template.h"
#include "game/framework/log/Debug.h"
#include "game/framework/log/LogSystem.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// The template stays loaded for as long as `holder` lives.
void RequestTemplate(const std::string& path, Node* holder, bool builtIn,
                     const Callback<void(const Ref<Template>&)>& done) {
  const auto onLoadOver = [done](const CallBackParms& parms) { done(parms.loadObject.As<Template>()); };
  GameObjectManager::GetIns().LoadObject(ToLower(path) + ".prefab", OnLoadOver(onLoadOver), {},
                                         ResourceType::AssetType_prefab, holder, builtIn);
}

}  // namespace

UIPanelPrefabConfig::UIPanelPrefabConfig(UIPanel uiId, std::string path, UIOrder order, std::vector<UIItem> subItems)
    : _uiId(uiId), _path(std::move(path)), _uiOrder(order), _subItems(std::move(subItems)) {}

void UIPanelPrefabConfig::LoadPanel(Action onLoaded) {
  _isLoading = true;
  _hasFailed = false;
  _callback = std::move(onLoaded);
  RequestTemplate(_path, nullptr, ResConst::CheckBuildInRes(ToLower(_path)), {this, &UIPanelPrefabConfig::LoadOver});
}

void UIPanelPrefabConfig::LoadOver(const Ref<Template>& loaded) {
  if (!loaded) {
    LogSystem::LogError("请检查配置：" + _path + "路径文件不存在");
    _isLoading = false;
    return;
  }

  // A root that an earlier, failed load has left keeps that load's items referenced, so it is used again.
  if (!_panelRoot) {
    _panelRoot = loaded->Instantiate();
    _panelRoot->SetActive(false);
    _panelRoot->KeepAcrossScenes();
  }
  LoadSubItems();
}

void UIPanelPrefabConfig::LoadSubItems() {
  // Requests may be answered at once, so the loop itself counts as one.
  _pendingLoads = 1;
  for (const UIItem itemId : _subItems) {
    const Ref<UIItemPrefabConfig> item = UICollection::GetUIItemConfig(itemId);
    // Passes over an item without a config, one whose template is already there and one without a
    // class. None of them is counted, so they cannot hold up the end of the load.
    if (!item || item->Item() || !ItemRegistry::Find(itemId)) continue;

    // Counted before the request, so that an immediate answer finds its own count. With two items
    // the counter rises from 1 to 3, and the two answers and the end of the loop bring it to 0.
    ++_pendingLoads;
    RequestTemplate(item->Path(), _panelRoot.Get(), ResConst::UseAllLocalRes,
                    {this, [this, item](const Ref<Template>& loaded) { ItemLoadOver(*item, loaded); }});
  }
  AllLoadOverExtuce();
}

void UIPanelPrefabConfig::ItemLoadOver(UIItemPrefabConfig& item, const Ref<Template>& loaded) {
  if (loaded) {
    item.SetItem(loaded);
  } else {
    Debug::LogError("加载失败：" + item.Path());
    _hasFailed = true;
  }
  AllLoadOverExtuce();
}

void UIPanelPrefabConfig::AllLoadOverExtuce() {
  if (--_pendingLoads > 0) return;

  if (!_hasFailed) Guarded(_path, _callback);
  _isLoading = false;
}

}  // namespace Tessel
