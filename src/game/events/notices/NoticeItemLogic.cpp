/*
 * Shows one notice as a tab and reports its selection. A click and Select both end in OnChanged,
 * which marks the notice as read, stores its id in currNoticeId and broadcasts, so that the panel
 * can show the page.
 */
#include "game/events/notices/NoticeItemLogic.h"

#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/events/notices/NoticeModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"

namespace Tessel {
namespace {

constexpr Color NomalC = Color::FromBytes(167, 82, 31);
constexpr Color SelectC = Color::FromBytes(255, 247, 197);

const ItemRegistration<NoticeItemLogic> kRegistration(UIItem::NoticeItem);

}  // namespace

void NoticeItemLogic::OnInit() {
  Bind(_toggle, "Toggle");
  Bind(_label, "Label");
  Bind(_redDot, "RedDot");
  _toggle->onValueChanged.Add({this, &NoticeItemLogic::OnChanged});
}

void NoticeItemLogic::RefreshUI(const Ref<NoticeInfo>& notice, ToggleGroup& group) {
  _notice = notice;
  _toggle->SetGroup(&group);
  _label->SetText(notice->lable);
  // The tab may have been used before and still have the selected colour.
  _label->SetColor(NomalC);
  _redDot->SetActive(!notice->isRead);
}

void NoticeItemLogic::Select() {
  if (_toggle->IsOn()) {
    // Turning on a toggle that is already on would report no change, so the selection is carried
    // out directly.
    OnChanged(true);
  } else {
    _toggle->SetOn(true);
  }
}

void NoticeItemLogic::OnChanged(bool isOn) {
  _label->SetColor(isOn ? SelectC : NomalC);
  if (!isOn) return;

  NoticeModule::Get().MarkNoticeRead(_notice->noticeId);
  _redDot->SetActive(false);
  // Stored before the broadcast, which does not say which notice was chosen.
  GameManager::GetUIDataModule().currNoticeId = _notice->noticeId;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_NOTICE_READ);
}

}  // namespace Tessel
