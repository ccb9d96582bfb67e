#include "key_wait.h"

#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace jubilaire {

namespace {

constexpr char enterAlternateScreen[] = "\033[?1049h";
// Colours, cursor and the screen the terminal showed before.
constexpr char restoreScreen[] = "\033[0m\033[?25h\033[?1049l";

// The signals that end the program while the screen is up; Ctrl-C only when the
// input is not the terminal, where it is read as a key.
constexpr int endingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// What the signal handler needs, set while a KeyWait lives.
int savedInputFd = -1;
int savedOutputFd = -1;
termios savedModes;

void writeAll(int fd, const char* bytes, size_t size) {
  while (size > 0) {
    const ssize_t written = write(fd, bytes, size);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    bytes += written;
    size -= static_cast<size_t>(written);
  }
}

void restoreTerminal() {
  writeAll(savedOutputFd, restoreScreen, sizeof restoreScreen - 1);
  if (savedInputFd >= 0) tcsetattr(savedInputFd, TCSAFLUSH, &savedModes);
}

extern "C" void restoreAndDie(int signalNumber) {
  restoreTerminal();
  std::signal(signalNumber, SIG_DFL);
  std::raise(signalNumber);
}

}  // namespace

KeyWait::KeyWait(int inputFd, int outputFd) : inputFd_(inputFd), outputFd_(outputFd) {
  savedOutputFd = outputFd;
  if (tcgetattr(inputFd, &savedModes) == 0) {
    termios raw = savedModes;
    raw.c_lflag &= ~(ICANON | ECHO | ISIG);
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    rawInput_ = tcsetattr(inputFd, TCSANOW, &raw) == 0;
    if (rawInput_) savedInputFd = inputFd;
  }
  for (const int signalNumber : endingSignals) std::signal(signalNumber, restoreAndDie);
  writeAll(outputFd, enterAlternateScreen, sizeof enterAlternateScreen - 1);
}

KeyWait::~KeyWait() {
  for (const int signalNumber : endingSignals) std::signal(signalNumber, SIG_DFL);
  restoreTerminal();
  savedInputFd = -1;
}

// Any key, or the end of the input.
void KeyWait::waitForKey() const {
  char key;
  while (read(inputFd_, &key, 1) < 0 && errno == EINTR) {
  }
}

}  // namespace jubilaire
