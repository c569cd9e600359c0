/*
 * Lists the notification kinds with a toggle each and keeps the toggles in step with RoleModule.
 * The panel makes one row per text, reuses the rows at later showings, and refreshes them when it
 * opens and on each refresh event while it is shown. A row writes a change straight back under its
 * index.
 */
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/role/RoleModule.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// The names of the kinds, by their index in the player's save.
constexpr int kNotifyTexts[] = {1281, 1282, 1283, 1284, 1285, 1286};

// The reverse of a bool: 0 means on. Passing the toggle's value through unmapped would store the
// opposite choice.
constexpr int kOn = 0;
constexpr int kOff = 1;

// One kind of notification and its switch.
class NotifyItemLogic : public BaseUIItem {
 public:
  void RefreshUI(const std::string& title, int idx) {
    // Set before the toggle, because changing the toggle can call OnToggleValueChange, which
    // writes under this index. An old index would change another kind.
    _index = idx;
    _itemLbl->SetText(title);
    _itemlToggle->SetOn(GameManager::GetRoleModule().GetNotifyStatusByIdx(idx) == kOn);
  }

 private:
  void OnInit() override {
    Bind(_itemLbl, "ItemDesc");
    Bind(_itemlToggle, "NotifyToggle");
    _itemlToggle->onValueChanged.Add({this, &NotifyItemLogic::OnToggleValueChange});
  }

  void OnToggleValueChange(bool isOn) { GameManager::GetRoleModule().UpdateNotifyStatus(_index, isOn ? kOn : kOff); }

  int _index = 0;
  Handle<Text> _itemLbl;
  Handle<Toggle> _itemlToggle;
};

// Lets the player choose the kinds of push notification.
class NotificationsPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_backImg, "BackGround");
    Bind(_offset, "Offset");
    Bind(_itemGrid, "ItemGrid");
    BindCloseButton("BackGround", /*anim=*/false);
    BindCloseButton("CloseBtn", /*anim=*/false);
  }

  void OnShow() override {
    refreshItem();
    RefreshWhileShown({GameEvents::EVENT_REFRESH_SETTINGNOTIFY}, {this, &NotificationsPanelLogic::refreshItem});
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _backImg; }

  void refreshItem() {
    for (int i = 0; i < Count(kNotifyTexts); ++i) {
      // Makes a row only when the loop runs past the existing ones. The first refresh makes one in
      // each round, later ones none.
      if (i == Count(_items)) _items.push_back(UIManager().GetItem<NotifyItemLogic>(UIItem::NotifyItem, _itemGrid));
      _items[i]->SetActive(true);
      _items[i]->RefreshUI(Localization::Get(kNotifyTexts[i]), i);
    }
  }

  Handle<Node> _backImg;
  Handle<Node> _offset;
  Handle<Node> _itemGrid;
  std::vector<Handle<NotifyItemLogic>> _items;
};

const PanelRegistration<NotificationsPanelLogic> kPanelRegistration(UIPanel::Notifications);
const ItemRegistration<NotifyItemLogic> kItemRegistration(UIItem::NotifyItem);

}  // namespace
}  // namespace Tessel
