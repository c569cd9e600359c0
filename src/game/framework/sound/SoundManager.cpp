/*
 * Plays clips on audio sources and keeps a record of each in one of two lists. PlaySound takes a
 * record from GetSoundInfo, sets up its source and asks for the clip, which may arrive later
 * through OnClipLoadOver. DoFrameUpdate stores the new time and then scans both lists: pooled
 * records go back to the pool when their time is over, the others are dropped when their source or
 * node is gone. InitData has to run before a clip is played without a parent, since it creates the
 * sound root.
 */
#include "game/framework/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Node.h"
#include "game/framework/core/VirtualTime.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/staticdata/Options.h"

namespace Tessel {
namespace {

constexpr float kInaudibleVolume = 0.01f;

}  // namespace

SoundManager::SoundManager() {
  _curSoundList.bindFrameScanHaldler({this, &SoundManager::ScanSound});
  _otherSoundList.bindFrameScanHaldler(&SoundManager::ScanOtherSoundList);
}

Ref<SoundInfo> SoundManager::PlaySoundByName(const std::string& name, Node* parent, float volume, float pitch,
                                             bool loop) {
  if (!DuplicatesCheck) DuplicatesCheck = ToInt(Options::GetFloatOption(OptionId::OP_ENTER_BAG_SOUND_GAP) * 1000);

  const auto last = _lastPlayTimeDic.find(name);
  // With a gap of 100 and a last play at 5000, a call at 5099 gives null and one at 5100 goes on
  // to play.
  if (last != _lastPlayTimeDic.end() && VirtualTime::CurTime - last->second < *DuplicatesCheck) return nullptr;

  _lastPlayTimeDic[name] = VirtualTime::CurTime;
  return PlaySound(name, parent, volume, pitch, loop, /*isSound=*/true);
}

Ref<SoundInfo> SoundManager::PlayMusicByName(const std::string& name, Node* parent, float volume, float pitch,
                                             bool loop) {
  return PlaySound(name, parent, volume, pitch, loop, /*isSound=*/false);
}

Ref<SoundInfo> SoundManager::PlaySound(const std::string& clipname, Node* parent, float volume, float pitch, bool loop,
                                       bool isSound) {
  // Leaves before a record is taken, so an inaudible play costs neither a source nor a place in a
  // list.
  if (volume <= kInaudibleVolume) return nullptr;

  Ref<SoundInfo> sound = GetSoundInfo(parent ? *parent : *_soundObj, /*fromPool=*/!parent);
  sound->name = clipname;
  sound->IsSound = isSound;
  sound->playTime = _curTime;

  // Before the clip is asked for, since one that is loaded already starts inside that request.
  AudioSource& source = *sound->AudioSource;
  source.SetVolume(volume);
  source.SetPitch(pitch);
  source.SetLoop(loop);
  source.SetMute(isSound ? _soundMute : _musicMute);

  // Passing null matters too: it puts the length back to the long default, so that a reused record
  // does not end by the length of its last clip.
  sound->setClip(_getAudioClip(sound));
  return sound;
}

void SoundManager::SetSoundMute(bool mute) {
  if (std::exchange(_soundMute, mute) == mute) return;

  const SoundList::ScanFunc scanSwitch{this, &SoundManager::ScanSoundSwitch};
  // Either list can hold both sounds and music, so both are scanned and the callback picks by
  // IsSound.
  _curSoundList.scan(scanSwitch);
  _otherSoundList.scan(scanSwitch);
}

void SoundManager::SetMusicMute(bool mute) {
  if (std::exchange(_musicMute, mute) == mute) return;

  const SoundList::ScanFunc scanSwitch{this, &SoundManager::ScanMusicSwitch};
  _curSoundList.scan(scanSwitch);
  _otherSoundList.scan(scanSwitch);
}

void SoundManager::InitData() {
  _soundObj = Node::Create("SoundRoot");
  _soundObj->KeepAcrossScenes();
}

void SoundManager::DoFrameUpdate(int64_t time, int /*delta*/) {
  _curTime = time;
  _curSoundList.frameScan();
  _otherSoundList.frameScan();
}

// A pooled record whose source its last user destroyed gets a new one.
Ref<SoundInfo> SoundManager::GetSoundInfo(Node& parent, bool fromPool) {
  Ref<SoundInfo> sound = fromPool && _soundPool.Count() > 0 ? _soundPool.dequeue() : MakeRef<SoundInfo>();
  sound->Parent = &parent;
  sound->CanRecyle = fromPool;
  if (!sound->AudioSource) sound->AudioSource = parent.AddComponent<AudioSource>();

  (fromPool ? _curSoundList : _otherSoundList).add(sound);
  return sound;
}

// Returns the clip that was cached before this request, so null the first time.
Ref<AudioClip> SoundManager::_getAudioClip(const Ref<SoundInfo>& sound) {
  // A copy, since the record may have another name by the time the clip arrives.
  const std::string name = sound->name;
  if (name.empty()) return nullptr;

  Ref<AudioClip> cached = _clipMap[name];
  // The callback holds its own Ref to the record, which keeps it alive until the load is over.
  const auto onLoadOver = [this, sound, name](const CallBackParms& loaded) {
    OnClipLoadOver(*sound, name, loaded.loadObject.As<AudioClip>());
  };
  GameObjectManager::GetIns().LoadObject(ToLower("sounds/" + name + ".ogg"), {this, onLoadOver}, {},
                                         ResourceType::AssetType_Audio, sound->AudioSource.Get(),
                                         ResConst::CheckBuildInRes(name));
  return cached;
}

// By now the record may have gone through the pool and be playing something else.
void SoundManager::OnClipLoadOver(SoundInfo& sound, const std::string& name, const Ref<AudioClip>& clip) {
  // Cached even if the record has moved on, so a later play of this name finds the clip.
  _clipMap[name] = clip;
  if (sound.name == name) sound.setClip(clip);
}

// The source is not stopped: a looping sound plays on until its record is used again.
bool SoundManager::ScanSound(const Ref<SoundInfo>& sound) {
  // Started at 10000 with a clip of 2000 ms, a record ends at 12000 and is pooled in the first
  // frame after that.
  if (sound->EndTime() >= _curTime) return true;

  _soundPool.enqueue(sound);
  return false;
}

bool SoundManager::ScanOtherSoundList(const Ref<SoundInfo>& sound) {
  return sound->AudioSource && sound->Parent;
}

bool SoundManager::ScanSoundSwitch(const Ref<SoundInfo>& sound) {
  if (sound->AudioSource && sound->IsSound) sound->AudioSource->SetMute(_soundMute);
  return true;
}

bool SoundManager::ScanMusicSwitch(const Ref<SoundInfo>& sound) {
  if (sound->AudioSource && !sound->IsSound) sound->AudioSource->SetMute(_musicMute);
  return true;
}

}  // namespace Tessel
