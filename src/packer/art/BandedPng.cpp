/*
 * Compresses horizontal bands of a picture separately and joins them into one PNG file without
 * compressing again. PngBand::Compress turns pixels into straight alpha, filters each row and
 * deflates the result into a piece that neither refers to earlier data nor ends the stream.
 * JoinPngBands strings such pieces together between one zlib header and one closing block, and
 * works out the checksum of the whole from those of the bands. ToBytes and FromBytes carry a band
 * to and from storage in between.
 */
#include "packer/art/BandedPng.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace packer {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr size_t kHeaderLength = 12;
// What a zlib stream starts with at the default level, and the empty last block that ends its deflate data.
constexpr std::string_view kZlibHeader("\x78\x9c", 2);
constexpr std::string_view kLastBlock("\x03\x00", 2);
constexpr std::string_view kSignature("\x89PNG\r\n\x1a\n", 8);

// The values 0 to 4 are the filter numbers of the PNG format and are written into the file as they
// stand, so the order must not change.
enum class Filter : uint8_t { None, Sub, Up, Average, Paeth };
using Row = std::vector<uint8_t>;

size_t RowLength(int width) {
  return static_cast<size_t>(width) * kBytesPerPixel;
}

// Straight alpha, rounded as the cairo PNG writer rounds it, so that the game sees the same pixels as from that.
void Unpremultiply(std::span<const uint32_t> pixels, Row& row) {
  for (size_t x = 0; x < pixels.size(); ++x) {
    const uint32_t pixel = pixels[x];
    const uint32_t alpha = pixel >> 24;
    uint8_t* out = &row[x * kBytesPerPixel];
    // Without alpha there is no colour to recover, and the division below would be by zero.
    if (alpha == 0) {
      std::fill_n(out, kBytesPerPixel, 0);
      continue;
    }
    // Adding half of alpha rounds to the nearest value: a channel of 64 at alpha 128 gives (16320
    // + 64) / 128 = 128.
    const auto straight = [&](int shift) {
      return static_cast<uint8_t>((((pixel >> shift) & 0xff) * 255 + alpha / 2) / alpha);
    };
    // Cairo's word holds alpha, red, green and blue from the top bits down, while PNG wants the
    // bytes red, green, blue, alpha.
    out[0] = straight(16);
    out[1] = straight(8);
    out[2] = straight(0);
    out[3] = static_cast<uint8_t>(alpha);
  }
}

// Picks the neighbour closest to left + up - upLeft. For 10, 20 and 12 the estimate is 18, the
// distances are 8, 2 and 6, and up wins. Ties must go to left, then up, then upLeft, since a PNG
// reader repeats the same choice.
uint8_t Paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left);
  const int toUp = std::abs(estimate - up);
  const int toUpLeft = std::abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<uint8_t>(left);
  return static_cast<uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

// Writes the differences modulo 256, which a reader undoes by adding. The first pixel has no left
// neighbour, so its left bytes count as zero.
void ApplyFilter(Filter filter, const Row& row, const Row& above, uint8_t* out) {
  const size_t length = row.size();
  const size_t bpp = kBytesPerPixel;
  switch (filter) {
    case Filter::None: std::copy(row.begin(), row.end(), out); return;
    case Filter::Sub:
      for (size_t i = 0; i < bpp; ++i) out[i] = row[i];
      for (size_t i = bpp; i < length; ++i) out[i] = static_cast<uint8_t>(row[i] - row[i - bpp]);
      return;
    case Filter::Up:
      for (size_t i = 0; i < length; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i]);
      return;
    case Filter::Average:
      for (size_t i = 0; i < bpp; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i] / 2);
      for (size_t i = bpp; i < length; ++i) out[i] = static_cast<uint8_t>(row[i] - (row[i - bpp] + above[i]) / 2);
      return;
    case Filter::Paeth:
      // With left and upLeft at zero the prediction is always the byte above, so the first pixel
      // needs no call.
      for (size_t i = 0; i < bpp; ++i) out[i] = static_cast<uint8_t>(row[i] - above[i]);
      for (size_t i = bpp; i < length; ++i) {
        out[i] = static_cast<uint8_t>(row[i] - Paeth(row[i - bpp], above[i], above[i - bpp]));
      }
      return;
  }
}

// The filter whose output looks smallest (the least sum of its bytes taken as signed), first of equals. The first row
// of a band takes none from the row above, which another band may hold.
void FilterRow(const Row& row, const Row* above, uint8_t* out, Row& trial) {
  constexpr std::array kAll{Filter::None, Filter::Sub, Filter::Up, Filter::Average, Filter::Paeth};
  // Only None and Sub, the first two, do without the row above. The row passed in its place
  // further down is never read by them.
  const std::span<const Filter> choices = above ? std::span(kAll) : std::span(kAll).first(2);

  uint32_t best = UINT32_MAX;
  for (const Filter filter : choices) {
    ApplyFilter(filter, row, above ? *above : row, trial.data());
    uint32_t sum = 0;
    // Taken as signed, a byte of 255 is -1 and adds 1, so small steps down cost as little as small
    // steps up.
    for (const uint8_t byte : trial) sum += static_cast<uint32_t>(std::abs(static_cast<int8_t>(byte)));
    if (sum >= best) continue;

    best = sum;
    out[0] = static_cast<uint8_t>(filter);
    std::copy(trial.begin(), trial.end(), out + 1);
  }
}

