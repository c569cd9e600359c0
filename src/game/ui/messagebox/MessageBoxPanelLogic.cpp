#include "game/ui/messagebox/MessageBoxPanelLogic.h"

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/materials/MaterialItemLogic.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/ui/messagebox/PopTaskMessageBox.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kOkText = 1012;
constexpr int kCancelText = 1013;
constexpr int kSortingOrder = 35;
constexpr int kTopmostSortingOrder = 9999;
constexpr int kPriceRefreshTime = 1000;

// The icons hang from the top of the box; the text stands on its bottom.
constexpr float kIconY = -240;
constexpr float kOkBesideCancelX = 190;
constexpr float kTextY = 285;
constexpr float kTextYBelowIcon = 180;
constexpr float kTextYAboveButtons = 330;
constexpr float kTextYBetweenIconAndButtons = 250;
constexpr float kTextHeight = 100;
constexpr float kTallTextHeight = 150;
constexpr float kBoxHeight = 722.6f;
constexpr float kTallBoxHeight = 750;
// A box grown for a long text leaves this much of the screen, in canvas units, for its ribbon above and the edges.
constexpr float kScreenMargin = 120;
// Between the top of the box and a long text without an icon above it: the title ribbon and some air.
constexpr float kRoomUnderTitle = 110;
// The text is never drawn smaller than this, in screen pixels, however small the window: a smaller window scrolls it.
constexpr float kLeastTextPixels = 16;

struct CancelStyle {
  const char* sprite;
  Color rim;
};
constexpr CancelStyle kBlueCancel{"UI/common/common_anniu1", Color::FromBytes(0, 83, 144)};
constexpr CancelStyle kOrangeCancel{"UI/common/common_anniu3", Color::FromBytes(176, 62, 26)};

const PanelRegistration<MessageBoxPanelLogic> kRegistration(UIPanel::MessageBox);
const PanelRegistration<MessageBoxPanelLogic> kSecondRegistration(UIPanel::MessageBox2);

void ShowIcon(Image& image, const std::string& path, Vec2 position, float scale) {
  image.GetNode().SetActive(!path.empty());
  if (path.empty()) return;

  GameManager::SetUISprite(path, &image, /*nativeSize=*/true);
  image.GetRectTransform().SetAnchoredPosition(position);
  image.GetNode().SetLocalScale(Vec3(scale));
}

bool HasButtons(const MessageBoxInfo& info) {
  return info.showOk || info.showCancel || info.showConsumeBtn;
}

// The current task may be that of another box, which must go on waiting for its own answer.
void EndTaskOf(const Ref<MessageBoxInfo>& info) {
  const Ref<PopTaskMessageBox> task = PopTaskManager::Current().As<PopTaskMessageBox>();
  if (task && task->Info() == info) task->SetIsOver(true);
}

}  // namespace

// Hiding the box that is there runs its callback, which may itself show a box at once; that one is replaced in turn,
// so that every box is answered and this one stays. The description is stored last, for no callback to overwrite it.
void MessageBoxPanelLogic::Open(const Ref<MessageBoxInfo>& info, UIPanel panel) {
  UICollection& ui = UICollection::GetIns();
  for (Ref<BaseUIPanel> shown = ui.FindPanel(panel); shown && shown->Visible(); shown = ui.FindPanel(panel)) {
    shown->Hide();
  }
  GameManager::GetUIDataModule().CurMessageBoxInfo = info;
  ui.OpenUI(panel, /*anim=*/true);
}

// The first box opened on a panel shows only once the panel has loaded, frames later: it lays itself out from `info`
// then.
bool MessageBoxPanelLogic::IsShowing(const Ref<MessageBoxInfo>& info, UIPanel panel) {
  const Ref<MessageBoxPanelLogic> shown = UICollection::GetIns().FindPanel(panel).As<MessageBoxPanelLogic>();
  if (!shown) {
    const Ref<UIPanelPrefabConfig> config = UICollection::GetUIPanelConfig(panel);
    return config && config->IsLoading() && config->IsShow() &&
           GameManager::GetUIDataModule().CurMessageBoxInfo == info;
  }
  return shown->Visible() && !shown->IsOutAnim() && shown->_messageBoxInfo == info;
}

bool MessageBoxPanelLogic::ShowAgain(const Ref<MessageBoxInfo>& info, UIPanel panel) {
  if (!IsShowing(info, panel)) return false;
  // One that is still loading shows the box's words as they are once it has.
  const Ref<MessageBoxPanelLogic> shown = UICollection::GetIns().FindPanel(panel).As<MessageBoxPanelLogic>();
  if (!shown) return true;

  shown->RefreshUI(*info);
  engine::Log::Info("The box \"" + info->title + "\" now says: " + info->content);
  return true;
}

