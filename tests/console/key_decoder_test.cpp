#include "key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace jubilaire {
namespace {

Key extended(unsigned char scanCode) { return Key{0, scanCode}; }

struct Case {
  std::string bytes;
  std::vector<Key> keys;
};

class DecodesWholeInput : public testing::TestWithParam<Case> {};

TEST_P(DecodesWholeInput, ToPcKeys) {
  KeyDecoder decoder;
  EXPECT_EQ(decoder.feed(GetParam().bytes), GetParam().keys) << testing::PrintToString(GetParam().bytes);
  EXPECT_FALSE(decoder.partial());
}

INSTANTIATE_TEST_SUITE_P(
    KeyDecoder, DecodesWholeInput,
    testing::Values(
        Case{"aZ~", {Key{'a', 0}, Key{'Z', 0}, Key{'~', 0}}},
        Case{"\r\t", {Key{13, 28}, Key{9, 15}}},
        Case{"\x7f\b", {Key{8, 14}, Key{8, 14}}},
        Case{std::string("\x01\x03\0", 3), {Key{1, 0}, Key{3, 0}, extended(3)}},
        Case{"\x1b[A\x1b[B\x1b[C\x1b[D", {extended(72), extended(80), extended(77), extended(75)}},
        Case{"\x1bOA\x1bOD", {extended(72), extended(75)}},
        Case{"\x1b[H\x1b[1~\x1bOH\x1b[7~", {extended(71), extended(71), extended(71), extended(71)}},
        Case{"\x1b[F\x1b[4~\x1bOF\x1b[8~", {extended(79), extended(79), extended(79), extended(79)}},
        Case{"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {extended(82), extended(83), extended(73), extended(81)}},
        Case{"\x1b[Z", {extended(15)}},
        Case{"\x1bOP\x1bOS\x1b[11~\x1b[15~\x1b[21~\x1b[[E",
             {extended(59), extended(62), extended(59), extended(63), extended(68), extended(63)}},
        Case{"\x1bx\x1bQ\x1b" "1\x1b=", {extended(45), extended(16), extended(120), extended(131)}},
        Case{"\x1b[1;5Cx\x1b[200~", {Key{'x', 0}}},
        Case{"\x1b\x1b[A", {Key{27, 1}, extended(72)}},
        Case{"\x1b\r", {Key{27, 1}, Key{13, 28}}},
        Case{"\xc3\xa9\xe2\x96\x88", {Key{130, 0}, Key{219, 0}}},
        Case{"\xe2\x82\xac!", {Key{'!', 0}}},
        Case{"\xe9\r\xe2\x96" "a\x82" "b", {Key{13, 28}, Key{'a', 0}, Key{'b', 0}}}));

TEST(KeyDecoder, HoldsAnEscapeUntilTheSequenceCompletes) {
  KeyDecoder decoder;
  EXPECT_TRUE(decoder.feed("\x1b").empty());
  EXPECT_TRUE(decoder.partial());
  EXPECT_TRUE(decoder.feed("[").empty());
  EXPECT_TRUE(decoder.feed("3").empty());
  EXPECT_EQ(decoder.feed("~"), std::vector<Key>{extended(83)});
  EXPECT_FALSE(decoder.partial());
}

TEST(KeyDecoder, LoneEscapeOnlyAfterTheTimeout) {
  KeyDecoder decoder;
  decoder.feed("\x1b");
  EXPECT_TRUE(decoder.expire(escapeTimeout - std::chrono::milliseconds(1)).empty());
  EXPECT_TRUE(decoder.partial());
  EXPECT_EQ(decoder.expire(escapeTimeout), (std::vector<Key>{Key{27, 1}}));
  EXPECT_FALSE(decoder.partial());
}

TEST(KeyDecoder, UnfinishedSequencesAfterTheTimeout) {
  KeyDecoder decoder;
  decoder.feed("\x1b[");
  EXPECT_EQ(decoder.expire(escapeTimeout), std::vector<Key>{extended(26)});
  decoder.feed("\x1b[1;");
  EXPECT_TRUE(decoder.expire(escapeTimeout).empty());
  EXPECT_FALSE(decoder.partial());
  decoder.feed("\xe2\x96");
  EXPECT_TRUE(decoder.partial());
  EXPECT_TRUE(decoder.expire(escapeTimeout).empty());
  EXPECT_EQ(decoder.feed("a"), (std::vector<Key>{Key{'a', 0}}));
}

}  // namespace
}  // namespace jubilaire