std::string Deflate(const std::vector<uint8_t>& data) {
  z_stream stream{};
  // Negative window bits give raw deflate data with no zlib header or checksum, as JoinPngBands
  // writes one of each for the whole picture.
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_FILTERED) != Z_OK) {
    throw std::runtime_error("cannot start compressing a picture");
  }
  stream.next_in = const_cast<uint8_t*>(data.data());
  stream.avail_in = static_cast<uInt>(data.size());

  std::string deflated;
  const size_t chunk = deflateBound(&stream, stream.avail_in) + 64;
  do {
    const size_t had = deflated.size();
    deflated.resize(had + chunk);
    stream.next_out = reinterpret_cast<Bytef*>(deflated.data() + had);
    stream.avail_out = static_cast<uInt>(chunk);
    // A sync flush puts out all input and ends on a byte boundary without marking a last block, so
    // another band can follow directly.
    const int status = deflate(&stream, Z_SYNC_FLUSH);
    deflated.resize(had + chunk - stream.avail_out);
    // If the output exactly filled the buffer, the loop calls once more with nothing left to do.
    // zlib reports that as Z_BUF_ERROR, which is no failure here.
    if (status != Z_OK && status != Z_BUF_ERROR) {
      deflateEnd(&stream);
      throw std::runtime_error("cannot compress a picture");
    }
  } while (stream.avail_out == 0);
  deflateEnd(&stream);
  return deflated;
}

// Highest byte first, as both PNG and the zlib checksum need it.
void AppendNumber(std::string& bytes, uint32_t number) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((number >> shift) & 0xff);
}

uint32_t NumberAt(std::string_view bytes, size_t offset) {
  uint32_t number = 0;
  for (size_t i = 0; i < 4; ++i) number = number << 8 | static_cast<uint8_t>(bytes[offset + i]);
  return number;
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  AppendNumber(png, static_cast<uint32_t>(data.size()));
  const size_t start = png.size();
  png += type;
  png += data;
  // Taken after the appends, which may move the string's memory. The sum covers type and data but
  // not the length before them.
  const auto* typeAndData = reinterpret_cast<const Bytef*>(png.data() + start);
  AppendNumber(png, static_cast<uint32_t>(crc32(0, typeAndData, static_cast<uInt>(png.size() - start))));
}

}  // namespace

PngBand PngBand::Compress(const Bitmap& rows) {
  PngBand band{.width = rows.Width(), .height = rows.Height()};
  const size_t length = RowLength(band.width);
  // Every row has one byte more than its pixels, for the filter number: 9 bytes for a width of 2.
  std::vector<uint8_t> filtered((length + 1) * band.height);
  Row row(length);
  Row above(length);
  Row trial(length);
  for (int y = 0; y < band.height; ++y) {
    Unpremultiply(rows.Row(y), row);
    FilterRow(row, y > 0 ? &above : nullptr, &filtered[(length + 1) * y], trial);
    // Filters compare with the unfiltered row above, so the plain row is kept and the older buffer
    // is reused for the next.
    std::swap(row, above);
  }
  band.checksum = static_cast<uint32_t>(adler32(1, filtered.data(), static_cast<uInt>(filtered.size())));
  band.deflated = Deflate(filtered);
  return band;
}

PngBand PngBand::FromBytes(std::string_view bytes) {
  // Width, height and checksum take four bytes each; whatever follows is the deflated data.
  if (bytes.size() < kHeaderLength) throw std::runtime_error("a band of a picture is cut short");
  return {.width = static_cast<int>(NumberAt(bytes, 0)),
          .height = static_cast<int>(NumberAt(bytes, 4)),
          .checksum = NumberAt(bytes, 8),
          .deflated = std::string(bytes.substr(kHeaderLength))};
}

std::string PngBand::ToBytes() const {
  std::string bytes;
  AppendNumber(bytes, static_cast<uint32_t>(width));
  AppendNumber(bytes, static_cast<uint32_t>(height));
  AppendNumber(bytes, checksum);
  return bytes + deflated;
}

std::string JoinPngBands(std::span<const PngBand* const> bands) {
  if (bands.empty()) throw std::runtime_error("a picture needs at least one band");

  const int width = bands.front()->width;
  int height = 0;
  std::string data(kZlibHeader);
  // Gives the checksum of no data, from which the bands' sums are built up.
  uLong checksum = adler32(0, nullptr, 0);
  for (const PngBand* band : bands) {
    if (band->width != width) throw std::runtime_error("the bands of a picture differ in width");
    height += band->height;
    data += band->deflated;
    // Combining two sums needs the length of the second part before compression, filter bytes
    // included.
    checksum = adler32_combine(checksum, band->checksum, static_cast<z_off_t>((RowLength(width) + 1) * band->height));
  }
  data += kLastBlock;
  AppendNumber(data, static_cast<uint32_t>(checksum));

  std::string header;
  AppendNumber(header, static_cast<uint32_t>(width));
  AppendNumber(header, static_cast<uint32_t>(height));
  constexpr uint8_t kDepth = 8;
  constexpr uint8_t kRgba = 6;
  // The three zeros name the standard compression and filter methods and no interlacing.
  header += {static_cast<char>(kDepth), static_cast<char>(kRgba), 0, 0, 0};

  std::string png(kSignature);
  AppendChunk(png, "IHDR", header);
  AppendChunk(png, "IDAT", data);
  AppendChunk(png, "IEND", "");
  return png;
}

}  // namespace packer
