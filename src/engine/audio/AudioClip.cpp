/*
 * Keeps a sound as encoded bytes or raw samples until it is first heard, then turns it into a
 * buffer for the device. FromBytes opens the file only to check it and measure its length; Buffer
 * decodes it later, hands the samples over and lets go of its own copy. A length of zero marks a
 * clip that cannot be heard, and Buffer relies on it to leave bytes that failed the check
 * undecoded.
 */
#include "engine/audio/AudioClip.h"

#include <sndfile.h>

#include <algorithm>
#include <utility>

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// 57,600,000 frames, which is twenty minutes at 48 kHz and longer at lower rates.
constexpr sf_count_t kMostFrames = 48'000 * 60 * 20;

class SoundFile {
 public:
  explicit SoundFile(std::string_view bytes) : _bytes(bytes) {
    SF_VIRTUAL_IO access{.get_filelen = Size, .seek = Seek, .read = Read, .tell = Tell};
    // The library passes `this` back to the callbacks, so the object must not move while the file
    // is open.
    _file.reset(sf_open_virtual(&access, SFM_READ, &_info, this));
  }

  bool IsPlayable() const {
    return _file && (_info.channels == 1 || _info.channels == 2) && _info.samplerate > 0 && _info.frames <= kMostFrames;
  }

  float Seconds() const { return static_cast<float>(_info.frames) / _info.samplerate; }

  // Read as floats, because the library's own conversion wraps round where a lossy codec overshoots.
  AudioSamples Decode() {
    std::vector<float> levels(_info.frames * _info.channels);
    // Fewer frames may arrive than the header announced; the unread tail is cut off.
    levels.resize(sf_readf_float(_file.get(), levels.data(), _info.frames) * _info.channels);

    AudioSamples samples{.rate = _info.samplerate, .channels = _info.channels};
    samples.values.reserve(levels.size());
    for (const float level : levels) samples.values.push_back(ToInt(Clamp(level, -1.0f, 1.0f) * INT16_MAX));
    return samples;
  }

 private:
  static SoundFile& Of(void* self) { return *static_cast<SoundFile*>(self); }
  static sf_count_t Size(void* self) { return std::ssize(Of(self)._bytes); }
  static sf_count_t Tell(void* self) { return Of(self)._position; }

  static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell(self) : Size(self);
    // Keeping the position within the bytes matters to Read, because string_view::copy throws when
    // it starts beyond the end.
    return Of(self)._position = Clamp<sf_count_t>(origin + offset, 0, Size(self));
  }

  static sf_count_t Read(void* target, sf_count_t count, void* self) {
    const sf_count_t copied = Of(self)._bytes.copy(static_cast<char*>(target), count, Tell(self));
    Of(self)._position += copied;
    return copied;
  }

  std::string_view _bytes;
  sf_count_t _position = 0;
  SF_INFO _info{};
  // Declared last so that it closes first, while the members that the callbacks use still exist.
  std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> _file{nullptr, sf_close};
};

}  // namespace

Ref<AudioClip> AudioClip::FromBytes(std::string bytes) {
  Ref<AudioClip> clip = MakeRef<AudioClip>();
  clip->_file = std::move(bytes);

  const SoundFile file(clip->_file);
  if (file.IsPlayable()) {
    clip->_length = file.Seconds();
  } else {
    Log::Error(Format("Damaged sound ({0} bytes)", clip->_file.size()));
  }
  return clip;
}

Ref<AudioClip> AudioClip::FromSamples(AudioSamples samples) {
  Ref<AudioClip> clip = MakeRef<AudioClip>();
  clip->_length = static_cast<float>(samples.values.size()) / (samples.channels * samples.rate);
  clip->_samples = std::move(samples);
  return clip;
}

std::shared_ptr<AudioBuffer> AudioClip::Buffer() {
  const std::shared_ptr<AudioOutput> output = AudioOutput::Current();
  // Without an output nothing is consumed, so the clip can still be decoded once a device opens.
  if (_buffer || !output || _length == 0) return _buffer;

  // The bytes taken out of `_file` live until this statement ends, which is as long as the reader
  // views them.
  if (!_file.empty()) _samples = SoundFile(std::exchange(_file, {})).Decode();
  _buffer = std::make_shared<AudioBuffer>(output, std::exchange(_samples, {}));
  return _buffer;
}

}  // namespace engine