void MessageBoxPanelLogic::OnInit() {
  Bind(_backTran, "BackImg");
  Bind(_titleImg, "TitleImg");
  Bind(_titleLbl, "TitleLbl");
  Bind(_iconImg, "IconImg");
  Bind(_iconImg1, "IconImg1");
  Bind(_numLbl, "NumLbl");
  Bind(_contentLbl, "ContentLbl");
  Bind(_contentView, "ContentView");
  Bind(_contentScroll, "ContentView");
  Bind(_contentBar, "ContentBar");
  _contentFontSize = _contentLbl->FontSize();
  Bind(_itemGrid, "ItemGrid");
  Bind(_lineImg, "LineImg");
  Bind(_okLbl, "OkBtn/OkLbl");
  Bind(_cancelLbl, "CancelBtn/CancelLbl");
  Bind(_priceImg, "IconBtn/PriceIconImg");
  Bind(_priceLbl, "IconBtn/NeedPriceTxt");

  _bg = &BindButton("BackGround", {this, [this] { ClosePanel(BtnType::Close, /*isBeside=*/true); }})->GetNode();
  _closeBtn = BindAnswer("CloseBtn", BtnType::Close);
  _okBtn = BindAnswer("OkBtn", BtnType::OK);
  _cancelBtn = BindAnswer("CancelBtn", BtnType::Cancel);
  _iconBtn = BindAnswer("IconBtn", BtnType::Consume);
}

Handle<Node> MessageBoxPanelLogic::BindAnswer(std::string_view name, BtnType answer) {
  return &BindButton(name, {this, [this, answer] { ClosePanel(answer); }})->GetNode();
}

void MessageBoxPanelLogic::OnShow() {
  _messageBoxInfo = GameManager::GetUIDataModule().CurMessageBoxInfo;
  _clickBtnType = BtnType::Close;
  _isClosedBeside = false;
  const Ref<MessageBoxInfo> info = _messageBoxInfo;
  SetSortingOrder(info && info->index == 1 ? kTopmostSortingOrder : kSortingOrder);
  if (!info) return ClosePanel(BtnType::Close);

  RefreshUI(*info);
  GameManager::PlaySoundByID(info->openUISoundID);
  // What the player was told stays in the log.
  engine::Log::Info("The box \"" + info->title + "\" says: " + info->content);
}

void MessageBoxPanelLogic::RefreshUI(const MessageBoxInfo& info) {
  _bg->SetActive(info.showBg);
  _titleImg->SetActive(!info.title.empty());
  _titleLbl->SetText(info.title);
  RefreshIcons(info);
  _itemGrid->SetActive(info.showItems);
  if (info.showItems) RefreshItems(info);

  RefreshButtons(info);
  RefreshContent(info);
  for (const Handle<Node>& button : {_okBtn, _cancelBtn, _iconBtn, _closeBtn}) Layout::RebuildNow(*button);
  info.refreshCallback(*_iconImg, *_iconImg1);
}

void MessageBoxPanelLogic::RefreshIcons(const MessageBoxInfo& info) {
  const float y = kIconY - info.iconUpOffset;
  ShowIcon(*_iconImg, info.icon, {0, y}, info.iconScale);
  ShowIcon(*_iconImg1, info.icon1, {info.icon1OffsetX, y + info.icon1OffsetY}, info.icon1Scale);

  UIEx::SetActiveEx(_numLbl, info.showNum);
  _numLbl->SetText(info.numStr);
  _numLbl->GetRectTransform().SetAnchoredPosition({0, y + info.numOffsetY});
}

void MessageBoxPanelLogic::RefreshItems(const MessageBoxInfo& info) {
  for (const Handle<MaterialItemLogic>& cell : _materialItemLogics) cell->SetActive(false);
  if (info.items.empty()) return Debug::LogError("弹窗展示道具时没有数据！！");

  for (size_t i = 0; i < info.items.size(); ++i) {
    if (i == _materialItemLogics.size()) {
      const auto made = UIManager().GetItem<MaterialItemLogic>(UIItem::MaterialItem, _itemGrid);
      if (!made) return;
      _materialItemLogics.push_back(made);
    }
    MaterialItemLogic& cell = *_materialItemLogics[i];
    cell.SetActive(true);
    cell.RefreshUI(info.items[i], /*onlyViewLack=*/true, info.forceHideGlass, info.findItem, info.closePanelIds,
                   nullptr);
  }
}

void MessageBoxPanelLogic::RefreshButtons(const MessageBoxInfo& info) {
  _okBtn->SetActive(info.showOk);
  _okLbl->SetText(info.ok.empty() ? Localization::Get(kOkText) : info.ok);
  _okBtn->SetLocalPosition({info.showCancel ? kOkBesideCancelX : 0, _okBtn->LocalPosition().y, 0});
  _okBtn->GetRectTransform()->SetWidth(info.okBtnWidth);

  _cancelBtn->SetActive(info.showCancel);
  _cancelBtn->GetRectTransform()->SetWidth(info.cancelBtnWidth);
  if (info.showCancel) RefreshCancelButton(info);

  _iconBtn->SetActive(info.showConsumeBtn);
  if (info.showConsumeBtn) {
    GameManager::SetMoneyIcon(MessageBoxInfo::kDiamonds, _priceImg.Get(), /*nativeSize=*/false);
    _priceLbl->SetText(ToText(info.price));
  }

  _closeBtn->SetActive(info.showClose);
  _lineImg->SetActive(HasButtons(info));
}

