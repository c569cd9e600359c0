#include "game/net/connection/UnsavedProgress.h"

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/net/NetManager.h"
#include "game/net/connection/SaveNotice.h"
#include "game/net/panels/NetHint.h"
#include "game/staticdata/Localization.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/UICollection.h"
#include "game/ui/messagebox/FaultBox.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kNotSavedTitle = 340910;
constexpr int kNotSavedText = 340911;
constexpr int kSavedAgainTitle = 340912;
constexpr int kSavedAgainText = 340913;
constexpr int kCloseTitle = 340914;
constexpr int kCloseText = 340915;
constexpr int kWaitLabel = 340916;
constexpr int kQuitLabel = 340917;
constexpr int kLoginNotStoredText = 340918;
constexpr int kTryAgainLabel = 1098;
constexpr int kQuitGameLabel = 340919;
constexpr int kLoginNotStoredTitle = 340920;
constexpr int kWaitingTitle = 340921;
constexpr int kWaitingText = 340922;
constexpr int kPreferencesFullText = 340923;
constexpr int kPreferencesFaultText = 340924;
constexpr int kPreferencesResetTitle = 340925;
constexpr int kPreferencesResetText = 340926;
constexpr int kPreferencesFolderText = 340927;
constexpr int kPreferencesUnreadText = 340928;
constexpr int kCloseHeldAloneText = 340929;
constexpr int kWaitingHeldAloneText = 340930;
constexpr std::string_view kLoginNotStoredTitleWords = "Your farm cannot be saved";
constexpr std::string_view kLoginNotStoredWords =
    "{0}\n\nNothing that was saved is lost. Put that right, then try again.";

// What was in flight when the player closed the window normally comes back within a few frames; without a reply for
// this long, the game closes as it would have, and tries once more on its way out.
constexpr float kCloseWaitSeconds = 3;

// Why the server kept nothing, and why the preferences file on this device cannot be written; empty while it can.
std::string saveReason;
std::string preferencesReason;
// Nothing more can be saved until the server starts again: no wait, and no advice to keep the game open, can help.
bool isStoppedUntilRestart = false;
// Told once saving has come back and nothing waits any more.
bool isRecoveryUntold = false;
// Held back while the box is taken by another.
bool isNotSavedBoxDue = false;
bool isCloseBoxShowing = false;
// The damaged preferences file that the player has been told of.
std::string toldSetAside;
bool quitsWhenSaved = false;
// The box that says that progress is not being saved, not recycled so that no other can be taken for it, while it may
// still be read.
Ref<MessageBoxInfo> notSavedBox;
// Real time; 0 waits for as long as it takes.
float closeDeadline = 0;

// Before the first download no table is loaded, and the SDK's sign-in comes before it.
template <typename... Para>
std::string TextOr(int id, std::string_view english, const Para&... para) {
  const std::string text = Localization::Get(id, para...);
  if (!text.starts_with("id:")) return text;
  return Format(english, para...);
}

void Tell(int titleId, const std::string& content, const Ref<MessageBoxInfo>& box) {
  box->title = Localization::Get(titleId);
  box->content = content;
  FaultBox::Show(box);
}

bool IsBlocked() {
  return !saveReason.empty() || !preferencesReason.empty();
}

// Both are on one disk in a data folder, and the save's words say more of what is lost.
const std::string& BlockedReason() {
  return saveReason.empty() ? preferencesReason : saveReason;
}

bool ArePreferencesWaiting() {
  return static_cast<bool>(Preferences::WriteFault());
}

bool IsAnythingWaiting() {
  return !TransactionManagerNew::IsIdle() || ArePreferencesWaiting();
}

// Closing loses what waits, and, while the save is held by the game alone, all that was played since it started.
bool IsAnythingLostOnClose() {
  return IsAnythingWaiting() || SaveNotice::IsSaveHeldHereAlone();
}

// What quitting now loses: what came after saving stopped, or, while no file holds it, all since the game started.
std::string WhatQuittingLoses(int whileWaiting, int whileHeldAlone) {
  return Localization::Get(SaveNotice::IsSaveHeldHereAlone() ? whileHeldAlone : whileWaiting, BlockedReason());
}

std::string PreferencesReason(const std::error_code& fault) {
  const std::string& file = Preferences::FilePath();
  const bool isFull = fault == std::errc::no_space_on_device || fault.value() == EDQUOT;
  return isFull ? Localization::Get(kPreferencesFullText, file)
                : Localization::Get(kPreferencesFaultText, file, fault.message());
}

// The player is told for as long as nothing is kept, so a box that went unread comes back once it can be seen.
void OnNotSavedBoxGone() {
  if (IsBlocked() && !quitsWhenSaved && FaultBox::WasTakenUnread()) isNotSavedBoxDue = true;
}

void QuitNow();

