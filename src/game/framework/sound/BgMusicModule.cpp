/*
 * Changes background tracks by moving their volumes over time. AddPlayMusic starts the new track
 * and, if one was playing, marks the old one for fading out; DoFrameUpdate then moves the fades on
 * by the milliseconds of each frame. The end of a fade-out destroys the old source and sets the
 * flag for the fade-in. Both fades count in _costTime, so it has to be zero when one begins.
 */
#include "game/framework/sound/BgMusicModule.h"

#include "engine/audio/AudioSource.h"
#include "engine/device/Preferences.h"
#include "engine/scene/Node.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Sound.h"

namespace Tessel {
namespace {

const ModuleRegistration<BgMusicModule> kRegistration(GameModule::BgMusic);

// For a track without a Sound row.
constexpr float kDefaultMinVolume = 0.3f;
constexpr float kDefaultMaxVolume = 1;

// Gives an empty handle both for no record and for a record whose source is gone, so callers need
// a single test.
Handle<AudioSource> SourceOf(const Ref<SoundInfo>& music) {
  return music ? music->AudioSource : nullptr;
}

}  // namespace

BgMusicModule::BgMusicModule() : _musicRoot(Node::Create("Bgm_root")) {
  _needFrameUpdate = true;
  _active = true;
  _musicRoot->KeepAcrossScenes();
}

// The device's preference stands in for the player's own switch until the save is in.
void BgMusicModule::InitData() {
  _moduleId = GameModule::BgMusic;
  GameManager::InitRoleMusicState(Preferences::GetInt("BgMusic"));
}

void BgMusicModule::OnStaticInit() {
  _disapearTime = Options::GetIntOption(OptionId::OP_Music_Disappear);
  _apearTime = Options::GetIntOption(OptionId::OP_Music_Appear);
}

void BgMusicModule::DoFrameUpdate(int64_t /*currentTime*/, int delta) {
  // In this order, because a fade-out that ends here sets _needApear, and the fade-in can then
  // take its first step in the same frame.
  if (_needDisapear) DisApearMusic(delta);
  if (_needApear) ApearMusic(delta);
}

void BgMusicModule::AddPlayMusic(int musicId, const std::string& name) {
  if (!GameManager::GetFunctionOpen(FunctionType::Music)) return;

  if (_currMusic) {
    StopFadingMusic();
    _disapearMusic = _currMusic;
    // Taken before the new row replaces _appearMaxVolume further down, since the old track fades
    // from its own top volume.
    _disAppearMaxVolume = _appearMaxVolume;
    _needDisapear = true;
  } else {
    _needApear = true;
  }
  _costTime = 0;

  Node* root = _musicRoot.Get();
  _currMusic = name.empty() ? GameManager::PlayMusicById(musicId, root) : GameManager::PlayMusicByName(name, root);

  // The volumes follow musicId even when a name picks the clip.
  const Ref<Sound> row = StaticDataFactory::findSound(musicId);
  _appearMinVolume = row ? row->getMinVolume() : kDefaultMinVolume;
  _appearMaxVolume = row ? row->getMaxVolume() : kDefaultMaxVolume;
  if (const auto source = SourceOf(_currMusic)) source->SetVolume(_appearMinVolume);
}

void BgMusicModule::DisApearMusic(int delta) {
  if (const auto source = SourceOf(_disapearMusic)) {
    const float progress = AdvanceFade(delta, _disapearTime);
    source->SetVolume(_disAppearMaxVolume - _disAppearMaxVolume * progress);
    if (progress < 1) return;

    StopFadingMusic();
    _costTime = 0;
  }
  _needDisapear = false;
  _needApear = true;
}

void BgMusicModule::ApearMusic(int delta) {
  if (const auto source = SourceOf(_currMusic)) {
    const float progress = AdvanceFade(delta, _apearTime);
    // Halfway from 0.3 to 1 this gives 0.3 + 0.5 * 0.7 = 0.65.
    if (progress < 1) return source->SetVolume(_appearMinVolume + progress * (_appearMaxVolume - _appearMinVolume));

    source->SetVolume(_appearMaxVolume);
  }
  _needApear = false;
}

void BgMusicModule::StopFadingMusic() {
  if (const auto source = SourceOf(_disapearMusic)) source->Destroy();
  _disapearMusic = nullptr;
}

// Returns how far the fade has come, 1 at its end.
float BgMusicModule::AdvanceFade(int delta, int duration) {
  _costTime += static_cast<float>(delta);
  // A duration of 0 passes the comparison and gives 1, so the division is not reached.
  return _costTime >= static_cast<float>(duration) ? 1 : _costTime / static_cast<float>(duration);
}

}  // namespace Tessel
