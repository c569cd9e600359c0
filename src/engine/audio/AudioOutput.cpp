/*
 * Wraps OpenAL in an output that owns the device and context, buffers that hold samples, and
 * voices that play them. The open output is found through a weak pointer, so looking it up does
 * not keep it alive. A voice holds its buffer and the buffer holds the output, which puts off
 * closing the context until the last of them is gone.
 */
#include "engine/audio/AudioOutput.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <fcntl.h>
#include <unistd.h>

#include <cmath>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

std::weak_ptr<AudioOutput> currentOutput;

// On a machine without sound the drivers print a screenful of complaints while they search.
ALCdevice* OpenDeviceQuietly() {
  const int terminal = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  close(nowhere);

  ALCdevice* device = alcOpenDevice(nullptr);
  dup2(terminal, STDERR_FILENO);
  close(terminal);
  return device;
}

}  // namespace

std::shared_ptr<AudioOutput> AudioOutput::Open() {
  if (std::shared_ptr<AudioOutput> open = Current()) return open;

  auto output = std::make_shared<AudioOutput>();
  // A constructor cannot return null, so success shows in whether a context became current. After
  // a failure the destructor finds none and does nothing.
  if (!alcGetCurrentContext()) return nullptr;

  currentOutput = output;
  return output;
}

std::shared_ptr<AudioOutput> AudioOutput::Current() {
  return currentOutput.lock();
}

AudioOutput::AudioOutput() {
  ALCdevice* device = OpenDeviceQuietly();
  if (!device) return;

  if (ALCcontext* context = alcCreateContext(device, nullptr)) {
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // Sources work out their own loudness.
  } else {
    alcCloseDevice(device);
  }
}

AudioOutput::~AudioOutput() {
  ALCcontext* context = alcGetCurrentContext();
  if (!context) return;

  ALCdevice* device = alcGetContextsDevice(context);
  // A context must not be current when it is destroyed, and a device closes only once its contexts
  // are gone.
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

AudioBuffer::AudioBuffer(std::shared_ptr<AudioOutput> output, const AudioSamples& samples)
    : _output(std::move(output)) {
  alGenBuffers(1, &_name);
  alBufferData(_name, samples.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.values.data(),
               static_cast<ALsizei>(samples.values.size() * sizeof(int16_t)), samples.rate);
}

AudioBuffer::~AudioBuffer() {
  alDeleteBuffers(1, &_name);
}

AudioVoice::AudioVoice(std::shared_ptr<AudioBuffer> buffer, const VoiceMix& mix, float startSeconds)
    : _buffer(std::move(buffer)) {
  alGenSources(1, &_name);
  alSourcei(_name, AL_BUFFER, static_cast<ALint>(_buffer->Name()));
  alSourcef(_name, AL_SEC_OFFSET, startSeconds);
  SetMix(mix);
  alSourcePlay(_name);
}

AudioVoice::~AudioVoice() {
  // This runs before `_buffer` is released; OpenAL refuses to delete a buffer that a source still
  // uses.
  alDeleteSources(1, &_name);
}

void AudioVoice::SetMix(const VoiceMix& mix) {
  alSourcef(_name, AL_GAIN, mix.gain);
  alSourcef(_name, AL_PITCH, mix.pitch);
  alSourcei(_name, AL_LOOPING, mix.loops);
  // Places the sound on a half circle in front of the listener: a pan of 0.5 gives x 0.5 and z
  // about -0.87. The pan must stay within -1..1, or the root has no real value.
  alSource3f(_name, AL_POSITION, mix.pan, 0, -std::sqrt(1 - mix.pan * mix.pan));
}

bool AudioVoice::IsSounding() const {
  ALint state = AL_STOPPED;
  alGetSourcei(_name, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

}  // namespace engine
