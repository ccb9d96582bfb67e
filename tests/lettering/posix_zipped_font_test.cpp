/*
 * Checks that a font packed in a zip file reads the same as the plain font, and that damaged or
 * unsuitable zips are refused with an exact message. The zip is built in memory with zlib, and the
 * bad cases are mostly made by cutting or overwriting its bytes, so they depend on the header
 * layout written by zipOf.
 */
#include "art_error.h"
#include "figlet_font.h"

#include "font_fixtures.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

namespace jubilaire {
namespace {

// Lowest byte first, as zip headers store numbers: 45 in two bytes gives 0x2D, 0x00.
std::string littleEndian(unsigned value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  return bytes;
}

// A zip file holding `content` deflated, streamed as toilet's fonts are: the
// sizes left for zip64 to give.
std::string zipOf(const std::string& content) {
  z_stream z{};
  // Negative window bits give a raw deflate stream without zlib's own header and trailer, which is
  // what a zip entry holds.
  deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // With room for the worst case, one deflate call with Z_FINISH can write the whole stream; the
  // string is cut to the bytes really written afterwards.
  std::string deflated(deflateBound(&z, content.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(content.data()));
  z.avail_in = static_cast<uInt>(content.size());
  z.next_out = reinterpret_cast<Bytef*>(deflated.data());
  z.avail_out = static_cast<uInt>(deflated.size());
  deflate(&z, Z_FINISH);
  deflated.resize(z.total_out);
  deflateEnd(&z);
  // The checksum covers the unpacked content, not the deflated bytes.
  const auto crc = crc32(0, reinterpret_cast<const Bytef*>(content.data()), static_cast<uInt>(content.size()));
  // The fields before the checksum take 14 bytes, so it fills bytes 14 to 17; the WrongChecksum
  // case relies on that. The entry's name is the single byte "-".
  return "PK\x03\x04" + littleEndian(45, 2) + littleEndian(0, 2) + littleEndian(8, 2) + littleEndian(0, 4) +
         littleEndian(static_cast<unsigned>(crc), 4) + littleEndian(0xFFFFFFFF, 4) + littleEndian(0xFFFFFFFF, 4) +
         littleEndian(1, 2) + littleEndian(0, 2) + "-" + deflated;
}

TEST(ZippedFont, IsReadAsTheFontItHolds) {
  const LetterStyle zipped = figletStyle(zipOf(toiletFont()));
  const LetterStyle plain = figletStyle(toiletFont());
  EXPECT_EQ(zipped.glyphs, plain.glyphs);
  EXPECT_EQ(zipped.rowCount, plain.rowCount);
}

struct BadZip {
  const char* name;
  std::string bytes;
  std::string cause;
};

void PrintTo(const BadZip& c, std::ostream* os) { *os << c.name; }

class BadZippedFont : public testing::TestWithParam<BadZip> {};

// Reaching FAIL means that no error was thrown; the message must match in full.
TEST_P(BadZippedFont, IsRefusedWithItsCause) {
  try {
    figletStyle(GetParam().bytes);
    FAIL() << "read";
  } catch (const ArtError& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().cause);
  }
}

const std::string zipped = zipOf(toiletFont());

// Twenty bytes end inside the 30-byte fixed header, while half the file ends in the data. Nine MiB
// of blanks is 9437184 bytes, over the limit of 8388608, however small it deflates. A zip inside a
// zip is unpacked once, and what comes out starts with PK.
INSTANTIATE_TEST_SUITE_P(
    Causes, BadZippedFont,
    testing::Values(BadZip{"CutShort", zipped.substr(0, zipped.size() / 2),
                           "the FIGlet font is a zip file that cannot be read: its data is damaged or cut short"},
                    BadZip{"HeaderCutShort", zipped.substr(0, 20),
                           "the FIGlet font is a zip file that cannot be read: it is cut short"},
                    BadZip{"WrongChecksum", zipped.substr(0, 14) + "\x01\x02\x03\x04" + zipped.substr(18),
                           "the FIGlet font is a zip file that cannot be read: its data does not match its checksum"},
                    BadZip{"LargerThanAnyFont", zipOf(std::string(9 * 1024 * 1024, ' ')),
                           "the FIGlet font is a zip file that cannot be read: it holds more than 8388608 bytes"},
                    BadZip{"ZipOfAZip", zipOf(zipped),
                           "the file is not a FIGlet font: it does not start with flf2a or tlf2a"}),
    [](const testing::TestParamInfo<BadZip>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jubilaire
