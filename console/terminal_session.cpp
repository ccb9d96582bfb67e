#include "terminal_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

namespace jubilaire {
namespace {

// The parts joined into one run of bytes when compiling, with no terminating zero.
template <std::size_t... Sizes>
constexpr std::array<char, (Sizes + ...) - sizeof...(Sizes)> joined(const char (&... parts)[Sizes]) {
  std::array<char, (Sizes + ...) - sizeof...(Sizes)> bytes{};
  std::size_t at = 0;
  for (const std::string_view part : {std::string_view(parts, Sizes - 1)...})
    for (const char byte : part) bytes[at++] = byte;
  return bytes;
}

// Default colours, the terminal's own cursor shape and a visible cursor.
constexpr char resetString[] = "\033[0m\033[0 q\033[?25h";
constexpr char enterAlternateScreen[] = "\033[?1049h";
constexpr char leaveAlternateScreen[] = "\033[?1049l";
constexpr char cancelSequence[] = "\x18";
// The programs draw from the top left, so below the form is below row 23.
constexpr char belowTheForm[] = "\033[23;1H\r\n";
static_assert(TerminalSession::minimumRows == 23);
// For a signal: first cancels any half-sent sequence, last starts a fresh line
// for the shell below the form, or goes back to the earlier screen, whose cursor
// comes back too.
constexpr auto restoreForShell = joined(cancelSequence, resetString, belowTheForm);
constexpr auto restoreForEarlierScreen = joined(cancelSequence, resetString, leaveAlternateScreen);
constexpr std::string_view restoreStrings[] = {
    {restoreForShell.data(), restoreForShell.size()},
    {restoreForEarlierScreen.data(), restoreForEarlierScreen.size()},
};

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the signal handlers need, set up before they are installed.
volatile sig_atomic_t signalOutputFd = -1;
volatile sig_atomic_t signalRestore = 0;
volatile sig_atomic_t signalInputFd = -1;
termios savedModes{};
termios sessionModes{};
int resizeWrite = -1;

void sendBytes(int fd, std::string_view bytes) {
  [[maybe_unused]] const ssize_t written = write(fd, bytes.data(), bytes.size());
}

// Async-signal-safe, as are the two below.
void giveTerminalBack() {
  if (signalInputFd >= 0) tcsetattr(signalInputFd, TCSANOW, &savedModes);
  if (signalOutputFd >= 0) sendBytes(signalOutputFd, restoreStrings[signalRestore]);
}

// The wake byte has the whole screen drawn again, as after a resize.
void takeTerminalAgain() {
  if (signalInputFd >= 0) tcsetattr(signalInputFd, TCSANOW, &sessionModes);
  if (signalOutputFd >= 0 && signalRestore == 1) sendBytes(signalOutputFd, enterAlternateScreen);
  if (resizeWrite >= 0) sendBytes(resizeWrite, "\1");
}

void setHandler(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  for (const int ending : endingSignals) sigaddset(&action.sa_mask, ending);
  sigaction(signal, &action, nullptr);
}

extern "C" void endOnSignal(int signal) {
  giveTerminalBack();
  setHandler(signal, SIG_DFL);
  raise(signal);
}

// Stops as the shell expects, with the terminal as the shell left it, and takes
// it again on SIGCONT.
extern "C" void stopOnSignal(int) {
  const int savedErrno = errno;
  giveTerminalBack();
  setHandler(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  raise(SIGTSTP);
  setHandler(SIGTSTP, stopOnSignal);
  takeTerminalAgain();
  errno = savedErrno;
}

extern "C" void noteResize(int) {
  const int savedErrno = errno;
  sendBytes(resizeWrite, "\1");
  errno = savedErrno;
}

void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

void checkSize(int outputFd) {
  winsize size{};
  if (ioctl(outputFd, TIOCGWINSZ, &size) != 0) return;
  if (size.ws_col == 0 && size.ws_row == 0) return;  // a terminal that does not know its size
  if (size.ws_col < TerminalSession::minimumColumns || size.ws_row < TerminalSession::minimumRows) {
    throw TerminalTooSmall(size.ws_col, size.ws_row);
  }
}

termios rawModes(termios modes) {
  modes.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

}  // namespace

TerminalTooSmall::TerminalTooSmall(int columns, int rows)
    : std::runtime_error("the terminal has " + std::to_string(columns) + " columns and " + std::to_string(rows) +
                         " rows; at least " + std::to_string(TerminalSession::minimumColumns) + " columns and " +
                         std::to_string(TerminalSession::minimumRows) + " rows are needed") {}

// The handlers come before the changes they undo.
TerminalSession::TerminalSession(int inputFd, int outputFd, SessionOptions options) {
  if (options.checkSize) checkSize(outputFd);
  try {
    openResizePipe();
    installSignalHandlers();
    resetOutputAtEnd(outputFd, options.alternateScreen);
    enterRawMode(inputFd);
  } catch (...) {
    undoAll();
    throw;
  }
}

TerminalSession::~TerminalSession() { undoAll(); }

void TerminalSession::undoAll() {
  while (!undos_.empty()) {
    undos_.back()();
    undos_.pop_back();
  }
}

// Only a terminal is sent the reset; the program's own display has put the
// closing screen there first. On a screen of its own the earlier screen comes
// back after it.
void TerminalSession::resetOutputAtEnd(int outputFd, bool alternateScreen) {
  if (!isatty(outputFd)) return;
  signalRestore = alternateScreen ? 1 : 0;
  signalOutputFd = outputFd;
  const std::string reset = std::string(resetString) + (alternateScreen ? leaveAlternateScreen : "");
  undos_.push_back([outputFd, reset] {
    signalOutputFd = -1;
    sendBytes(outputFd, reset);
  });
  if (alternateScreen) sendBytes(outputFd, enterAlternateScreen);
}

// Keys come byte by byte, unechoed and untranslated; Ctrl-C arrives as a key.
void TerminalSession::enterRawMode(int inputFd) {
  if (!isatty(inputFd)) return;
  if (tcgetattr(inputFd, &savedModes) != 0) fail("reading the terminal modes");
  sessionModes = rawModes(savedModes);
  if (tcsetattr(inputFd, TCSAFLUSH, &sessionModes) != 0) fail("setting the terminal modes");
  signalInputFd = inputFd;
  undos_.push_back([inputFd] {
    signalInputFd = -1;
    tcsetattr(inputFd, TCSAFLUSH, &savedModes);
  });
}

void TerminalSession::openResizePipe() {
  int ends[2];
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) fail("opening the resize pipe");
  resizeRead_ = ends[0];
  resizeWrite = ends[1];
  undos_.push_back([this, ends] {
    close(ends[0]);
    close(ends[1]);
    resizeRead_ = -1;
    resizeWrite = -1;
  });
}

void TerminalSession::installSignalHandlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  for (const int signal : endingSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : endingSignals) {
    action.sa_handler = endOnSignal;
    struct sigaction previous {};
    sigaction(signal, &action, &previous);
    undos_.push_back([signal, previous] { sigaction(signal, &previous, nullptr); });
  }
  action.sa_handler = stopOnSignal;
  struct sigaction previousStop {};
  sigaction(SIGTSTP, &action, &previousStop);
  undos_.push_back([previousStop] { sigaction(SIGTSTP, &previousStop, nullptr); });
  action.sa_handler = noteResize;
  action.sa_flags = SA_RESTART;
  struct sigaction previous {};
  sigaction(SIGWINCH, &action, &previous);
  undos_.push_back([previous] { sigaction(SIGWINCH, &previous, nullptr); });
}

}  // namespace jubilaire
