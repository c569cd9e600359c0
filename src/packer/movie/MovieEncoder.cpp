/*
 * Encodes a film to an MP4 in memory, with MPEG-4 video and mono AAC sound. EncodeMovie opens both
 * encoders, writes the header, and then alternates pictures with the sound that belongs to them,
 * so neither stream runs far ahead. At the end both encoders are drained before the trailer is
 * written and the bytes are copied out. A failed FFmpeg call that goes through Check ends the work
 * with an exception, and the owning types release what was allocated.
 */
#include "packer/movie/MovieEncoder.h"

#include <stdexcept>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace packer {
namespace {

constexpr int kVideoQuantiser = 3;
constexpr int kSoundBitRate = 64000;

// FFmpeg reports errors as negative numbers. Positive results, such as the row count from
// sws_scale, are successes.
void Check(int result) {
  if (result >= 0) return;

  char reason[AV_ERROR_MAX_STRING_SIZE];
  av_strerror(result, reason, sizeof reason);
  throw std::runtime_error(std::string("the movie encoder failed: ") + reason);
}

// FFmpeg's free functions take the address of a pointer in order to clear it, so the deleter
// passes that of its own parameter.
template <class T, void (*Free)(T**)>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(&object); })>;
using Frame = Owned<AVFrame, av_frame_free>;
using Codec = Owned<AVCodecContext, avcodec_free_context>;

Codec VideoCodec(const Film& film) {
  Codec codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_MPEG4)));
  codec->width = film.width;
  codec->height = film.height;
  codec->pix_fmt = AV_PIX_FMT_YUV420P;
  codec->time_base = {1, kFramesPerSecond};
  // Equal bounds pin the quantiser, so the bit rate varies with the picture instead of the
  // quality.
  codec->qmin = kVideoQuantiser;
  codec->qmax = kVideoQuantiser;
  return codec;
}

Codec SoundCodec(const Film& film) {
  Codec codec(avcodec_alloc_context3(avcodec_find_encoder(AV_CODEC_ID_AAC)));
  codec->sample_fmt = AV_SAMPLE_FMT_FLTP;
  codec->sample_rate = film.sampleRate;
  // One tick is one sample, which lets SoundFrame use a sample index as its timestamp.
  codec->time_base = {1, film.sampleRate};
  codec->bit_rate = kSoundBitRate;
  av_channel_layout_default(&codec->ch_layout, 1);
  return codec;
}

Frame VideoFrame(const Bitmap& picture, int index) {
  Frame frame(av_frame_alloc());
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = picture.Width();
  frame->height = picture.Height();
  frame->pts = index;
  Check(av_frame_get_buffer(frame.get(), 0));

  const std::unique_ptr<SwsContext, decltype(&sws_freeContext)> converter(
      sws_getContext(frame->width, frame->height, AV_PIX_FMT_RGB32, frame->width, frame->height, AV_PIX_FMT_YUV420P,
                     SWS_BILINEAR | SWS_BITEXACT, nullptr, nullptr, nullptr),
      sws_freeContext);
  // The pixels are packed in a single plane, so the other pointers stay null. The stride is taken
  // from cairo because its rows may be padded.
  const uint8_t* planes[4] = {reinterpret_cast<const uint8_t*>(picture.Row(0).data())};
  const int strides[4] = {cairo_image_surface_get_stride(picture.Surface())};
  Check(sws_scale(converter.get(), planes, strides, 0, frame->height, frame->data, frame->linesize));
  return frame;
}

Frame SoundFrame(std::span<const float> sound, size_t first, int count) {
  Frame frame(av_frame_alloc());
  frame->format = AV_SAMPLE_FMT_FLTP;
  frame->nb_samples = count;
  frame->pts = static_cast<int64_t>(first);
  av_channel_layout_default(&frame->ch_layout, 1);
  Check(av_frame_get_buffer(frame.get(), 0));

  auto* samples = reinterpret_cast<float*>(frame->data[0]);
  // Past the end of the sound comes silence: with 1500 samples, a block of 1024 from 1024 on has
  // 476 of them and 548 zeros.
  for (int i = 0; i < count; ++i) samples[i] = first + i < sound.size() ? sound[first + i] : 0;
  return frame;
}

