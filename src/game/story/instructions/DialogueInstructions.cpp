/*
 * Opens the panels through which a story talks to the player. Preparing copies the instruction's
 * settings into the shared UIDataModule and only then opens the panel, so that the panel finds
 * them there. The waiting instructions check their flag every frame, and complete and close the
 * panel once it is down. Pictures and movies set up their panel without such a wait.
 */
#include "game/story/instructions/DialogueInstructions.h"

#include "engine/base/Text.h"
#include "game/hud/UIDataModule.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/GameText.h"
#include "game/staticdata/rows/Talk.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"

namespace Tessel {

void InsShowConversation::doPreparePlaying() {
  // The flag says whether the row exists. With a missing row it is down from the start, so the
  // next onFrame completes the step instead of waiting for a panel that never opened.
  UIData().ShowConversation = static_cast<bool>(StaticDataFactory::findGameText(ConversationId));
  if (!UIData().ShowConversation) return Trace(StepState::Failed, Format("未找到GameText：id=[{0}]", ConversationId));

  UIData().currInstruction = this;
  OpenPanel(UIPanel::Conversation);
  Trace(StepState::Started);
}

void InsShowConversation::onFrame(int64_t /*time*/, int /*delta*/) {
  if (UIData().ShowConversation) return;

  Complete();
  ClosePanel(UIPanel::Conversation);
  Trace(StepState::Finished);
}

void InsShowConversation::DoSkip() {
  Complete();
  // Lowered by hand, since the player has not finished the bubbles.
  UIData().ShowConversation = false;
  ClosePanel(UIPanel::Conversation);
}

InsAVGConversation::KeyList InsAVGConversation::Keys() {
  return {{"convid", &ConversationId}, {"nm", &NoMask},        {"cui", &ContinueUI},
          {"na", &NoAnimMask},         {"nfi", &NoFadeInAnim}, {"nfo", &NoFadeOutAnim}};
}

void InsAVGConversation::doPreparePlaying() {
  UIDataModule& ui = UIData();
  // Works as for the bubbles: an unknown Talk row leaves the flag down, and the script moves on at
  // the next frame.
  ui.ShowAVGConversation = static_cast<bool>(StaticDataFactory::findTalk(ConversationId));
  if (!ui.ShowAVGConversation) return Trace(StepState::Failed, Format("Talk id=[{0}] not fond", ConversationId));

  ui.StartAVGConversationID = ConversationId;
  ui.NoMask = NoMask;
  ui.ContinueUI = ContinueUI;
  ui.NoAnimMask = NoAnimMask;
  ui.NoFadeInAnim = NoFadeInAnim;
  ui.NoFadeOutAnim = NoFadeOutAnim;
  OpenPanel(UIPanel::AVG);
  Trace(StepState::Started);
}

void InsAVGConversation::onFrame(int64_t /*time*/, int /*delta*/) {
  if (UIData().ShowAVGConversation) return;

  Complete();
  // The panel is kept for a dialogue that follows directly. A skip closes it in either case.
  if (!ContinueUI) ClosePanel(UIPanel::AVG);
  Trace(StepState::Finished);
}

void InsAVGConversation::DoSkip() {
  Complete();
  ClosePanel(UIPanel::AVG);
}

InsShowChoosing::KeyList InsShowChoosing::Keys() {
  // The keys s1 to s4 count from one, the array from zero: "s3" fills SelTextIds[2].
  return {{"img", &ImgResId},       {"ep", &ExpressResId},  {"sicn", &SelIconId},   {"sc", &SelCount},
          {"s1", &SelTextIds[0]},   {"s2", &SelTextIds[1]}, {"s3", &SelTextIds[2]}, {"s4", &SelTextIds[3]},
          {"pn", &IntroObjectName}, {"hg", &HideBackGround}};
}

void InsShowChoosing::doPreparePlaying() {
  UIData().WaitingChoose = true;
  // Clears the answer to an earlier question, which would otherwise still stand here.
  UIData().ChooseIndex = kNoAnswer;
  UIData().currInstruction = this;
  OpenPanel(UIPanel::Choose);
}

void InsShowChoosing::onFrame(int64_t /*time*/, int /*delta*/) {
  if (UIData().WaitingChoose) return;

  Complete();
  UIData().currInstruction = nullptr;
  ClosePanel(UIPanel::Choose);
}

// The choice is still offered, for the sake of its reward.
void InsShowChoosing::DoSkip() {
  Complete();
  doPreparePlaying();
  // Must come after doPreparePlaying, which has just set it to this instruction, although the step
  // is already complete.
  UIData().currInstruction = nullptr;
}

void InsScreenText::doPreparePlaying() {
  // An unknown text leaves the flag down, so onFrame ends the step without a panel having been
  // opened.
  UIData().ShowScreenText = static_cast<bool>(StaticDataFactory::findGameText(TextId));
  if (!UIData().ShowScreenText) return;

  UIData().ScreenTextId = TextId;
  UIData().ScreenNextTime = TimeNext;
  OpenPanel(UIPanel::ScreenText);
}

void InsScreenText::onFrame(int64_t /*time*/, int /*delta*/) {
  // The normal end needs the same steps as a skip: complete, close, lower the flag.
  if (!UIData().ShowScreenText) DoSkip();
}

void InsScreenText::DoSkip() {
  Complete();
  ClosePanel(UIPanel::ScreenText);
  UIData().ShowScreenText = false;
}

InsShowPicture::KeyList InsShowPicture::Keys() {
  return {{"icon", &IconId},  {"hc", &HideClose}, {"offx", &OffsetX},
          {"offy", &OffsetY}, {"vis", &Visible},  {"tid", &TextId}};
}

void InsShowPicture::doPreparePlaying() {
  UIDataModule& ui = UIData();
  // Visible is false by default, so a script that leaves out "vis" removes the picture.
  if (!Visible) {
    ui.HideClose = false;
    ui.ShowPicIcon.clear();
    ui.PicOffset = Vec2(0);
    return ClosePanel(UIPanel::ShowPicture);
  }

  const std::string path = IconEx::GetIconPathByIconId(IconId);
  // An icon without a path changes nothing, and a picture already on show stays.
  if (path.empty()) return;

  // A picture forgets the caption as it goes, so the last one must go first.
  if (UICollection::GetIns().IsUIShow(UIPanel::ShowPicture)) ClosePanel(UIPanel::ShowPicture);
  ui.ShowPicIcon = path;
  ui.HideClose = HideClose;
  ui.PicOffset = Vec2(OffsetX, OffsetY);
  ui.picTextId = TextId;
  OpenPanel(UIPanel::ShowPicture);
}

void InsShowPicture::DoSkip() {
  Complete();
  ClosePanel(UIPanel::ShowPicture);
}

void InsPlayMovie::doPreparePlaying() {
  // Without a name no panel is opened and the movie fields keep their values.
  if (movieName.empty()) return;

  UIData().screenMovie = movieName;
  UIData().playingMovie = true;
  OpenPanel(UIPanel::Video);
}

void InsPlayMovie::DoSkip() {
  Complete();
  ClosePanel(UIPanel::Video);
}

}  // namespace Tessel
