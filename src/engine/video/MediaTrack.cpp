/*
 * Opens one stream of a media file and decodes it on demand. The constructor finds the stream and
 * readies its decoder; NextFrame then pulls frames and calls FeedDecoder whenever the decoder
 * wants more data. Callers check Exists first, because without a stream there is no decoder to
 * pull from and no time base.
 */
#include "engine/video/MediaTrack.h"

#include <array>

namespace engine {

void CheckMediaResult(int result) {
  if (result >= 0) return;

  std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
  av_strerror(result, reason.data(), reason.size());
  throw std::runtime_error(reason.data());
}

MediaTrack::MediaTrack(const std::string& path, AVMediaType type) {
  av_log_set_level(AV_LOG_QUIET);

  // The prefix keeps a name from being taken for one of the library's network protocols.
  AVFormatContext* file = nullptr;
  CheckMediaResult(avformat_open_input(&file, ("file:" + path).c_str(), nullptr, nullptr));
  // Owned from here on, so a later throw still closes the file.
  _file.reset(file);
  CheckMediaResult(avformat_find_stream_info(file, nullptr));

  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(file, type, -1, -1, &codec, 0);
  // A missing stream is no error: `_stream` stays null and Exists reports it.
  if (index == AVERROR_STREAM_NOT_FOUND) return;
  CheckMediaResult(index);

  _stream = file->streams[index];
  _decoder.reset(avcodec_alloc_context3(codec));
  CheckMediaResult(avcodec_parameters_to_context(_decoder.get(), _stream->codecpar));
  CheckMediaResult(avcodec_open2(_decoder.get(), codec, nullptr));
}

AVFrame* MediaTrack::NextFrame() {
  int result = 0;
  while ((result = avcodec_receive_frame(_decoder.get(), _frame.get())) == AVERROR(EAGAIN)) FeedDecoder();
  if (result == AVERROR_EOF) return nullptr;

  CheckMediaResult(result);
  return _frame.get();
}

// With a time base of 1/1000, a start of 500 and a timestamp of 1500, this gives 1 second.
double MediaTrack::TimeOf(const AVFrame& frame) const {
  const int64_t start = _stream->start_time == AV_NOPTS_VALUE ? 0 : _stream->start_time;
  return static_cast<double>(frame.best_effort_timestamp - start) * av_q2d(_stream->time_base);
}

// The inverse of the average rate: 25 frames a second give 0.04. An unknown rate gives 0.
double MediaTrack::FrameSeconds() const {
  return _stream->avg_frame_rate.num > 0 ? av_q2d(av_inv_q(_stream->avg_frame_rate)) : 0;
}

void MediaTrack::FeedDecoder() {
  av_packet_unref(_packet.get());
  const int result = av_read_frame(_file.get(), _packet.get());
  // A null packet tells the decoder that the input is over, so it hands out the frames it still
  // holds and then reports the end.
  if (result == AVERROR_EOF) return CheckMediaResult(avcodec_send_packet(_decoder.get(), nullptr));

  CheckMediaResult(result);
  // Packets of other streams are dropped; NextFrame just asks again.
  if (_packet->stream_index == _stream->index) CheckMediaResult(avcodec_send_packet(_decoder.get(), _packet.get()));
}

}  // namespace engine
