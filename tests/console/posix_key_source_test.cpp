/*
 * Drives FdKeySource through a real pipe: a test sends bytes into one end and reads keys from the
 * other. The TypeAhead mode decides whether bytes that are already in the pipe count as waiting
 * keys, and closing the writing end produces the end of input.
 */
#include "posix_key_source.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace jubilaire {
namespace {

struct PipeEnds {
  PipeEnds() { EXPECT_EQ(pipe(fds), 0); }
  int fds[2] = {-1, -1};
};

class Pipe : public testing::Test {
 protected:
  ~Pipe() override {
    close(ends_[0]);
    closeWriter();
  }
  void send(std::string_view bytes) { ASSERT_EQ(write(ends_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }
  void closeWriter() {
    if (ends_[1] >= 0) close(ends_[1]);
    // Marks the end as closed, so the destructor does not close the same descriptor number again
    // after a test has called this itself.
    ends_[1] = -1;
  }
  // The order of these three members matters: ends_ points into pipe_, and keys_ is constructed
  // from ends_[0].
  PipeEnds pipe_;
  int* ends_ = pipe_.fds;
  FdKeySource keys_{ends_[0], TypeAhead::Waiting};
};

TEST_F(Pipe, BytesAlreadySentAreWaitingKeys) {
  EXPECT_FALSE(keys_.keyWaiting());
  send("a\033[A");
  EXPECT_TRUE(keys_.keyWaiting());
  EXPECT_EQ(keys_.readKey(), (Key{'a', 0}));
  EXPECT_TRUE(keys_.keyWaiting());
  EXPECT_EQ(keys_.readKey(), (Key{0, upScan}));
  EXPECT_FALSE(keys_.keyWaiting());
}

// Bytes that time out into no key at all are no waiting key: discarding waiting
// keys must not go on to swallow the next key pressed.
TEST_F(Pipe, ASequenceThatComesToNothingIsNotWaiting) {
  for (const std::string_view unfinished : {"\033[1;", "\xe2\x96"}) {
    send(unfinished);
    EXPECT_FALSE(keys_.keyWaiting()) << testing::PrintToString(std::string(unfinished));
  }
  send("a");
  EXPECT_EQ(keys_.readKey(), (Key{'a', 0}));
}

TEST_F(Pipe, ScriptedKeysAreNeverWaiting) {
  // A second source on the same descriptor. The fixture's keys_ has read nothing by then, so it
  // holds none of the bytes sent here.
  FdKeySource script(ends_[0], TypeAhead::InTurn);
  send("\r\r");
  EXPECT_FALSE(script.keyWaiting());
  EXPECT_EQ(script.readKey(), (Key{13, enterScan}));
  EXPECT_FALSE(script.keyWaiting());
  EXPECT_EQ(script.readKey(), (Key{13, enterScan}));
}

TEST_F(Pipe, LoneEscapeArrivesAfterTheTimeout) {
  send("\033");
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(keys_.readKey(), (Key{27, escapeScan}));
  EXPECT_GE(std::chrono::steady_clock::now() - start, escapeTimeout);
}

TEST_F(Pipe, EndOfInputAfterTheLastKeyIsAnError) {
  send("y\033");
  closeWriter();
  EXPECT_EQ(keys_.readKey(), (Key{'y', 0}));
  // The end of input still lets the held escape out as a key. Only after that does readKey throw,
  // and it throws again on each further call.
  EXPECT_EQ(keys_.readKey(), (Key{27, escapeScan}));
  EXPECT_FALSE(keys_.keyWaiting());
  EXPECT_THROW(keys_.readKey(), EndOfInput);
  EXPECT_THROW(keys_.readKey(), EndOfInput);
}

TEST_F(Pipe, CtrlCIsTheBreakKey) {
  send("\x03");
  EXPECT_THROW(keys_.readKey(), BreakKey);
}

TEST_F(Pipe, WakeByteCallsBackWhileWaiting) {
  int wake[2];
  ASSERT_EQ(pipe2(wake, O_NONBLOCK), 0);
  int wakes = 0;
  FdKeySource keys(ends_[0], TypeAhead::Waiting, wake[0], [&] {
    ++wakes;
    send("k");
  });
  // The wake byte is there before readKey starts and no key is. The key that lets readKey return
  // comes from the callback, so without the call the test would block.
  ASSERT_EQ(write(wake[1], "x", 1), 1);
  EXPECT_EQ(keys.readKey(), (Key{'k', 0}));
  EXPECT_EQ(wakes, 1);
  close(wake[0]);
  close(wake[1]);
}

}  // namespace
}  // namespace jubilaire
