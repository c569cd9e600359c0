/*
 * Shows the popup for the leftover items of a closed activity, one row for each currency. OnShow
 * takes the activity's id from UIDataModule, fills the rows from its ActivityInfo and then sends
 * the exchange. Each of the three buttons starts the flying icons and closes the panel, and OnHide
 * ends the popup task that brought it up. The rows come from the list that TryShowItemChange built
 * before it queued that task.
 */
#include "engine/ui/Text.h"
#include "game/events/activity/ActivityHelper.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityItemChangeItemLogic.h"
#include "game/events/activity/ActivityModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Activity.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIItemList.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/scene/SceneEx.h"

namespace Tessel {
namespace {

constexpr int kTitleText = 2015;
constexpr int kContentText = 2016;

// Vertical positions of the row grid and of the text above it, chosen together by the number of
// rows.
struct RowsLayout {
  float gridY;
  float contentY;
};

constexpr int kFewRows = 2;
constexpr RowsLayout kFewRowsLayout{-31.4f, 515};
constexpr RowsLayout kManyRowsLayout{-11.41f, 552};
constexpr float kSecondIconShift = 50;

// Tells what the leftover items of a closed activity were exchanged for. Showing it makes the exchange.
class ActivityItemChangePanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_bg, "BackGround");
    Bind(_backImg, "BackImg");
    Bind(_titleLbl, "TitleLbl");
    Bind(_contentLbl, "ContentLbl");
    Bind(_itemGrid, "RewardGrid");
    _itemLogics.Init(UIItem::ActivityItemChangeItem, _itemGrid);
    for (const char* button : {"BackGround", "CloseBtn", "OkBtn"}) {
      BindButton(button, {this, &ActivityItemChangePanelLogic::CloseAndGet});
    }
  }

  void OnShow() override {
    _titleLbl->SetText(Localization::Get(kTitleText));
    // Done before the activity is looked up, so rows from an earlier showing do not remain when
    // none is found.
    _itemLogics.HideAll();

    const int id = GameManager::GetUIDataModule().CurShowItemChangeActivityID;
    const Ref<ActivityInfo> activity = GameManager::GetActivityModule().FindActivityByID(id);
    if (!activity) return;

    _contentLbl->SetText(Localization::Get(kContentText, SceneEx::GetName(activity->ActivityData()->getMapIDs(1))));
    RefreshItems(*activity);
    // Comes after the rows are filled, because their amounts are worked out from what the player
    // holds at that moment.
    ActivityHelper::ActivityChangeItem(id);
  }

  void OnHide() override { PopTaskManager::EndCurrent(PopTaskType::TaskActivityChangeItem); }

  Handle<Node> AnimTran() const override { return _backImg; }
  Handle<Node> MaskTran() const override { return _bg; }

  void RefreshItems(const ActivityInfo& activity) {
    bool hasSecondIcon = false;
    // The |= does not short-circuit, so RefreshUI still runs for the remaining rows once one has
    // reported a second icon.
    for (int i = 0; i < activity.ChangeCnt(); ++i) hasSecondIcon |= _itemLogics.ShowNext().RefreshUI(activity, i);

    // Two currencies still use the first layout; three use the second.
    const RowsLayout& layout = activity.ChangeCnt() <= kFewRows ? kFewRowsLayout : kManyRowsLayout;
    // One row with two icons is enough to shift the whole grid, which keeps the rows aligned with
    // each other.
    _itemGrid->GetRectTransform()->SetAnchoredPosition({hasSecondIcon ? kSecondIconShift : 0, layout.gridY});
    _contentLbl->GetNode().GetRectTransform()->SetAnchoredPosition({0, layout.contentY});
  }

  // A second tap while the panel is closing is ignored; otherwise the icons would fly again.
  void CloseAndGet() {
    if (IsOutAnim()) return;

    for (const Handle<ActivityItemChangeItemLogic>& row : _itemLogics.Shown()) row->ShowGetAnim();
    CloseSelf();
  }

  Handle<Node> _bg;
  Handle<Node> _backImg;
  Handle<Text> _titleLbl;
  Handle<Text> _contentLbl;
  Handle<Node> _itemGrid;
  UIItemList<ActivityItemChangeItemLogic> _itemLogics;
};

const PanelRegistration<ActivityItemChangePanelLogic> kRegistration(UIPanel::ActivityItemChange);

}  // namespace
}  // namespace Tessel
