#pragma once

#include <optional>
#include <unordered_map>

#include "game/framework/containers/SimpleList.h"
#include "game/framework/containers/SimpleQueue.h"
#include "game/framework/core/ISubSystem.h"
#include "game/framework/sound/SoundInfo.h"

namespace Tessel {

// Plays clips by name, under one mute switch for sounds and one for music. Without a parent a clip plays on a pooled
// source of the sound root; with one it gets a source of its own there, which lasts as long as that node.
class SoundManager : public Object, public ISubSystem {
 public:
  SoundManager();

  // All are null for a volume too low to hear. A sound is also null when the same name was played a moment ago.
  Ref<SoundInfo> PlaySoundByName(const std::string& name, Node* parent, float volume, float pitch, bool loop);
  Ref<SoundInfo> PlayMusicByName(const std::string& name, Node* parent, float volume, float pitch, bool loop);
  Ref<SoundInfo> PlaySound(const std::string& clipname, Node* parent, float volume, float pitch, bool loop,
                           bool isSound);

  // As a parent it gives a sound that is not pooled.
  Handle<Node> SoundRoot() const { return _soundObj; }

  bool SoundMute() const { return _soundMute; }
  void SetSoundMute(bool mute);
  bool MusicMute() const { return _musicMute; }
  void SetMusicMute(bool mute);

  void InitData() override;
  void DisposeData() override {}
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  Ref<SoundInfo> GetSoundInfo(Node& parent, bool fromPool);
  Ref<AudioClip> _getAudioClip(const Ref<SoundInfo>& sound);
  void OnClipLoadOver(SoundInfo& sound, const std::string& name, const Ref<AudioClip>& clip);
  bool ScanSound(const Ref<SoundInfo>& sound);
  static bool ScanOtherSoundList(const Ref<SoundInfo>& sound);
  // They keep every record, for a scan of both lists.
  bool ScanSoundSwitch(const Ref<SoundInfo>& sound);
  bool ScanMusicSwitch(const Ref<SoundInfo>& sound);

  std::optional<int> DuplicatesCheck;  // Least milliseconds between two plays of one name.
  using SoundList = SimpleList<Ref<SoundInfo>>;

  SoundList _otherSoundList;
  SoundList _curSoundList;
  SimpleQueue<Ref<SoundInfo>> _soundPool;
  Handle<Node> _soundObj;
  std::unordered_map<std::string, Ref<AudioClip>> _clipMap;
  std::unordered_map<std::string, int64_t> _lastPlayTimeDic;
  bool _soundMute = false;
  bool _musicMute = false;
  int64_t _curTime = 0;
};

}  // namespace Tessel
