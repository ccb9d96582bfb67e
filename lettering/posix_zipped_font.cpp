#include "zipped_font.h"

#include "art_error.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace jubilaire {

namespace {

constexpr std::size_t localHeaderSize = 30;
constexpr unsigned deflated = 8;
// Larger than the largest font there is, so that a zip bomb stops early.
constexpr std::size_t largestFont = 8 * 1024 * 1024;

[[noreturn]] void unreadable(const std::string& why) {
  throw ArtError("the FIGlet font is a zip file that cannot be read: " + why);
}

unsigned littleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
  unsigned value = 0;
  for (std::size_t i = size; i-- > 0;) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The deflated stream after the local header, inflated up to the largest
// font; the sizes in the header may be left out (zip64, streamed), the end
// of the stream is what counts.
std::string inflated(std::string_view stream) {
  z_stream z{};
  if (inflateInit2(&z, -MAX_WBITS) != Z_OK) unreadable("zlib does not start");
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  z.avail_in = static_cast<uInt>(stream.size());
  std::string out;
  std::array<char, 16384> buffer{};
  int status = Z_OK;
  while (status == Z_OK && out.size() <= largestFont) {
    z.next_out = reinterpret_cast<Bytef*>(buffer.data());
    z.avail_out = static_cast<uInt>(buffer.size());
    status = inflate(&z, Z_NO_FLUSH);
    out.append(buffer.data(), buffer.size() - z.avail_out);
  }
  inflateEnd(&z);
  if (out.size() > largestFont) unreadable("it holds more than " + std::to_string(largestFont) + " bytes");
  if (status != Z_STREAM_END) unreadable("its data is damaged or cut short");
  return out;
}

}  // namespace

std::string unzippedFont(std::string_view bytes) {
  if (bytes.size() < localHeaderSize) unreadable("it is cut short");
  if (littleEndian(bytes, 8, 2) != deflated) unreadable("its font is not deflated");
  const std::size_t dataAt = localHeaderSize + littleEndian(bytes, 26, 2) + littleEndian(bytes, 28, 2);
  if (dataAt > bytes.size()) unreadable("it is cut short");
  std::string font = inflated(bytes.substr(dataAt));
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(font.data()), static_cast<uInt>(font.size()));
  if (crc != littleEndian(bytes, 14, 4)) unreadable("its data does not match its checksum");
  return font;
}

}  // namespace jubilaire
