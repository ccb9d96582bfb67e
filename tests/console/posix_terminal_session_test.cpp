#include "terminal_session.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "key_source.h"

namespace jubilaire {
namespace {

// What the editor asks for: its form's cells.
constexpr SessionOptions formOptions{.minimumColumns = 80, .minimumRows = 23};

// A pseudo-terminal of a given size: the program's side and the bytes it sent.
class Pty : public testing::Test {
 protected:
  void open(unsigned short columns, unsigned short rows) {
    closeAll();
    controller_ = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(controller_, 0);
    ASSERT_EQ(grantpt(controller_), 0);
    ASSERT_EQ(unlockpt(controller_), 0);
    terminal_ = ::open(ptsname(controller_), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal_, 0);
    const winsize size{rows, columns, 0, 0};
    ASSERT_EQ(ioctl(terminal_, TIOCSWINSZ, &size), 0);
    ASSERT_EQ(tcgetattr(terminal_, &before_), 0);
  }
  ~Pty() override { closeAll(); }

  void closeAll() {
    if (terminal_ >= 0) close(terminal_);
    if (controller_ >= 0) close(controller_);
    terminal_ = controller_ = -1;
  }

  std::string sent() {
    std::string bytes;
    pollfd ready{controller_, POLLIN, 0};
    char buffer[256];
    while (poll(&ready, 1, 0) > 0) {
      const ssize_t count = read(controller_, buffer, sizeof buffer);
      if (count <= 0) break;
      bytes.append(buffer, static_cast<std::size_t>(count));
    }
    return bytes;
  }

  termios modes() const {
    termios now{};
    tcgetattr(terminal_, &now);
    return now;
  }

  int controller_ = -1;
  int terminal_ = -1;
  termios before_{};
};

TEST_F(Pty, RawWhileTheSessionLastsAndRestoredAfter) {
  open(80, 23);
  {
    TerminalSession session(terminal_, terminal_);
    const termios raw = modes();
    EXPECT_EQ(raw.c_lflag & (ICANON | ECHO | ISIG), 0u);
    EXPECT_EQ(raw.c_iflag & (ICRNL | IXON), 0u);
  }
  const termios after = modes();
  EXPECT_EQ(after.c_lflag, before_.c_lflag);
  EXPECT_EQ(after.c_iflag, before_.c_iflag);
  EXPECT_EQ(sent(), "\033[0m\033[0 q\033[?25h");
}

TEST_F(Pty, ATooSmallTerminalIsLeftUntouched) {
  open(79, 40);
  EXPECT_THROW(TerminalSession(terminal_, terminal_, formOptions), TerminalTooSmall);
  open(80, 24);
  EXPECT_THROW(TerminalSession(terminal_, terminal_, {.minimumColumns = 80, .minimumRows = 25}), TerminalTooSmall);
  open(120, 22);
  try {
    TerminalSession session(terminal_, terminal_, formOptions);
    ADD_FAILURE() << "no TerminalTooSmall";
  } catch (const TerminalTooSmall& e) {
    EXPECT_STREQ(e.what(), "the terminal has 120 columns and 22 rows; at least 80 columns and 23 rows are needed");
  }
  EXPECT_EQ(modes().c_lflag, before_.c_lflag);
  EXPECT_EQ(sent(), "");
}

TEST_F(Pty, ASessionOfItsOwnScreenGivesTheEarlierScreenBack) {
  open(80, 25);
  {
    const TerminalSession session(terminal_, terminal_, {.alternateScreen = true});
    EXPECT_EQ(sent(), "\033[?1049h");
  }
  EXPECT_EQ(sent(), "\033[0m\033[0 q\033[?25h\033[?1049l");
}

TEST_F(Pty, ASmallTerminalIsTakenWhenNoSizeIsAsked) {
  open(40, 10);
  EXPECT_NO_THROW(TerminalSession(terminal_, terminal_));
}

TEST_F(Pty, ATerminalThatDoesNotKnowItsSizeIsTaken) {
  open(0, 0);
  EXPECT_NO_THROW(TerminalSession(terminal_, terminal_, formOptions));
}

TEST_F(Pty, AResizeHasTheSessionsKeysAskForARedraw) {
  open(80, 25);
  const TerminalSession session(terminal_, terminal_);
  int redraws = 0;
  const auto keys = openSessionKeys(terminal_, [&] { ++redraws; });
  ASSERT_EQ(write(controller_, "x", 1), 1);
  EXPECT_EQ(keys->readKey(), (Key{'x', 0}));
  EXPECT_EQ(redraws, 0);
  raise(SIGWINCH);
  ASSERT_EQ(write(controller_, "y", 1), 1);
  EXPECT_EQ(keys->readKey(), (Key{'y', 0}));
  EXPECT_EQ(redraws, 1);
}

TEST_F(Pty, TheSignalHandlersArePutBackAtTheEnd) {
  open(80, 25);
  const int signals[] = {SIGWINCH, SIGTSTP, SIGTERM, SIGHUP, SIGQUIT, SIGINT};
  for (const int signal : signals) std::signal(signal, SIG_IGN);
  { const TerminalSession session(terminal_, terminal_); }
  for (const int signal : signals) {
    struct sigaction now {};
    sigaction(signal, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN) << "signal " << signal;
    std::signal(signal, SIG_DFL);
  }
}

// In a child, which the stop stops: the parent sees the terminal given back
// while it is stopped, and the child sees it taken again after SIGCONT. The
// child has a process group of its own, which the parent keeps from being
// orphaned (the system ignores a stop in an orphaned group).
TEST_F(Pty, AStopGivesTheTerminalBackAndTheContinueTakesItAgain) {
  open(80, 25);
  const pid_t child = fork();
  if (child == 0) {
    setpgid(0, 0);
    const TerminalSession session(terminal_, terminal_, formOptions);
    bool redrawn = false;
    const auto keys = openSessionKeys(terminal_, [&] { redrawn = true; });
    raise(SIGTSTP);
    termios now{};
    tcgetattr(terminal_, &now);
    keys->readKey();
    _exit((now.c_lflag & ICANON) == 0 && redrawn ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_EQ(modes().c_lflag, before_.c_lflag);
  // The modes are back first, so the terminal turns the line feed into CR LF.
  EXPECT_EQ(sent(), "\x18\033[0m\033[0 q\033[?25h\033[23;1H\r\r\n\033[J");
  kill(child, SIGCONT);
  // A whole line reaches the child whether or not it has taken the terminal again.
  ASSERT_EQ(write(controller_, "x\r", 2), 2);
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace
}  // namespace jubilaire
