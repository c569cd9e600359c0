/*
 * Compresses mono samples into an Ogg Vorbis file held in a string. Samples go in chunks into the
 * analysis state, come out as blocks and then as packets, and the packets gather in the Ogg stream
 * until pages are flushed into the file. The headers are written on construction, Write may follow
 * any number of times, and Finish comes once, at the end.
 */
#include "packer/sound/Vorbis.h"

#include <algorithm>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace packer {
namespace {

constexpr float kQuality = 0.4f;
constexpr size_t kChunkSamples = 4096;

// Sound file libraries draw this at random, which would give every clip a new version with every run.
constexpr int kStreamSerial = 1;

class Encoder {
 public:
  explicit Encoder(int sampleRate) {
    vorbis_info_init(&_info);
    if (vorbis_encode_init_vbr(&_info, /*channels=*/1, sampleRate, kQuality) != 0) {
      throw std::runtime_error("the sound encoder does not start");
    }
    vorbis_analysis_init(&_state, &_info);
    vorbis_block_init(&_state, &_block);
    ogg_stream_init(&_stream, kStreamSerial);
    WriteHeaders();
  }

  Encoder(const Encoder&) = delete;
  Encoder& operator=(const Encoder&) = delete;

  // Cleared in reverse order of construction: the analysis state points to _info, which therefore
  // goes last.
  ~Encoder() {
    ogg_stream_clear(&_stream);
    vorbis_block_clear(&_block);
    vorbis_dsp_clear(&_state);
    vorbis_info_clear(&_info);
  }

  // The samples must not be empty, because a count of 0 would end the stream.
  void Write(std::span<const float> samples) {
    const int count = static_cast<int>(samples.size());
    std::ranges::copy(samples, vorbis_analysis_buffer(&_state, count)[0]);
    Encode(count);
  }

  std::string Finish() {
    Encode(0);
    FlushPages();
    return std::move(_file);
  }

 private:
  void WriteHeaders() {
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    ogg_packet headers[3];
    vorbis_analysis_headerout(&_state, &comment, &headers[0], &headers[1], &headers[2]);
    for (ogg_packet& header : headers) ogg_stream_packetin(&_stream, &header);
    vorbis_comment_clear(&comment);
    // Vorbis audio has to begin on a new page, so the headers are flushed on their own.
    FlushPages();
  }

  // No new samples mark the end of the clip.
  void Encode(int newSamples) {
    vorbis_analysis_wrote(&_state, newSamples);
    while (vorbis_analysis_blockout(&_state, &_block) == 1) {
      // No packet is asked for here, since the bitrate management hands them out below.
      vorbis_analysis(&_block, nullptr);
      vorbis_bitrate_addblock(&_block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&_state, &packet) == 1) ogg_stream_packetin(&_stream, &packet);
    }
  }

  void FlushPages() {
    ogg_page page;
    while (ogg_stream_flush(&_stream, &page) != 0) {
      _file.append(reinterpret_cast<const char*>(page.header), page.header_len);
      _file.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  vorbis_info _info;
  vorbis_dsp_state _state;
  vorbis_block _block;
  ogg_stream_state _stream;
  std::string _file;
};

}  // namespace

std::string EncodeVorbis(std::span<const float> samples, int sampleRate) {
  Encoder encoder(sampleRate);
  // 10000 samples go in as 4096, 4096 and 1808. An empty clip goes straight to Finish.
  for (size_t start = 0; start < samples.size(); start += kChunkSamples) {
    encoder.Write(samples.subspan(start, std::min(kChunkSamples, samples.size() - start)));
  }
  return encoder.Finish();
}

}  // namespace packer
