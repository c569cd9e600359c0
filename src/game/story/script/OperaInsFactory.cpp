/*
 * Turns a set of attributes into a story instruction that is filled in and can be played. The
 * overload on attributes reads the type number, lets the overload on a number pick the class, then
 * sets the fields that all instructions share and hands the same attributes to the new object.
 * Both overloads fall back to an InsNone, so a caller gets an object in any case. Nothing is kept
 * between calls.
 */
#include "game/story/script/OperaInsFactory.h"

#include "game/framework/json/IAttributes.h"
#include "game/story/instructions/CameraInstructions.h"
#include "game/story/instructions/CharacterInstructions.h"
#include "game/story/instructions/DialogueInstructions.h"
#include "game/story/instructions/InsNpcFreeMove.h"
#include "game/story/instructions/ObjectInstructions.h"
#include "game/story/instructions/OverlayInstructions.h"
#include "game/story/instructions/StageInstructions.h"

namespace Tessel {

Ref<BasePlayInstruction> OperaInsFactory::createInstruction(const IAttributes* attributes) {
  // This InsNone is returned as constructed: its initData is not called, since there are no
  // attributes to give it.
  if (!attributes) return MakeRef<InsNone>();

  // No null test is needed here, because the other overload returns an object for any number. An
  // unknown type still gets its shared fields and its initData call.
  Ref<BasePlayInstruction> instruction = createInstruction(attributes->GetAttributeInt("t", 0));
  instruction->Exclusive = attributes->GetAttributeBool("ex", false);
  instruction->SoundId = attributes->GetAttributeInt("sd", 0);
  // Comes last, so that initData already finds Exclusive and SoundId set.
  instruction->initData(*attributes);
  return instruction;
}

Ref<BasePlayInstruction> OperaInsFactory::createInstruction(int type) {
  switch (static_cast<InstructionType>(type)) {
    case InstructionType::CameraFocus: return MakeRef<InsCameraFocus>();
    case InstructionType::CameraFollow: return MakeRef<InsCameraFollow>();
    case InstructionType::CameraZoom: return MakeRef<InsCameraZoom>();
    case InstructionType::TimeDelay: return MakeRef<InsTimeDelay>();
    case InstructionType::ScreenMask: return MakeRef<InsScreenMask>();
    case InstructionType::LoadNpc: return MakeRef<InsLoadNpc>();
    case InstructionType::NpcMove: return MakeRef<InsNpcMove>();
    case InstructionType::TransformMove: return MakeRef<InsTransformMove>();
    case InstructionType::StagePattern: return MakeRef<InsStagePattern>();
    case InstructionType::ObjFadeIn: return MakeRef<InsObjFadeIn>();
    case InstructionType::ObjFadeOut: return MakeRef<InsObjFadeOut>();
    case InstructionType::ObjChangeState: return MakeRef<InsObjChangeState>();
    case InstructionType::ShowConversation: return MakeRef<InsShowConversation>();
    case InstructionType::ShowChoosing: return MakeRef<InsShowChoosing>();
    case InstructionType::TakeTask: return MakeRef<InsTakeTask>();
    case InstructionType::Visible: return MakeRef<InsVisibleChange>();
    case InstructionType::BlinkMove: return MakeRef<InsBlinkMove>();
    case InstructionType::UIVisible: return MakeRef<InsUIVisible>();
    case InstructionType::CameraShake: return MakeRef<InsCameraShake>();
    case InstructionType::Bubbles: return MakeRef<InsBubbles>();
    case InstructionType::ObjChange: return MakeRef<InsObjChange>();
    case InstructionType::ObjFind: return MakeRef<InsObjFind>();
    case InstructionType::NpcFreeMove: return MakeRef<InsNpcFreeMove>();
    case InstructionType::SoundPlay: return MakeRef<InsSoundPlay>();
    case InstructionType::ChangePoint: return MakeRef<InsChangePointTigger>();
    case InstructionType::MistHint: return MakeRef<InsMistHint>();
    case InstructionType::ScreenText: return MakeRef<InsScreenText>();
    case InstructionType::PlayVideo: return MakeRef<InsPlayMovie>();
    case InstructionType::AVGConversation: return MakeRef<InsAVGConversation>();
    case InstructionType::EmotionAnim: return MakeRef<InsEmotionAnim>();
    case InstructionType::ShowPicture: return MakeRef<InsShowPicture>();
    // Listed although it only leaves the switch. As there is no default label, a compiler that
    // warns about unhandled enumerators can point out a new type that has no case here.
    case InstructionType::None: break;
  }
  // Reached by None and by any number that matches no case.
  return MakeRef<InsNone>();
}

}  // namespace Tessel
