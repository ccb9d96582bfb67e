/*
 * Feeds bytes through an anonymous Windows pipe into a ScriptKeySource and checks the keys, breaks
 * and end of input that come out. The fixture owns both ends of the pipe, and a test sends its
 * whole script before the first readKey, so one thread can do both. Closing the write end is what
 * marks the end of a script.
 */
#include "win32_key_source.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include "key_source.h"

namespace jubilaire {
namespace {

// A script of key bytes on a Windows pipe, as JUBLCFG.EXE reads one.
class ScriptPipe : public testing::Test {
 protected:
  ScriptPipe() { EXPECT_TRUE(CreatePipe(&reader_, &writer_, nullptr, 0)); }
  ~ScriptPipe() override {
    CloseHandle(reader_);
    closeWriter();
  }
  void send(std::string_view bytes) {
    DWORD written = 0;
    ASSERT_TRUE(WriteFile(writer_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr));
    ASSERT_EQ(written, bytes.size());
  }
  void closeWriter() {
    // The null check lets a test close the writer early and the destructor call this again without
    // closing the handle twice.
    if (writer_) CloseHandle(writer_);
    writer_ = nullptr;
  }
  HANDLE reader_ = nullptr;
  HANDLE writer_ = nullptr;
};

TEST_F(ScriptPipe, GivesTheKeysOfTheBytesInTurn) {
  ScriptKeySource keys(reader_);
  send("a\033[A\r\xe2\x96\x88");
  EXPECT_FALSE(keys.keyWaiting());
  // Eight bytes make four keys: ESC [ A is the up arrow, and the three UTF-8 bytes of the full
  // block become its code page 437 byte, 219.
  const Key expected[] = {{'a', 0}, {0, 72}, {13, 28}, {219, 0}};
  for (const Key key : expected) EXPECT_EQ(keys.readKey(), key);
}

TEST_F(ScriptPipe, EscapeAloneIsTheEscapeKeyOnceTheTimeoutHasRunOut) {
  ScriptKeySource keys(reader_);
  send("\033");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(keys.readKey(), (Key{27, 1}));
  EXPECT_GE(std::chrono::steady_clock::now() - start, escapeTimeout);
}

TEST_F(ScriptPipe, CtrlCBreaksAndTheEndOfTheScriptEndsTheInput) {
  ScriptKeySource keys(reader_);
  send("\x03x");
  // Bytes already in the pipe stay readable after the close, so x still arrives before the end.
  closeWriter();
  EXPECT_THROW(keys.readKey(), BreakKey);
  EXPECT_EQ(keys.readKey(), (Key{'x', 0}));
  EXPECT_THROW(keys.readKey(), EndOfInput);
}

}  // namespace
}  // namespace jubilaire
