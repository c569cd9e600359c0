/*
 * Fills a scrolling grid with one view per set and writes how many sets are complete. OnShow
 * fetches the sets once; each item update after that calls Refresh, which fills the views again
 * from the same list without a new fetch, so the order holds. ScrollTo comes after the first
 * Refresh because it needs the rows to exist before it can bring the requested set into view.
 */
#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/events/collections/CollectionsItemLogic.h"
#include "game/events/collections/CollectionsModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// The list's measures, which its templates keep to.
constexpr float kListPadding = 18;
constexpr float kRowStep = 319.1f;
constexpr float kViewHeight = 730;

float OffsetOfRow(int row) {
  return kListPadding + kRowStep * static_cast<float>(row);
}

// Lists the sets. They keep their places for as long as it is open.
class CollectionsPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_backGround, "BackGround");
    Bind(_offset, "Offset");
    Bind(_grid, "CollectionGrid");
    Bind(_ccTxt, "CcTxt");
    Bind(_list, "CollectionList");
    BindCloseButton("BackGround");
    BindCloseButton("CloseBtn");
  }

  void OnShow() override {
    RefreshWhileShown({GameEvents::EVENT_UPDATE_ITEM}, {this, &CollectionsPanelLogic::Refresh});
    _sets = GameManager::GetCollectionsModule().GetCollectionsData();
    Refresh();
    // The request is taken and reset to 0 in one step, so a later opening without a new request
    // doesn't jump to the old set.
    ScrollTo(std::exchange(GameManager::GetUIDataModule().FocusCollection, 0));
    GameManager::PlaySoundByEnum(SoundID::Open_panel);

    // The HUD's backdrop takes over, so that the rewards can fly to the counters in front of it.
    _backGround->SetActive(false);
    GameManager::GetUIDataModule().AddMainUIState(MainUIState::NormalAndBlur, UIId(), /*showAnim=*/true,
                                                  /*clickCloseUI=*/true);
  }

  void OnHide() override {
    GameManager::GetCollectionsModule().NextHint();
    GameManager::GetUIDataModule().RemoveMainUIState(UIId());
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _backGround; }

  // Views are added when too few but not removed: with five views and three sets, the last two are
  // hidden and kept for reuse.
  void Refresh() {
    while (_views.size() < _sets.size()) {
      _views.push_back(UIManager().GetItem<CollectionsItemLogic>(UIItem::CollectionsItem, _grid));
    }
    for (int i = 0; i < Count(_views); ++i) {
      _views[i]->SetActive(i < Count(_sets));
      if (i < Count(_sets)) _views[i]->RefreshUI(_sets[i]);
    }

    const auto complete = std::ranges::count_if(_sets, [](const Ref<RecipePlus>& set) { return set->OK(); });
    _ccTxt->SetText(Format("{0}/{1}", complete, Count(_sets)));
  }

  // The position is 1 at the top and 0 at the bottom. With five sets the range is 18 + 5 * 319.1 -
  // 730 = 883.5, so row 2 at 656.2 gives about 0.26, while row 3 at 975.3 lies past the range and
  // gives 0. The same test catches a list shorter than the view, whose range is negative, before
  // the division.
  void ScrollTo(int setId) {
    const float range = OffsetOfRow(Count(_sets)) - kViewHeight;
    for (int i = 0; i < Count(_sets); ++i) {
      if (_sets[i]->ID() != setId) continue;

      Layout::RebuildNow(*_grid);
      _list->SetVerticalNormalizedPosition(OffsetOfRow(i) >= range ? 0 : 1 - OffsetOfRow(i) / range);
    }
  }

  Handle<Node> _backGround;
  Handle<Node> _offset;
  Handle<Node> _grid;
  Handle<Text> _ccTxt;
  Handle<ScrollRect> _list;
  std::vector<Ref<RecipePlus>> _sets;
  std::vector<Handle<CollectionsItemLogic>> _views;
};

const PanelRegistration<CollectionsPanelLogic> kRegistration(UIPanel::Collections);

}  // namespace

}  // namespace Tessel
