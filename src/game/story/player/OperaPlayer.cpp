/*
 * Runs a batch of instructions and keeps the name table of the story's characters. loadInstruction
 * binds and queues an instruction, and onFrame prepares it, advances it and drops it when done;
 * Stop and Abandon empty the list early. The table is filled from the map's tagged sprites before
 * a story, grows by lookups during it, and is cleared by reset.
 */
#include "game/story/player/OperaPlayer.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MMapSprite.h"
#include "game/story/player/OperaRecoder.h"
#include "game/story/player/StoryNpc.h"

namespace Tessel {

Ref<MMapInfo> OperaPlayer::Map() const {
  return MapHelper::CurMapData();
}

void OperaPlayer::preparePlaying() {
  // Reset empties the table that the next step fills, so it must come first.
  reset();
  PrepareStoryNpcInMap();
}

void OperaPlayer::loadInstruction(const Ref<BasePlayInstruction>& ins) {
  if (!ins) return;

  ins->bindPlayer(*this);
  _instructionList.add(ins);
}

void OperaPlayer::onFrame(int64_t time, int delta) {
  _instructionList.scan([&](const Ref<BasePlayInstruction>& ins) { return _processInstruction(*ins, time, delta); });
}

bool OperaPlayer::_processInstruction(BasePlayInstruction& instruction, int64_t time, int delta) {
  if (!instruction.Completed()) {
    if (!instruction.Prepared()) {
      // An instruction that completes while preparing still gets its onFrame below.
      instruction.preparePlaying();
      doSoundPlaying(instruction.SoundId);
    }
    // The remainder is used up by whichever instruction runs next, even one that ignores it. With
    // 30 recorded and a delta of 16, that instruction gets 46, or 16 if IgnoreAppendDelta is set.
    const int extra = std::exchange(_appendDelta, 0);
    instruction.onFrame(time, instruction.IgnoreAppendDelta ? delta : delta + extra);
  }
  // Checked again, so that an instruction completed by this very frame leaves the list at once.
  if (!instruction.Completed()) return true;

  instruction.dispose();
  return false;
}

void OperaPlayer::reset() {
  _appendDelta = 0;
  for (const auto& [name, npc] : std::exchange(_storyNpcMap, {})) {
    const Ref<MSpriteInfo> sprite = npc->Info();
    if (sprite && sprite->CreateByStory()) OperaRecoder::TakeOffTheMap(*sprite);
  }
  OperaRecoder::RecoderBack();
}

void OperaPlayer::Stop() {
  _instructionList.scan([](const Ref<BasePlayInstruction>& instruction) {
    if (instruction->Completed()) return false;

    instruction->DoSkip();
    instruction->dispose();
    return false;
  });
  reset();
}

void OperaPlayer::Abandon() {
  while (IsPlaying()) _instructionList.removeFirst()->dispose();
  reset();
}

void OperaPlayer::doSoundPlaying(int soundId) {
  if (soundId != 0) GameManager::PlaySoundByID(soundId);
}

void OperaPlayer::registerStoryNpc(const std::string& name, const Ref<StoryNpc>& npc) {
  if (!name.empty() && npc) _storyNpcMap[name] = npc;
}

Ref<StoryNpc> OperaPlayer::RegisterSprite(const std::string& name, const MSpriteInfo& sprite) {
  Ref<StoryNpc> npc = MakeRef<StoryNpc>(sprite.Display().As<MMapSprite>(), Map());
  registerStoryNpc(name, npc);
  return npc;
}

Ref<StoryNpc> OperaPlayer::findNpc(const std::string& name) {
  if (name.empty()) return nullptr;
  // A registered character is returned even when its sprite is gone, so callers have to check
  // Info.
  if (Ref<StoryNpc> known = ValueOr(_storyNpcMap, name)) return known;

  const Ref<MSpriteInfo> sprite = MapHelper::GetSpriteInfoByTag(name);
  if (!sprite) return nullptr;

  Debug::Log("剧情未注册：" + name);
  // Registering it lets later lookups return the same StoryNpc, and with it the same AI.
  return RegisterSprite(name, *sprite);
}

Ref<StoryNpc> OperaPlayer::findNpcByID(int resId) const {
  if (resId == 0) return nullptr;

  for (const auto& [name, npc] : _storyNpcMap) {
    if (npc->Info() && npc->Info()->ResId() == resId) return npc;
  }
  return nullptr;
}

void OperaPlayer::PrepareStoryNpcInMap() {
  // Loops over a copy, so the map's own list may change meanwhile.
  for (const Ref<MSpriteInfo>& sprite : std::vector(MapHelper::GetAllHasTagSprites())) {
    // Sprites skipped here can still be registered by findNpc when a script names their tag.
    if (!sprite->Display().As<MMapSprite>() || sprite->IsInFog()) continue;

    sprite->SetVisible(sprite->VisibleInStroy());
    RegisterSprite(sprite->Tag(), *sprite);
  }
}

}  // namespace Tessel
