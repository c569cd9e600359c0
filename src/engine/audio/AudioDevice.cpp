/*
 * Opens the shared sound output, or logs a warning and leaves it null.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioOutput.h"
#include "engine/base/Log.h"

namespace engine {

AudioDevice::AudioDevice() : _output(AudioOutput::Open()) {
  if (!_output) Log::Warning("No sound device could be opened; playing in silence");
}

}  // namespace engine
