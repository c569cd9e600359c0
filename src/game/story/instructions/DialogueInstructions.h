#pragma once

#include <array>

#include "game/story/script/BasePlayInstruction.h"

namespace Tessel {

// The instructions that open a panel. Each leaves what its panel needs in the `UIDataModule`; those that wait raise a
// flag there, which the panel lowers when the player is done.

// Speech bubbles over the characters on the map.
class InsShowConversation : public BasePlayInstruction {
 public:
  InsShowConversation() : BasePlayInstruction(InstructionType::ShowConversation) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  int ConversationId = 0;  // A GameText row of `ConversationLine`s.

 private:
  KeyList Keys() override { return {{"convid", &ConversationId}}; }
  void doPreparePlaying() override;
};

// A dialogue with portraits.
class InsAVGConversation : public BasePlayInstruction {
 public:
  InsAVGConversation() : BasePlayInstruction(InstructionType::AVGConversation) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  int ConversationId = 0;      // The first Talk row.
  bool NoMask = false;         // The black bars do not slide in.
  bool ContinueUI = false;     // The panel stays open for the next dialogue.
  bool NoAnimMask = false;     // The bars slide neither in nor out.
  bool NoFadeInAnim = false;   // The portraits make no entrance.
  bool NoFadeOutAnim = false;  // The portraits make no exit.

 private:
  KeyList Keys() override;
  void doPreparePlaying() override;
};

// A question with four answers. The answer decides the reward, never the script.
class InsShowChoosing : public BasePlayInstruction {
 public:
  static constexpr int kAnswerCount = 4;
  static constexpr int kNoAnswer = -1;

  InsShowChoosing() : BasePlayInstruction(InstructionType::ShowChoosing) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  int ExpressResId = 0;                        // The question's text.
  std::array<int, kAnswerCount> SelTextIds{};  // StoryChoose rows.
  std::string IntroObjectName;                 // The moving picture that comes first.
  bool HideBackGround = false;
  // Only kept for the script's sake.
  int ImgResId = 0;
  int SelIconId = 0;
  int SelCount = 0;

 private:
  KeyList Keys() override;
  void doPreparePlaying() override;
};

// The lines of a text, one after another, over the whole screen.
class InsScreenText : public BasePlayInstruction {
 public:
  InsScreenText() : BasePlayInstruction(InstructionType::ScreenText) {}
  void onFrame(int64_t time, int delta) override;
  void DoSkip() override;

  int TextId = 0;
  int TimeNext = 0;  // Milliseconds a line.

 private:
  KeyList Keys() override { return {{"tnext", &TimeNext}, {"tid", &TextId}}; }
  void doPreparePlaying() override;
};

// Shows or removes a picture. The script goes on meanwhile.
class InsShowPicture : public BasePlayInstruction {
 public:
  InsShowPicture() : BasePlayInstruction(InstructionType::ShowPicture) {}
  void DoSkip() override;

  int IconId = 0;
  bool HideClose = false;  // Only the script can remove it.
  int OffsetX = 0;
  int OffsetY = 0;
  bool Visible = false;
  int TextId = 0;

 private:
  KeyList Keys() override;
  void doPreparePlaying() override;
};

// Starts a movie. The script goes on meanwhile.
class InsPlayMovie : public BasePlayInstruction {
 public:
  InsPlayMovie() : BasePlayInstruction(InstructionType::PlayVideo) {}
  void DoSkip() override;

  std::string movieName;  // A file in the packaged folder.

 private:
  KeyList Keys() override { return {{"mn", &movieName}}; }
  void doPreparePlaying() override;
};

}  // namespace Tessel