// The server's words say what became of the save and what to do, which begins with quitting; closing the box plays on,
// with nothing saved, under the sign.
void ShowStoppedBox() {
  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->ok = Localization::Get(kQuitGameLabel);
  box->okCallback = QuitNow;
  box->closeCallback = OnNotSavedBoxGone;
  Tell(kNotSavedTitle, saveReason, box);
}

void ShowNotSavedBox() {
  isNotSavedBoxDue = false;
  if (isStoppedUntilRestart) return ShowStoppedBox();

  notSavedBox = MessageBoxInfo::Get();
  notSavedBox->canRecyle = false;
  notSavedBox->closeCallback = OnNotSavedBoxGone;
  Tell(kNotSavedTitle, Localization::Get(kNotSavedText, BlockedReason()), notSavedBox);
}

// The news takes the place of the box that said that saving stopped, while that is read, since its words no longer
// hold. Any other box that is read keeps its place until it is closed, so that nothing told in it is lost.
void ShowSavedAgainBox() {
  if (const Ref<MessageBoxInfo> stopped = std::exchange(notSavedBox, nullptr)) {
    stopped->title = Localization::Get(kSavedAgainTitle);
    stopped->content = Localization::Get(kSavedAgainText);
    stopped->closeCallback = {};
    if (FaultBox::ShowAgain(stopped)) {
      isRecoveryUntold = false;
      return;
    }
  }
  if (!FaultBox::CanShow()) return;

  isRecoveryUntold = false;
  Tell(kSavedAgainTitle, Localization::Get(kSavedAgainText), MessageBoxInfo::Get());
}

void QuitNow() {
  isCloseBoxShowing = false;
  Application::Quit();
}

void PlayOn() {
  isCloseBoxShowing = false;
  quitsWhenSaved = false;
}

// Stays until the game closes, so that the player sees why it is still open. Closing the window again quits, as the
// button does.
void ShowWaitingBox() {
  isCloseBoxShowing = true;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->ok = Localization::Get(kQuitLabel);
  box->okCallback = QuitNow;
  box->closeCallback = PlayOn;
  Tell(kWaitingTitle, WhatQuittingLoses(kWaitingText, kWaitingHeldAloneText), box);
}

void Wait() {
  isCloseBoxShowing = false;
  quitsWhenSaved = true;
  closeDeadline = 0;
  ShowWaitingBox();
}

// It says what the box of a full disk says, and takes its place.
void ShowCloseBox() {
  isCloseBoxShowing = true;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->ok = Localization::Get(kWaitLabel);
  box->cancel = Localization::Get(kQuitLabel);
  box->showCancel = true;
  box->okCallback = Wait;
  box->cancelCallback = QuitNow;
  box->closeCallback = PlayOn;
  Tell(kCloseTitle, WhatQuittingLoses(kCloseText, kCloseHeldAloneText), box);
  isNotSavedBoxDue = false;
}

// Telling again only for news: saving stopped, or the same part stopped for another reason.
void Block(std::string& part, const std::string& reason) {
  const bool isNews = !IsBlocked() || (!part.empty() && part != reason);
  part = reason;
  if (!isNews) return;

  isRecoveryUntold = false;
  if (quitsWhenSaved && closeDeadline > 0) {
    ShowCloseBox();
  } else if (!quitsWhenSaved) {
    isNotSavedBoxDue = true;
  }
}

void Unblock(std::string& part) {
  if (part.empty()) return;

  part.clear();
  if (IsBlocked()) return;
  // A player who was never told that saving stopped, because another box held its place, needs no news.
  isRecoveryUntold = !quitsWhenSaved && !isNotSavedBoxDue;
  isNotSavedBoxDue = false;
}

// The file is written at the end of each frame that changed it; a failed write is tried again at the next.
void WatchPreferences() {
  const std::error_code fault = Preferences::WriteFault();
  if (!fault) return Unblock(preferencesReason);
  // Its box and its texts come with the downloads.
  if (GameManager::HasLoadedData) Block(preferencesReason, PreferencesReason(fault));
}

// What was wrong with the preferences file that was set aside, and where it is kept.
std::string SetAsideWords(const std::string& file, const std::string& aside, std::error_code fault) {
  if (fault == std::errc::is_a_directory) return Localization::Get(kPreferencesFolderText, file, aside);
  if (fault) return Localization::Get(kPreferencesUnreadText, file, aside, fault.message());
  return Localization::Get(kPreferencesResetText, file, aside);
}

// The load has said so on stderr and in the log already; the player hears it once the box and its texts are in.
void TellSetAsidePreferences() {
  const std::string& aside = Preferences::SetAsideFile();
  if (aside.empty() || aside == toldSetAside || !GameManager::HasLoadedData) return;
  if (!FaultBox::CanShow()) return;

  toldSetAside = aside;
  Tell(kPreferencesResetTitle, SetAsideWords(Preferences::FilePath(), aside, Preferences::SetAsideFault()),
       MessageBoxInfo::Get());
}

}  // namespace

