/*
 * Opens and closes panels by id and keeps the layers in step with them. OpenUI sets the show flag
 * in the panel's configuration and then either reuses the created panel or starts a load, whose
 * end creates the panel and passes it to RealOpenUI. That flag is how a close reaches a panel that
 * is still loading. After a change the panels are told through CheckTop, and the Back layer is
 * hidden or shown depending on whether a Pop panel stays. Each frame the visible panels are
 * updated first, then the UI animations.
 */
#include "game/ui/UICollection.h"

#include <algorithm>
#include <map>

#include "engine/assets/BuiltinResources.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "game/framework/log/Debug.h"
#include "game/framework/util/TypeName.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/ui/UIRootLogic.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

constexpr char kRootTemplate[] = "Prefab/UI/UI_ROOT";
// The HUD, the map's overlay and the flying items.
constexpr int kAlwaysOpenCount = 3;

// Ordinary globals, so declarations have to be made after static initialisation, not from another
// file's static initialiser. Entries are never erased, and the load callback relies on that.
std::map<UIPanel, Ref<UIPanelPrefabConfig>> panelConfigs;
std::map<UIItem, Ref<UIItemPrefabConfig>> itemConfigs;

bool SurvivesHideAll(UIPanel id) {
  return id == UIPanel::MapUI || id == UIPanel::FlyItemUIPanel || id == UIPanel::NetReconnect || id == UIPanel::NetHint;
}

// A panel that is fading out is still visible until its animation ends, but for the layers it
// already counts as gone.
bool IsStaying(const BaseUIPanel& panel) {
  return panel.Visible() && !panel.IsOutAnim();
}

// Leaves out panels that are created meanwhile. One panel's failure does not cost the others their turn.
template <class Visit>
void ForEach(const std::vector<Ref<BaseUIPanel>>& panels, const Visit& visit) {
  for (size_t i = 0, count = panels.size(); i < count; ++i) {
    // Refers to the panel itself, not to its slot in the vector, so it stays valid when a hook
    // adds a panel and the vector reallocates.
    BaseUIPanel& panel = *panels[i];
    try {
      visit(panel);
    } catch (...) {
      Log::CurrentException(TypeName(typeid(panel)));
    }
  }
}

}  // namespace

UICollection& UICollection::GetIns() {
  static UICollection& instance = []() -> UICollection& {
    static UICollection collection;
    collection.SetSubSystem(&collection);
    return collection;
  }();
  return instance;
}

UIAnimManager& UICollection::AnimManager() {
  static UIAnimManager manager;
  return manager;
}

void UICollection::AddUIPanel(std::string path, UIPanel uiId, UIOrder order, std::vector<UIItem> subItems) {
  if (panelConfigs.contains(uiId)) return Debug::LogError(Format("{0}|{1}重复注册", path, uiId));
  panelConfigs[uiId] = MakeRef<UIPanelPrefabConfig>(uiId, std::move(path), order, std::move(subItems));
}

void UICollection::AddUIItem(std::string path, UIItem itemId) {
  // A repeated item id is dropped without a log, while a repeated panel id is logged as an error.
  // In both cases the first declaration is kept.
  itemConfigs.try_emplace(itemId, MakeRef<UIItemPrefabConfig>(itemId, std::move(path)));
}

Ref<UIPanelPrefabConfig> UICollection::GetUIPanelConfig(UIPanel uiId) {
  return ValueOr(panelConfigs, uiId);
}

Ref<UIItemPrefabConfig> UICollection::GetUIItemConfig(UIItem itemId) {
  return ValueOr(itemConfigs, itemId);
}

void UICollection::Initialize() {
  InitUIRoot();
}

void UICollection::InitUIRoot() {
  const Ref<Template> source = BuiltinResources::Load<Template>(kRootTemplate);
  if (!source) return Debug::LogError("Resource 没有找到UIRoot节点！");

  const Handle<Node> root = source->Instantiate();
  const Handle<UIRootLogic> logic = root->GetComponent<UIRootLogic>();
  if (!logic) return Debug::LogError("UIRoot节点上没有UIRootLogic节点");

  // The order has to match the values of UIOrder, because LayerRoot uses them as indexes. If setup
  // fails before this line the roots stay empty, and opening a new panel then only logs an error.
  _roots = {logic->MapRoot, logic->BackRoot, logic->PopRoot, logic->TipRoot, logic->TopRoot};
  _uiCanvas = root->GetComponent<Canvas>();
  if (!_uiCanvas) Debug::LogError("UIRoot节点上没有Canvas节点");
  root->KeepAcrossScenes();
}

