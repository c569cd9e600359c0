#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class SoundInfo;

// Plays one background track at a time. On a change the old track fades out while the new one waits at its lowest
// volume, and then the new one fades in.
class BgMusicModule : public BaseGameModule {
 public:
  BgMusicModule();

  void InitData() override;
  void OnStaticInit() override;
  void DoFrameUpdate(int64_t currentTime, int delta) override;

  // Switches to the clip of that name or, without a name, to that of the Sound row. Id 0 fades into silence.
  void AddPlayMusic(int musicId, const std::string& name = {});

 private:
  void DisApearMusic(int delta);
  void ApearMusic(int delta);
  void StopFadingMusic();
  float AdvanceFade(int delta, int duration);

  Ref<SoundInfo> _currMusic;
  Ref<SoundInfo> _disapearMusic;
  int _disapearTime = 2500;  // Milliseconds, like the next.
  int _apearTime = 1000;
  float _disAppearMaxVolume = 0;
  float _appearMaxVolume = 1;
  float _appearMinVolume = 0;
  float _costTime = 0;  // Shared by both fades.
  bool _needDisapear = false;
  bool _needApear = false;
  Handle<Node> _musicRoot;
};

}  // namespace Tessel