// In the net hint box, which is there from the start: a sign-in may meet a full disk before anything is downloaded. It
// shows the server's code behind the words, as for any other refused login.
void UnsavedProgress::OnLoginNotStored(const std::string& reason, Action tryAgain, bool untilRestart) {
  isStoppedUntilRestart = isStoppedUntilRestart || untilRestart;
  const std::string words = isStoppedUntilRestart ? reason : TextOr(kLoginNotStoredText, kLoginNotStoredWords, reason);
  Debug::LogWarning(words);
  NetHint hint{.title = TextOr(kLoginNotStoredTitle, kLoginNotStoredTitleWords),
               .errorText = words,
               .errorCode = NetManager::NotStoredCode,
               .okLabel = TextOr(kTryAgainLabel, "Try again"),
               .cancelLabel = TextOr(kQuitGameLabel, "Quit"),
               .onOk = std::move(tryAgain),
               .onCancel = Application::Quit};
  if (isStoppedUntilRestart) {
    hint.okLabel = hint.cancelLabel;
    hint.cancelLabel.clear();
    hint.onOk = Application::Quit;
  }
  ShowNetHint(hint);
}

// A stop until the server starts again is news whatever was told before, and its words stand from then on. A player
// who chose to wait for the save before closing is told instead that it cannot come.
void UnsavedProgress::OnNotStored(const std::string& reason, bool untilRestart) {
  if (isStoppedUntilRestart) return;
  if (!untilRestart) return Block(saveReason, reason);

  isStoppedUntilRestart = true;
  saveReason = reason;
  quitsWhenSaved = false;
  isRecoveryUntold = false;
  isNotSavedBoxDue = true;
}

void UnsavedProgress::OnStored() {
  Unblock(saveReason);
}

void UnsavedProgress::OnStoredAgain(const std::string& reason) {
  if (saveReason == reason) Unblock(saveReason);
}

void UnsavedProgress::Update() {
  WatchPreferences();
  TellSetAsidePreferences();
  // At the sign-in, with no save loaded, the sign-in's own box tells what the server refuses.
  if (isNotSavedBoxDue && FaultBox::CanShow() && GameManager::HasLoadedData) ShowNotSavedBox();
  // The player asked to close, and what the box asked them about is saved now.
  if (isCloseBoxShowing && !IsAnythingLostOnClose()) return Application::Quit();
  if (isRecoveryUntold && TransactionManagerNew::IsIdle() && !SaveNotice::IsAnyUntold()) ShowSavedAgainBox();
  if (!quitsWhenSaved) return;

  const bool isPastDeadline = closeDeadline > 0 && Clock::RealTime() > closeDeadline;
  if (!IsAnythingLostOnClose() || (isPastDeadline && !IsBlocked())) Application::Quit();
}

bool UnsavedProgress::IsRecoveryUntold() {
  return isRecoveryUntold;
}

bool UnsavedProgress::IsSaveRefused() {
  return !saveReason.empty();
}

std::string UnsavedProgress::TakeRecoveryNews() {
  isRecoveryUntold = false;
  return Localization::Get(kSavedAgainText);
}

Ref<MessageBoxInfo> UnsavedProgress::TakeStoppedBox() {
  if (!isRecoveryUntold || !notSavedBox || !FaultBox::IsShowing(notSavedBox)) return nullptr;
  notSavedBox->closeCallback = {};
  return std::exchange(notSavedBox, nullptr);
}

bool UnsavedProgress::IsSignDue() {
  return IsBlocked() && !UICollection::GetIns().IsUIShow(UIPanel::MessageBox2);
}

// The box that the player would see now had they not closed it: the one that waits to close, once they chose to wait.
void UnsavedProgress::ShowBoxAgain() {
  if (!IsBlocked() || !FaultBox::CanShow()) return;
  if (quitsWhenSaved) return ShowWaitingBox();
  ShowNotSavedBox();
}

// A second request while the box asks is taken for the answer. Once nothing more can be saved, there is nothing to
// wait for.
void UnsavedProgress::RequestClose() {
  // The backend may have written the save back since the last frame.
  SaveNotice::TakeNews();
  if (isCloseBoxShowing || !GameManager::HasLoadedData || !IsAnythingLostOnClose()) return Application::Quit();
  if (isStoppedUntilRestart) return Application::Quit();
  if (IsBlocked()) return ShowCloseBox();

  TransactionManagerNew::SendLazyNow();
  quitsWhenSaved = true;
  closeDeadline = Clock::RealTime() + kCloseWaitSeconds;
}

}  // namespace Tessel
