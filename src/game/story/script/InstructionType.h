/*
 * Numbers the kinds of instruction, from None at 0 to ShowPicture at 31. Scripts store these
 * numbers, so inserting or reordering entries would change what existing scripts mean.
 */
#pragma once

namespace Tessel {

// The "t" of a script's elements.
enum class InstructionType {
  None,
  CameraFocus,
  CameraFollow,
  CameraZoom,
  TimeDelay,
  ScreenMask,
  LoadNpc,
  NpcMove,
  TransformMove,
  StagePattern,
  ObjFadeIn,
  ObjFadeOut,
  ObjChangeState,
  ShowConversation,
  ShowChoosing,
  TakeTask,
  Visible,
  BlinkMove,
  UIVisible,
  CameraShake,
  Bubbles,
  ObjChange,
  ObjFind,
  NpcFreeMove,
  SoundPlay,
  ChangePoint,
  MistHint,
  ScreenText,
  PlayVideo,
  AVGConversation,
  EmotionAnim,
  ShowPicture,
};

}  // namespace Tessel