Handle<Camera> UICollection::GetCamera() const {
  return _uiCanvas ? _uiCanvas->GetCamera() : nullptr;
}

void UICollection::OpenUI(UIPanel id, bool anim) {
  const Ref<UIPanelPrefabConfig> config = GetUIPanelConfig(id);
  if (!config) return Debug::LogError("开启了一个不存在的界面 UIID==" + ToText(id));

  // For a panel that is still loading, this flag is all that another opening changes. Open with
  // animation, close, then open without it sets true, false, true: the panel comes up once, with
  // the first call's animation.
  config->SetIsShow(true);
  if (const Ref<BaseUIPanel> panel = FindPanel(id)) {
    // Hiding first drops the panel's subscriptions and runs OnHide; otherwise OnShow would
    // register its listeners a second time.
    if (panel->Visible()) panel->Hide();
    RealOpenUI(*panel, anim);
  } else if (!config->IsLoading()) {
    InstantiateUIPanle(*config, anim);
  }
}

void UICollection::InstantiateUIPanle(UIPanelPrefabConfig& config, bool anim) {
  if (!LayerRoot(config.UiOrder())) return Debug::LogError("There is no UI root to hold " + config.Path());
  // Used only as a yes or no before the load starts; the panel that is kept comes from the call in
  // OnInitPanel.
  if (!PanelRegistry::Create(config.UiId())) return Debug::LogWarning("No class is registered for " + config.Path());

  // The load may end frames later; the collection and its panel configurations live for the whole run.
  config.LoadPanel(Action([this, &config, anim] { RealOpenUI(*OnInitPanel(config), anim); }));
}

Ref<BaseUIPanel> UICollection::OnInitPanel(UIPanelPrefabConfig& config) {
  config.PanelRoot()->SetParent(LayerRoot(config.UiOrder()).Get());

  Ref<BaseUIPanel> panel = PanelRegistry::Create(config.UiId());
  panel->Init(*config.PanelRoot(), config);
  // Listed only after Init. A panel that closes itself in OnInit is therefore not found by
  // CloseUI, which just clears the show flag, and RealOpenUI then leaves it unshown.
  _panels.push_back(panel);
  return panel;
}

void UICollection::RealOpenUI(BaseUIPanel& panel, bool anim) {
  // Withdrawn while it loaded: one never shown has nothing to hide, and its own hide would undo what it never did.
  if (!panel.Config()->IsShow()) {
    if (panel.Visible()) panel.Hide();
    panel.CloseUI();
    return;
  }

  panel.Root()->SetAsLastSibling();
  panel.Show(/*isModel=*/false);

  // It may have closed itself in OnShow.
  if (anim && IsStaying(panel)) panel.ShowInAnim();
  CheckTop();
  // Tested again because the in-animation's hook or CheckTop may have closed the panel. Hiding the
  // layer for a panel that is already gone would leave it hidden, as that panel's CloseUI has
  // already run.
  if (panel.Config()->UiOrder() == UIOrder::Pop && IsStaying(panel)) HideUIRoot(UIOrder::Back);
}

void UICollection::CloseUI(UIPanel id, bool anim) {
  const Ref<UIPanelPrefabConfig> config = GetUIPanelConfig(id);
  if (!config) return Debug::LogError("关闭了一个不存在的界面 UIID==" + ToText(id));

  config->SetIsShow(false);
  const Ref<BaseUIPanel> panel = FindPanel(id);
  // Read before hiding, since Hide clears it and the check for the Pop layer below still needs it.
  const bool wasVisible = panel && panel->Visible();
  if (wasVisible) {
    anim ? panel->ShowOutAnim() : panel->Hide();
    // When an out-animation plays, OnCloseUI runs as it starts and so before OnHide; when the
    // panel hides at once, it runs after OnHide.
    panel->CloseUI();
  }

  CheckTop();
  if (wasVisible && config->UiOrder() == UIOrder::Pop) CheckHasPop();
}

