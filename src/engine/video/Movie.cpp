/*
 * Decodes a movie's whole sound up front and its pictures one at a time. The picture track stays
 * one frame ahead: `_next` is the decoded frame still to come, and AdvanceTo makes it the current
 * one when its time arrives. Pixels scales the current picture, so it needs an AdvanceTo that has
 * returned true before it.
 */
#include "engine/video/Movie.h"

#include <algorithm>

extern "C" {
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace engine {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr std::size_t kScalerOverrun = 64;  // The scaler writes whole vectors, past the end of a row.

AudioSamples DecodeSound(const std::string& path) {
  AudioSamples sound{.channels = 2};
  MediaTrack track(path, AVMEDIA_TYPE_AUDIO);
  if (!track.Exists()) return sound;

  // One converter serves all frames, as it takes its settings from the first and carries its state
  // on to the next.
  const MediaPointer<SwrContext, swr_free> converter(swr_alloc());
  while (AVFrame* frame = track.NextFrame()) {
    // The converter would take channels without names for a change of format in every frame.
    if (frame->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
      av_channel_layout_default(&frame->ch_layout, frame->ch_layout.nb_channels);
    }

    const MediaPointer<AVFrame, av_frame_free> stereo(av_frame_alloc());
    av_channel_layout_default(&stereo->ch_layout, sound.channels);
    stereo->format = AV_SAMPLE_FMT_S16;
    stereo->sample_rate = sound.rate = frame->sample_rate;
    CheckMediaResult(swr_convert_frame(converter.get(), stereo.get(), frame));

    const auto* values = reinterpret_cast<const int16_t*>(stereo->data[0]);
    // The sample count is per channel, so 1024 stereo samples add 2048 values.
    sound.values.insert(sound.values.end(), values, values + stereo->nb_samples * sound.channels);
  }
  return sound;
}

}  // namespace

Movie::Movie(const std::string& path)
    : _pictures(path, AVMEDIA_TYPE_VIDEO), _sound(DecodeSound(path)), _scaler(nullptr, sws_freeContext) {
  if (_pictures.Exists()) _next = _pictures.NextFrame();
  if (!_next) throw std::runtime_error("The file has no pictures");
}

bool Movie::AdvanceTo(double seconds) {
  bool hasMoved = false;
  // Late calls skip pictures: with frames at 0, 0.04 and 0.08, a first call for 0.05 ends on the
  // one at 0.04 and keeps 0.08 waiting.
  while (_next && _pictures.TimeOf(*_next) <= seconds) {
    _endOfCurrent = _pictures.TimeOf(*_next) + _pictures.FrameSeconds();
    // `_next` points at the track's only frame, which NextFrame refills. The clone keeps the
    // picture alive, and the time must be read before that too.
    _current.reset(av_frame_clone(_next));
    _next = _pictures.NextFrame();
    hasMoved = true;
  }
  return hasMoved;
}

std::span<const uint8_t> Movie::Pixels(int width, int height) {
  // The call either returns the old scaler or frees it and makes a new one, so ownership is given
  // up first.
  _scaler.reset(sws_getCachedContext(_scaler.release(), _current->width, _current->height,
                                     static_cast<AVPixelFormat>(_current->format), width, height, AV_PIX_FMT_RGBA,
                                     SWS_BILINEAR, nullptr, nullptr, nullptr));
  if (!_scaler) throw std::runtime_error("The pictures cannot be converted");

  const int rowBytes = width * kBytesPerPixel;
  const std::size_t size = static_cast<std::size_t>(rowBytes) * height;
  _pixels.resize(size + kScalerOverrun);

  uint8_t* const planes[AV_NUM_DATA_POINTERS] = {_pixels.data()};
  const int strides[AV_NUM_DATA_POINTERS] = {rowBytes};
  CheckMediaResult(sws_scale(_scaler.get(), _current->data, _current->linesize, 0, _current->height, planes, strides));

  // Turns the picture upside down in place. Of 5 rows, 0 swaps with 4 and 1 with 3, while the
  // middle one stays.
  for (int row = 0; row < height / 2; ++row) {
    uint8_t* upper = &_pixels[row * rowBytes];
    std::swap_ranges(upper, upper + rowBytes, &_pixels[(height - 1 - row) * rowBytes]);
  }
  // The extra room for the scaler is left out of the result.
  return {_pixels.data(), size};
}

}  // namespace engine