// An MP4 file that grows in memory.
class Container {
 public:
  Container() {
    Check(avformat_alloc_output_context2(&_format, nullptr, "mp4", nullptr));
    _format->flags |= AVFMT_FLAG_BITEXACT;
    Check(avio_open_dyn_buf(&_format->pb));
  }

  Container(const Container&) = delete;

  ~Container() {
    uint8_t* bytes = nullptr;
    // Freeing the format context does not free this buffer, so it is closed and released first.
    avio_close_dyn_buf(_format->pb, &bytes);
    av_free(bytes);
    avformat_free_context(_format);
  }

  AVStream& AddStream(AVCodecContext& codec) {
    // The flags only take effect if set before the encoder is opened. The parameters are copied
    // after that, when the codec header MP4 needs exists.
    codec.flags |= AV_CODEC_FLAG_GLOBAL_HEADER | AV_CODEC_FLAG_BITEXACT;
    Check(avcodec_open2(&codec, codec.codec, nullptr));
    AVStream* stream = avformat_new_stream(_format, nullptr);
    stream->time_base = codec.time_base;
    Check(avcodec_parameters_from_context(stream->codecpar, &codec));
    return *stream;
  }

  void Start() { Check(avformat_write_header(_format, nullptr)); }

  // No frame ends the stream.
  void Encode(AVCodecContext& codec, const AVStream& stream, const AVFrame* frame) {
    Check(avcodec_send_frame(&codec, frame));
    const Owned<AVPacket, av_packet_free> packet(av_packet_alloc());
    // One frame may yield no packet or several, as encoders hold frames back.
    while (avcodec_receive_packet(&codec, packet.get()) == 0) {
      if (codec.codec_type == AVMEDIA_TYPE_VIDEO) packet->duration = 1;
      // Writing the header may change a stream's time base, so it is read here and not assumed to
      // be the codec's.
      av_packet_rescale_ts(packet.get(), codec.time_base, stream.time_base);
      packet->stream_index = stream.index;
      Check(av_interleaved_write_frame(_format, packet.get()));
    }
  }

  std::string Finish() {
    Check(av_write_trailer(_format));
    uint8_t* bytes = nullptr;
    const int size = avio_get_dyn_buf(_format->pb, &bytes);
    // The buffer still belongs to the context, and the destructor frees it, so the bytes are
    // copied.
    return std::string(reinterpret_cast<const char*>(bytes), size);
  }

 private:
  AVFormatContext* _format = nullptr;
};

}  // namespace

std::string EncodeMovie(const Film& film) {
  av_log_set_level(AV_LOG_ERROR);
  const Codec video = VideoCodec(film);
  const Codec sound = SoundCodec(film);
  Container container;
  const AVStream& videoStream = container.AddStream(*video);
  const AVStream& soundStream = container.AddStream(*sound);
  container.Start();

  size_t nextSample = 0;
  for (int frame = 0; frame < film.frameCount; ++frame) {
    container.Encode(*video, videoStream, VideoFrame(film.drawFrame(frame), frame).get());

    // Multiplying first avoids drift from rounding. At 22050 samples and 15 frames a second,
    // picture 0 ends at sample 1470, so blocks of 1024 start at 0 and 1024. Picture 1 ends at 2940
    // and needs just the block at 2048.
    const size_t endSample = static_cast<size_t>(frame + 1) * film.sampleRate / kFramesPerSecond;
    // frame_size is set when the encoder is opened, so AddStream must have run.
    for (; nextSample < endSample; nextSample += sound->frame_size) {
      container.Encode(*sound, soundStream, SoundFrame(film.sound, nextSample, sound->frame_size).get());
    }
  }
  container.Encode(*video, videoStream, nullptr);
  container.Encode(*sound, soundStream, nullptr);
  return container.Finish();
}

}  // namespace packer
