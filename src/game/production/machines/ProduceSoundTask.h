#pragma once

#include <array>

#include "game/framework/core/SimpleTask.h"

namespace Tessel {

class MapItemProduceMachine;
class SoundInfo;

// The two work sounds of a machine. Both start afresh with every work cycle, and are loudest in the middle of the
// screen.
class ProduceSoundTask : public SimpleTask {
 public:
  explicit ProduceSoundTask(MapItemProduceMachine& machine);

  void StartPlaySound();
  void StopPlaySound();
  // For good.
  void StopAll();
  void RefreshVolumes();

  int TaskType() const override { return 2; }
  void Dispose() override {}
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  static constexpr int kSoundCount = 2;

  int SoundIdOf(int index) const;
  // Makes the sound's record at its first need. False when it cannot be made.
  bool InitSound(int index);
  void PlayProduceSound();
  float Attenuation() const;

  Handle<MapItemProduceMachine> _produceMachine;
  std::array<Ref<SoundInfo>, kSoundCount> _soundInfos;
  bool _isStart = false;
  // Milliseconds: a cycle, and what is left of it.
  int _produceAnimTime = 0;
  int _curDelay = 0;
};

}  // namespace Tessel