// Hides at once, with no out-animation and no OnCloseUI. Panels still loading are not touched;
// CancelLoadingUI is for those.
void UICollection::HideAllUI(UIPanel excludeId, UIPanel alsoSpared) {
  ForEach(_panels, [&](BaseUIPanel& panel) {
    const UIPanel id = panel.UIId();
    if (panel.Visible() && id != excludeId && id != alsoSpared && !SurvivesHideAll(id)) panel.Hide();
  });
  CheckHasPop();
  CheckTop();
}

void UICollection::CancelLoadingUI(UIPanel excludeId) {
  for (const auto& [id, config] : panelConfigs) {
    // The load itself goes on. When it ends the panel is still created and listed but not shown,
    // so a later opening needs no load.
    if (config->IsLoading() && id != excludeId && !SurvivesHideAll(id)) config->SetIsShow(false);
  }
}

// The HUD's layer is hidden for as long as a panel of the Pop layer stays.
void UICollection::CheckHasPop() {
  const bool hasPop = std::any_of(_panels.begin(), _panels.end(), [](const Ref<BaseUIPanel>& panel) {
    return panel->Config()->UiOrder() == UIOrder::Pop && IsStaying(*panel);
  });
  if (!hasPop) ShowUIRoot(UIOrder::Back);
}

void UICollection::CheckTop() {
  ForEach(_panels, [this](BaseUIPanel& panel) { panel.CheckTop(_panels); });
}

void UICollection::SetLayerActive(UIOrder order, bool active) {
  const Handle<Node> root = LayerRoot(order);
  // Stopping when nothing changes means VisableChange runs only on a real switch.
  if (!root || root->IsActiveSelf() == active) return;

  root->SetActive(active);
  ForEach(_panels, [order](BaseUIPanel& panel) {
    // Hidden panels of the layer are told too. Their own visible flag does not change with the
    // layer.
    if (panel.Config()->UiOrder() == order) panel.VisableChange();
  });
}

Ref<BaseUIPanel> UICollection::FindPanel(UIPanel id) const {
  for (const Ref<BaseUIPanel>& panel : _panels) {
    if (panel->UIId() == id) return panel;
  }
  return nullptr;
}

bool UICollection::IsUIShow(UIPanel id) const {
  const Ref<BaseUIPanel> panel = FindPanel(id);
  return panel && panel->Visible();
}

bool UICollection::IsUIOutAnim(UIPanel id) const {
  const Ref<BaseUIPanel> panel = FindPanel(id);
  return panel && panel->IsOutAnim();
}

bool UICollection::IsUILoading(UIPanel id) const {
  const Ref<UIPanelPrefabConfig> config = GetUIPanelConfig(id);
  return config && config->IsLoading();
}

bool UICollection::IsUIExist(UIPanel id) const {
  return IsUIShow(id) || IsUIOutAnim(id) || IsUILoading(id);
}

int UICollection::GetOpenCount() const {
  // A panel in its out-animation still counts, as it stays visible until the end.
  return std::count_if(_panels.begin(), _panels.end(), [](const Ref<BaseUIPanel>& panel) { return panel->Visible(); });
}

bool UICollection::HaveUIShow() const {
  return GetOpenCount() > kAlwaysOpenCount;
}

Handle<BaseUIItem> UICollection::GetItem(UIItem itemId, const Handle<Node>& parent) {
  const Ref<UIItemPrefabConfig> config = GetUIItemConfig(itemId);
  // The template is there only once it has been loaded, so a known item can still give an empty
  // result.
  if (!config || !config->Item()) return nullptr;

  const Handle<Node> root = config->Item()->Instantiate(parent.Get());
  Handle<BaseUIItem> item = root->AddComponent(ItemRegistry::Find(itemId)).As<BaseUIItem>();
  item->Init(*config);
  return item;
}

void UICollection::_doFrameUpdate(int64_t time, int delta) {
  ForEach(_panels, [=](BaseUIPanel& panel) {
    // Checked at the panel's turn, so one that an earlier panel has just closed gets no update in
    // this frame.
    if (!panel.Visible()) return;
    panel.OnFrameUpdate(time, delta);
    if (panel.NeedAdapt()) panel.AdaptPoScreen();
  });
  AnimManager().DoFrameUpdate(time, delta);
}

void UICollection::_doLateFrame(int64_t time, int delta) {
  ForEach(_panels, [=](BaseUIPanel& panel) {
    if (panel.Visible()) panel.OnLateFrame(time, delta);
  });
}

}  // namespace Tessel
