/*
 * Plays sounds and music by enum, number, name or Sound row. The sound methods narrow down to
 * PlaySoundBySoundData, and both kinds share PlayRow, which applies the row's settings. Music
 * additionally requires the Music function to be open. A null result means that a check here
 * turned the request down or that the sound manager returned null.
 */
#include "game/framework/gamemanager/GameManager.h"

#include "game/framework/core/TesselGame.h"
#include "game/framework/sound/SoundEx.h"
#include "game/framework/sound/SoundManager.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Sound.h"

namespace Tessel {
namespace {

// The member pointer selects the sound or the music method of SoundManager, so both must keep the
// same signature. A missing row, or one whose valid column is not 1, plays nothing.
Ref<SoundInfo> PlayRow(const Ref<Sound>& row, Node* parent, decltype(&SoundManager::PlaySoundByName) play) {
  if (!row || row->getValid() != 1) return nullptr;

  return (TesselGame::GetSoundManager().*play)(row->getSoundPath(), parent, row->getMaxVolume(), row->getInitPitch(),
                                               /*loop=*/row->getLoop() == 1);
}

}  // namespace

Ref<SoundInfo> GameManager::PlaySoundByEnum(SoundID id, Node* parent) {
  return PlaySoundByID(SoundTool::SoundID2Int(id), parent);
}

Ref<SoundInfo> GameManager::PlaySoundByID(int id, Node* parent) {
  return PlaySoundBySoundData(StaticDataFactory::findSound(id), parent);
}

Ref<SoundInfo> GameManager::PlaySoundByName(const std::string& name, Node* parent) {
  return PlaySoundBySoundData(SoundEx::GetSoundByName(name), parent);
}

Ref<SoundInfo> GameManager::PlaySoundBySoundData(const Ref<Sound>& sound, Node* parent) {
  return PlayRow(sound, parent, &SoundManager::PlaySoundByName);
}

Ref<SoundInfo> GameManager::PlayMusicByEnum(SoundID id, Node* parent) {
  return PlayMusicById(SoundTool::SoundID2Int(id), parent);
}

Ref<SoundInfo> GameManager::PlayMusicById(int id, Node* parent) {
  if (!GetFunctionOpen(FunctionType::Music)) return nullptr;

  return PlayRow(StaticDataFactory::findSound(id), parent, &SoundManager::PlayMusicByName);
}

// Skips the Sound table: the name goes to the sound manager where PlayRow passes a row's path,
// with full volume, normal pitch and looping fixed.
Ref<SoundInfo> GameManager::PlayMusicByName(const std::string& name, Node* parent) {
  if (!GetFunctionOpen(FunctionType::Music) || name.empty()) return nullptr;

  return TesselGame::GetSoundManager().PlayMusicByName(name, parent, /*volume=*/1, /*pitch=*/1, /*loop=*/true);
}

// 1 mutes the music; every other value unmutes it.
void GameManager::InitRoleMusicState(int value) {
  TesselGame::GetSoundManager().SetMusicMute(value == 1);
}

}  // namespace Tessel
