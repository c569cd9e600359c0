// The first picture or sound track of a movie file, decoded frame by frame. Private to this folder.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace engine {

// The library frees its objects through a pointer to their pointer.
template <auto kFree>
struct MediaDeleter {
  void operator()(auto* object) const { kFree(&object); }
};

template <class T, auto kFree>
using MediaPointer = std::unique_ptr<T, MediaDeleter<kFree>>;

// Throws std::runtime_error for a negative result.
void CheckMediaResult(int result);

// Everything here throws std::runtime_error for a file that is missing or damaged.
class MediaTrack {
 public:
  MediaTrack(const std::string& path, AVMediaType type);

  bool Exists() const { return _stream != nullptr; }
  // Null after the last. The frame is valid until the next call.
  AVFrame* NextFrame();
  // Seconds from the start of the track.
  double TimeOf(const AVFrame& frame) const;
  double FrameSeconds() const;

 private:
  void FeedDecoder();

  MediaPointer<AVFormatContext, avformat_close_input> _file;
  MediaPointer<AVCodecContext, avcodec_free_context> _decoder;
  MediaPointer<AVPacket, av_packet_free> _packet{av_packet_alloc()};
  MediaPointer<AVFrame, av_frame_free> _frame{av_frame_alloc()};
  const AVStream* _stream = nullptr;
};

}  // namespace engine