void MessageBoxPanelLogic::RefreshCancelButton(const MessageBoxInfo& info) {
  const CancelStyle& style = info.cancelBlue ? kBlueCancel : kOrangeCancel;
  _cancelLbl->SetText(info.cancel.empty() ? Localization::Get(kCancelText) : info.cancel);
  GameManager::SetUISprite(style.sprite, _cancelBtn->FindComponent<Image>());
  for (const Handle<Shadow>& rim : _cancelLbl->GetNode().GetComponents<Shadow>()) rim->SetEffectColor(style.rim);
}

// A text taller than the tall box holds takes the room of the box, then grows it up to what the screen holds, and
// scrolls beyond that: it keeps a size that is read on a small window, where shrinking it to fit made it a few pixels
// high.
void MessageBoxPanelLogic::RefreshContent(const MessageBoxInfo& info) {
  const float y = HasButtons(info) ? (IconShow() ? kTextYBetweenIconAndButtons : kTextYAboveButtons)
                                   : (IconShow() ? kTextYBelowIcon : kTextY);
  _contentLbl->SetFontSize(ReadableFontSize());
  _contentLbl->SetText(info.content);
  _contentView->SetAnchoredPosition({0, y});
  _contentBar->SetAnchoredPosition({_contentBar->AnchoredPosition().x, y});

  const float needed = _contentLbl->PreferredHeight();
  const bool isTall = needed > kTextHeight;
  float height = isTall ? kTallTextHeight : kTextHeight;
  float boxHeight = isTall ? kTallBoxHeight : kBoxHeight;
  if (needed > height && info.totalHeight <= 0) {
    // Where no icon stands above it, the text first rises into the empty room under the title.
    const float above = IconShow() ? boxHeight - y - height : kRoomUnderTitle;
    const float most = ModuleConst::RealScreenHeight - kScreenMargin - y - above;
    height = std::clamp(needed, height, std::max(most, height));
    boxHeight = std::max(boxHeight, y + height + above);
  }
  _contentView->SetHeight(height);
  _contentBar->SetHeight(height);
  _contentLbl->GetRectTransform().SetHeight(std::max(needed, height));
  _contentScroll->SetVerticalNormalizedPosition(1);
  _contentBar->GetNode().SetActive(needed > height);
  _backTran->SetHeight(info.totalHeight > 0 ? info.totalHeight : boxHeight);
}

// The template's size, or larger where the canvas is drawn so small that it would be fewer pixels than are read.
int MessageBoxPanelLogic::ReadableFontSize() const {
  const Canvas* canvas = Canvas::RootOf(_backTran->GetNode());
  const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
  if (pixelsPerUnit <= 0) return _contentFontSize;
  return std::max(_contentFontSize, CeilToInt(kLeastTextPixels / pixelsPerUnit));
}

bool MessageBoxPanelLogic::IconShow() const {
  return _iconImg->GetNode().IsActiveSelf() || _itemGrid->IsActiveSelf();
}

// The first answer holds, whatever is tapped while the box fades.
void MessageBoxPanelLogic::ClosePanel(BtnType answer, bool isBeside) {
  if (IsOutAnim()) return;

  _clickBtnType = answer;
  _isClosedBeside = isBeside;
  CloseSelf();
}

Action MessageBoxPanelLogic::CallbackOf(const MessageBoxInfo& info) const {
  switch (_clickBtnType) {
    case BtnType::OK: return info.okCallback;
    case BtnType::Cancel: return info.cancelCallback;
    case BtnType::Consume: return info.consumeCallback;
    case BtnType::Close: return info.closeCallback;
  }
  return {};
}

// The callback may show the next box on this very panel, so the description is taken out of it first.
void MessageBoxPanelLogic::OnHide() {
  const Ref<MessageBoxInfo> info = std::exchange(_messageBoxInfo, nullptr);
  if (info) {
    Guarded("a message box's callback", CallbackOf(*info));
    if (info->canRecyle) MessageBoxInfo::Recyle(info);
  }
  EndTaskOf(info);
}

void MessageBoxPanelLogic::OnFrameUpdate(int64_t /*time*/, int /*delta*/) {
  if (_refreshStamp >= VirtualTime::CurTime) return;

  _refreshStamp = VirtualTime::CurTime + kPriceRefreshTime;
  const Ref<MessageBoxInfo> info = _messageBoxInfo;
  if (info && info->frameRefreshConsume && info->consumeCntFunc) _priceLbl->SetText(ToText(info->consumeCntFunc()));
}

void MessageBoxPanelLogic::OnInAnim() {
  if (!NewHandManager::CheckCurStep(PartnerLesson::kGreet)) return;

  const Vec3 position = NewHandManager::WorldPos2NewHandPos(_okBtn->Position());
  NewHandManager::RegisterPos(PartnerLesson::kGreet, position.x, position.y);
  NewHandManager::SetTargetUIObj(_okBtn, NewHandPassEventType::Down2Click);
  NewHandManager::TargetUIReadyNotify();
}

}  // namespace Tessel
