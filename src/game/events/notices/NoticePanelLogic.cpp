/*
 * Displays the notices on one of two pages, depending on how many there are when the panel opens.
 * A single notice is marked as read and shown directly. With several, FillTabs selects a tab, the
 * tab marks its notice and broadcasts, and ShowSelected fills the page from currNoticeId. Hiding
 * the panel ends the pop-up task and clears the mark for important notices.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/events/notices/NoticeItemLogic.h"
#include "game/events/notices/NoticeModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIItemList.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

// Where a notice is read.
struct NoticePage {
  // Null is allowed and clears the page, which happens when the panel opens without a notice.
  void Show(const NoticeInfo* notice) const {
    title->SetText(notice ? notice->title : "");
    content->SetText(notice ? notice->content : "");
    scroll->SetVerticalNormalizedPosition(1);
  }

  Handle<Node> root;
  Handle<ScrollRect> scroll;
  Handle<Text> title;
  Handle<Text> content;
};

// Shows the only notice across its width, or several as tabs beside the selected one.
class NoticePanelLogic : public BaseUIPanel {
  void OnInit() override {
    BindPage(_single, "content_sigle");
    BindPage(_several, "content_more");
    Bind(_tabScroll, "ItemListButton");
    Bind(_tabGroup, "ItemListButton");
    _tabs.Init(UIItem::NoticeItem, GetUIGameObject("ItemGridButton"));
    BindCloseButton("CloseBtn", /*anim=*/false);
    BindCloseButton("BackGround", /*anim=*/false);
  }

  void OnShow() override {
    // Registered before FillTabs, whose selection sends this event; otherwise the page would not
    // be filled on opening.
    RefreshWhileShown({GameEvents::EVENT_NOTICE_READ}, {this, &NoticePanelLogic::ShowSelected});

    const bool hasTabs = NoticeModule::Get().NoticeCount() > 1;
    _several.root->SetActive(hasTabs);
    _single.root->SetActive(!hasTabs);
    if (hasTabs) {
      FillTabs();
    } else {
      ShowOnlyNotice();
    }
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
  }

  void OnHide() override {
    PopTaskManager::EndCurrent(PopTaskType::Notice);
    NoticeModule::Get().MarkNoImNotice();
  }

  void BindPage(NoticePage& page, std::string_view name) {
    Bind(page.root, name);
    Bind(page.scroll, page.root, "ItemList");
    Bind(page.title, page.root, "title");
    Bind(page.content, page.root, "content");
  }

  void ShowOnlyNotice() {
    const Ref<NoticeInfo> notice = NoticeModule::Get().GetNoticeAt(0);
    // There is no tab here to do the marking.
    if (notice) NoticeModule::Get().MarkNoticeRead(notice->noticeId);
    _single.Show(notice.Get());
  }

  void FillTabs() {
    const NoticeModule& notices = NoticeModule::Get();
    std::optional<int> firstUnread;
    _tabs.HideAll();
    for (int i = 0; i < notices.NoticeCount(); ++i) {
      const Ref<NoticeInfo> notice = notices.GetNoticeAt(i);
      _tabs.ShowNext().RefreshUI(notice, *_tabGroup);
      // Noted before the selection below, which marks its notice as read.
      if (!firstUnread && !notice->isRead) firstUnread = i;
    }

    const int selected = firstUnread.value_or(0);
    _tabs.Shown()[selected]->Select();
    // Scrolls the tabs in proportion to the index, 1 being the top: with 5 notices and index 2 it
    // is 1 - 2/4 = 0.5. OnShow comes here only with more than one notice, so the divisor is at
    // least 1.
    _tabScroll->SetVerticalNormalizedPosition(1 - static_cast<float>(selected) / (notices.NoticeCount() - 1));
  }

  void ShowSelected() {
    // Null if the notice has been withdrawn meanwhile; the page then keeps its text.
    const Ref<NoticeInfo> notice = NoticeModule::Get().GetNoticeById(GameManager::GetUIDataModule().currNoticeId);
    if (notice) _several.Show(notice.Get());
  }

  NoticePage _single;
  NoticePage _several;
  Handle<ScrollRect> _tabScroll;
  Handle<ToggleGroup> _tabGroup;
  UIItemList<NoticeItemLogic> _tabs;
};

const PanelRegistration<NoticePanelLogic> kRegistration(UIPanel::NoticePanel);

}  // namespace
}  // namespace Tessel
