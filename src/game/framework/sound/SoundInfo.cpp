/*
 * Starts a clip on the record's source and keeps its length in milliseconds, on which EndTime
 * depends.
 */
#include "game/framework/sound/SoundInfo.h"

#include "engine/audio/AudioSource.h"

namespace Tessel {

void SoundInfo::setClip(const Ref<AudioClip>& clip) {
  if (!AudioSource) return;

  _clipLength = clip ? ToInt(clip->Length() * 1000) : kLengthWithoutClip;
  if (!clip) return;

  AudioSource->SetClip(clip);
  AudioSource->Play();
}

}  // namespace Tessel
