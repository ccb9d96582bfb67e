#include <fcntl.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <string>
#include <string_view>
#include <system_error>

#include "posix_terminal_modes.h"
#include "terminal_modes.h"
#include "terminal_restore.h"

namespace jubilaire {
namespace {

constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the signal handlers need, set up before they are installed.
volatile sig_atomic_t signalOutputFd = -1;
char signalRestore[64];
volatile sig_atomic_t signalRestoreLength = 0;
volatile sig_atomic_t signalAlternateScreen = 0;
volatile sig_atomic_t signalInputFd = -1;
termios savedModes{};
termios sessionModes{};
int resizeRead = -1;
int resizeWrite = -1;

void sendBytes(int fd, std::string_view bytes) {
  [[maybe_unused]] const ssize_t written = write(fd, bytes.data(), bytes.size());
}

volatile sig_atomic_t terminalGivenBack = 0;
volatile sig_atomic_t stopWholeJob = 0;

// SIGTTOU held back lets a program that the shell has just put in the background
// still set the modes and write, instead of stopping it inside a handler with
// the terminal half restored.
sigset_t holdBackgroundStops() {
  sigset_t ttou, previous;
  sigemptyset(&ttou);
  sigaddset(&ttou, SIGTTOU);
  sigprocmask(SIG_BLOCK, &ttou, &previous);
  return previous;
}

// Async-signal-safe, as are the ones below.
void giveTerminalBack() {
  const sigset_t previous = holdBackgroundStops();
  if (signalInputFd >= 0) tcsetattr(signalInputFd, TCSANOW, &savedModes);
  if (signalOutputFd >= 0) sendBytes(signalOutputFd, {signalRestore, static_cast<std::size_t>(signalRestoreLength)});
  sigprocmask(SIG_SETMASK, &previous, nullptr);
}

// A terminal that is not the controlling one has no foreground to wait for.
bool inForeground() {
  const int fd = signalInputFd >= 0 ? signalInputFd : signalOutputFd;
  const pid_t foreground = fd < 0 ? -1 : tcgetpgrp(fd);
  return foreground < 0 || foreground == getpgrp();
}

// The wake byte has the whole screen drawn again, as after a resize.
void takeTerminalAgain() {
  if (!terminalGivenBack || !inForeground()) return;
  terminalGivenBack = 0;
  const sigset_t previous = holdBackgroundStops();
  if (signalInputFd >= 0) tcsetattr(signalInputFd, TCSANOW, &sessionModes);
  if (signalOutputFd >= 0 && signalAlternateScreen) sendBytes(signalOutputFd, enterAlternateScreen);
  sigprocmask(SIG_SETMASK, &previous, nullptr);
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
  terminalGivenBack = 1;
  setHandler(SIGTSTP, SIG_DFL);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);
  if (stopWholeJob) {
    stopWholeJob = 0;
    kill(0, SIGTSTP);
  } else {
    raise(SIGTSTP);
  }
  setHandler(SIGTSTP, stopOnSignal);
  takeTerminalAgain();
  errno = savedErrno;
}

// Continued in the background (bg), the program's job stops again, as it would
// when it read the terminal there, so that the shell's fg continues it once more,
// now in the foreground, where it takes the terminal again.
extern "C" void continueOnSignal(int) {
  const int savedErrno = errno;
  if (terminalGivenBack && !inForeground()) kill(0, SIGTTIN);
  takeTerminalAgain();
  errno = savedErrno;
}

extern "C" void noteResize(int) {
  const int savedErrno = errno;
  sendBytes(resizeWrite, "\1");
  errno = savedErrno;
}

void fail(const char* what) { throw std::system_error(errno, std::generic_category(), what); }

termios rawModes(termios modes) {
  modes.c_iflag &= ~(IGNBRK | BRKINT | PARMRK | ISTRIP | INLCR | IGNCR | ICRNL | IXON);
  modes.c_lflag &= ~(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
  modes.c_cflag |= CS8;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  return modes;
}

void openResizePipe(UndoStack& undos) {
  int ends[2];
  if (pipe2(ends, O_NONBLOCK | O_CLOEXEC) != 0) fail("opening the resize pipe");
  resizeRead = ends[0];
  resizeWrite = ends[1];
  undos.push([ends] {
    close(ends[0]);
    close(ends[1]);
    resizeRead = -1;
    resizeWrite = -1;
  });
}

void installSignalHandlers(UndoStack& undos) {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  for (const int signal : endingSignals) sigaddset(&action.sa_mask, signal);
  for (const int signal : endingSignals) {
    action.sa_handler = endOnSignal;
    struct sigaction previous {};
    sigaction(signal, &action, &previous);
    undos.push([signal, previous] { sigaction(signal, &previous, nullptr); });
  }
  action.sa_handler = stopOnSignal;
  struct sigaction previousStop {};
  sigaction(SIGTSTP, &action, &previousStop);
  undos.push([previousStop] { sigaction(SIGTSTP, &previousStop, nullptr); });
  action.sa_handler = continueOnSignal;
  struct sigaction previousContinue {};
  sigaction(SIGCONT, &action, &previousContinue);
  undos.push([previousContinue] { sigaction(SIGCONT, &previousContinue, nullptr); });
  action.sa_handler = noteResize;
  action.sa_flags = SA_RESTART;
  struct sigaction previous {};
  sigaction(SIGWINCH, &action, &previous);
  undos.push([previous] { sigaction(SIGWINCH, &previous, nullptr); });
}

}  // namespace

void stopAsCtrlZWould() {
  stopWholeJob = 1;
  raise(SIGTSTP);
  stopWholeJob = 0;
}

int redrawFd() { return resizeRead; }

void catchTerminalEvents(UndoStack& undos) {
  openResizePipe(undos);
  installSignalHandlers(undos);
}

// Only a terminal is sent the reset; the program's own display has put the
// closing screen there first. On a screen of its own the earlier screen comes
// back after it.
void takeTerminalOutput(int outputFd, const SessionOptions& options, UndoStack& undos) {
  if (!isatty(outputFd)) return;
  signalRestoreLength =
      static_cast<sig_atomic_t>(restoreAtInterruption(options).copy(signalRestore, sizeof signalRestore));
  signalAlternateScreen = options.alternateScreen ? 1 : 0;
  signalOutputFd = outputFd;
  undos.push([outputFd, reset = restoreAtEnd(options)] {
    signalOutputFd = -1;
    sendBytes(outputFd, reset);
  });
  if (options.alternateScreen) sendBytes(outputFd, enterAlternateScreen);
}

// Keys come byte by byte, unechoed and untranslated; Ctrl-C arrives as a key.
void enterRawMode(int inputFd, UndoStack& undos) {
  if (!isatty(inputFd)) return;
  if (tcgetattr(inputFd, &savedModes) != 0) fail("reading the terminal modes");
  sessionModes = rawModes(savedModes);
  if (tcsetattr(inputFd, TCSAFLUSH, &sessionModes) != 0) fail("setting the terminal modes");
  signalInputFd = inputFd;
  undos.push([inputFd] {
    signalInputFd = -1;
    tcsetattr(inputFd, TCSAFLUSH, &savedModes);
  });
}

}  // namespace jubilaire
